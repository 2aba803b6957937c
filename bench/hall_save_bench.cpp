// Saving the hall of fame into a large file: thousands of tables of layouts that are not
// installed, and twenty installed layouts whose empty tables lose their sections. The argument
// is the number of results in each other table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "persistence/hall_of_fame.h"
#include "platform/files.h"

namespace {

using namespace tavuri;
namespace fs = std::filesystem;

constexpr int InstalledLayouts = 20;

std::string Table(const std::string& section, bool empty, int ranks = HallRanks) {
    std::string text = "[" + section + "]\r\n";
    for (int rank = 1; rank <= ranks; ++rank) {
        char record[64];
        if (empty)
            std::snprintf(record, sizeof record, "%s", std::string(ResetHallRecord).c_str());
        else
            std::snprintf(record, sizeof record, "Player%02d %4d %4d 01/02/24", rank, rank * 60,
                          rank);
        text += "Rank" + std::to_string(rank) + "=" + record + "\r\n";
    }
    return text;
}

// About 3.9 MB: the tables of other layout sets, with ranks results each (the fewer, the more
// sections), then the installed layouts, all reset.
std::string LargeHallFile(int ranks) {
    std::string text;
    for (int i = 0; text.size() < 3'900'000; ++i)
        text += Table("OtherSet" + std::to_string(i), false, ranks);
    for (int i = 1; i <= InstalledLayouts; ++i)
        text += Table("Installed" + std::to_string(i), true);
    return text;
}

void BM_SaveLargeHallFile(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("tavuri-hall-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / HallFileName).string();
    const std::string bytes = LargeHallFile(static_cast<int>(state.range(0)));
    std::vector<std::string> layouts;
    for (int i = 1; i <= InstalledLayouts; ++i)
        layouts.push_back("Installed " + std::to_string(i));
    for (auto _ : state) {
        state.PauseTiming();
        WriteFileAtomically(path, bytes);
        HallTable table;
        table.Load(path, layouts);
        table.AddHall(1000, 123, 0, "Bench", "01/02/24");
        state.ResumeTiming();
        if (!table.Save()) state.SkipWithError("the hall of fame could not be written");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_SaveLargeHallFile)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
