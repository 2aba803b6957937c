// A Slider move on a half-full board: the pick, the path search along a long corridor, the
// line test, the three arriving tiles with their line tests, and the next tiles drawn.
#include <benchmark/benchmark.h>

#include "core/tavuri.h"
#include "games/slider/slider.h"
#include "platform/ticks.h"
#include "quiet_frontend.h"

namespace {

using namespace tavuri;

// Rows 1, 3, 5, 7 and 9 filled in columns 1..8 with no two equal neighbours: 40 tiles, and the
// empty rows between them joined by column 9 into one winding corridor.
SliderBoard HalfFull() {
    SliderBoard board;
    for (int y = 1; y <= 9; y += 2)
        for (int x = 1; x <= 8; ++x)
            board.Set(x, y, static_cast<std::uint8_t>((x + 2 * y) % 6 + 1));
    return board;
}

void BM_SliderMoveHalfFullBoard(benchmark::State& state) {
    QuietFrontend front;
    ManualTicks ticks;
    TTavuri tavuri(front, ticks, "/nonexistent/");
    tavuri.Settings().AnimateSlider = false;
    tavuri.Settings().AnimateNext = false;
    tavuri.GameFor(GameMode::Slider).Start(Sender::SliderEasy);
    auto& slider = dynamic_cast<Slider&>(tavuri.GameFor(GameMode::Slider));
    const SliderBoard board = HalfFull();
    std::int64_t arrivals = 0;
    for (auto _ : state) {
        slider.SetPosition(board, {0, 1, 2}, 0);
        // The tile at (1, 9) goes the whole corridor to (1, 2).
        tavuri.SliderUp(MouseButton::Left, SliderCentreX(1), SliderCentreY(9));
        tavuri.SliderUp(MouseButton::Left, SliderCentreX(1), SliderCentreY(2));
        arrivals += slider.Board().TileCount() - board.TileCount();
        benchmark::DoNotOptimize(slider.Board());
    }
    if (tavuri.Mode() != GameMode::Slider || slider.Board().Cell(1, 2) == 0)
        state.SkipWithError("the move did not happen");
    state.counters["tiles_added"] =
        benchmark::Counter(static_cast<double>(arrivals), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SliderMoveHalfFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
