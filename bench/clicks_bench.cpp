// Clicks: the group count on a full board, which the 50 ms clock runs on every tick (goal:
// under 20 us), for each number of piece kinds.
#include <benchmark/benchmark.h>

#include "board/random.h"
#include "games/clicks/clicks_board.h"

namespace {

using namespace tavuri;

void BM_ClicksCountGroupsFullBoard(benchmark::State& state) {
    RandomGenerator random;
    random.RandSeed = 20261213;
    ClicksBoard board;
    FillClicksBoard(board, random, static_cast<int>(state.range(0)));
    std::int32_t groups = 0;
    for (auto _ : state) {
        groups = CountGroups(board);
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = groups;
}
BENCHMARK(BM_ClicksCountGroupsFullBoard)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

} // namespace
