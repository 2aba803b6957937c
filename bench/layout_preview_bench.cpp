// The chooser's enlarged view with 100 layouts: every file read and its preview drawn, the
// work done once when the view opens (goal: under 300 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "layouts/layout_file.h"
#include "presentation/layout_preview_picture.h"

namespace {

using namespace tavuri;

// 100 layout files: the shipped ones, copied round until there are 100.
std::vector<std::string> HundredLayouts(const std::filesystem::path& dir) {
    // The directory iterator gives no fixed order, so which shipped file lands at which index can
    // differ from one system to another.
    std::vector<std::filesystem::path> shipped;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TAVURI_SOURCE_DIR) + "/data/Layouts"))
        if (entry.path().extension() == ".lay") shipped.push_back(entry.path());
    std::filesystem::create_directories(dir);
    std::vector<std::string> paths;
    // With no shipped layouts the loop never runs and an empty list comes back, so the modulo
    // below never divides by zero; with 7 shipped, Layout7 is a copy of shipped[0].
    for (int i = 0; i < 100 && !shipped.empty(); ++i) {
        const auto to = dir / ("Layout" + std::to_string(i) + ".lay");
        // Overwriting lets a second run reuse the same temporary directory without failing on the
        // files left there.
        std::filesystem::copy_file(shipped[static_cast<size_t>(i) % shipped.size()], to,
                                   std::filesystem::copy_options::overwrite_existing);
        paths.push_back(to.string());
    }
    return paths;
}

// The file copies and the minus tile are made before the loop; each iteration rebuilds the
// background and reads and draws all the previews.
void BM_EnlargedViewPreviews(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "tavuri_preview_bench";
    const std::vector<std::string> paths = HundredLayouts(dir);
    const QImage minus =
        LoadMinusTile(QString::fromStdString(std::string(TAVURI_SOURCE_DIR) + "/resources/2.bmp"));
    // A plain-coloured full-HD bitmap is what PreviewBackground turns into the preview background
    // on every iteration.
    QImage backgroundBitmap(1920, 1080, QImage::Format_RGB888);
    backgroundBitmap.fill(QColor(30, 90, 60));
    for (auto _ : state) {
        const QImage background = PreviewBackground(backgroundBitmap, true);
        auto pictures = ComposeLayoutPreviews(paths, PreviewGrid{}, background, minus);
        benchmark::DoNotOptimize(pictures.data());
    }
    state.counters["layouts"] = static_cast<double>(paths.size());
    // Without an error_code argument, remove_all throws if the directory cannot be removed.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EnlargedViewPreviews)->Unit(benchmark::kMillisecond);

} // namespace
