// The deals and the free/move count on the Traditional layout.
#include <benchmark/benchmark.h>

#include "board/deal.h"
#include "board/free_rule.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"

namespace {

using namespace tavuri;

// Returns the layout by value, so each benchmark holds its own map, read once outside the timed
// loop.
LayoutMap Traditional() {
    LayoutMap map;
    std::string title;
    ReadLayFile(std::string(TAVURI_SOURCE_DIR) + "/data/Layouts/Traditional.lay", map, title);
    return map;
}

void BM_PlainDeal(benchmark::State& state) {
    const LayoutMap map = Traditional();
    RandomGenerator random;
    ManualTicks ticks;
    std::int32_t seed = 1;
    for (auto _ : state) {
        // The empty board, the layout placement and the reseeding all sit inside the loop, so they
        // are timed along with the deal.
        Board board;
        PutLayoutOnBoard(board, map);
        // The seed goes up by one each iteration, so every iteration deals a different board
        // rather than repeating one.
        SeedForDeal(random, ticks, true, seed++);
        PlainDeal(board, random);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_PlainDeal)->Unit(benchmark::kMicrosecond);

void BM_WinnableDeal(benchmark::State& state) {
    const LayoutMap map = Traditional();
    RandomGenerator random;
    ManualTicks ticks;
    std::int32_t seed = 1;
    for (auto _ : state) {
        Board board;
        // Places the layout, seeds and deals in one call, with the same arguments the plain path
        // passes to its three calls.
        CreateBoard(board, map, random, ticks, true, seed++);
        benchmark::DoNotOptimize(board);
    }
}
// Repetitions(5) with ReportAggregatesOnly reports only the mean, median and spread of five runs.
BENCHMARK(BM_WinnableDeal)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_IsItFree(benchmark::State& state) {
    const LayoutMap map = Traditional();
    RandomGenerator random;
    ManualTicks ticks;
    Board board;
    // The board is dealt once with seed 7, so the loop times only the free and move count on one
    // unchanging board.
    CreateBoard(board, map, random, ticks, true, 7);
    for (auto _ : state) {
        IsItFree(board, GameMode::Solitaire, false);
        benchmark::DoNotOptimize(board.MovesLeft);
    }
}
BENCHMARK(BM_IsItFree);

} // namespace
