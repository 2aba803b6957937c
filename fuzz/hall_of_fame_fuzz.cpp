// libFuzzer target: any bytes as Hallfame.ini give ten readable records per category, a result
// entered is kept in order, and the table written reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_scratch.h"
#include "persistence/hall_of_fame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = tavuri::fuzz::ScratchFile("Hallfame.ini", bytes);
    const std::vector<std::string> layouts = {"Traditional", "N for Nomera", "Rivers", "a\nb"};
    const int categories[] = {1, 2, 3, 4, 1000, 1022, 1030, 1040};
    tavuri::HallTable table;
    table.Load(path, layouts);
    tavuri::fuzz::ReachedFile();
    for (int category : categories) {
        for (const auto& r : table.Records(category))
            if (r.Text.size() < 18) __builtin_trap(); // the fixed columns are always there
        const int rank = table.AddHall(category, 100, 0, "Fuzz", "01/02/2024");
        if (rank != 0 && table.Records(category)[static_cast<std::size_t>(rank - 1)].Value() != 100)
            __builtin_trap();
    }
    if (!table.Save()) return 0;
    tavuri::HallTable back;
    back.Load(path, layouts);
    for (int category : categories)
        for (int rank = 0; rank < tavuri::HallRanks; ++rank)
            if (back.Records(category)[static_cast<std::size_t>(rank)].Text !=
                table.Records(category)[static_cast<std::size_t>(rank)].Text)
                __builtin_trap();
    return 0;
}
