// The Rivers count, which runs on every 50 ms tick: a hard board with half its tiles gone
// (two of each group), counted as the game counts it, and 216 full path tests on that board.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "core/tavuri.h"
#include "games/rivers/river_paths.h"
#include "games/rivers/rivers.h"
#include "platform/ticks.h"
#include "quiet_frontend.h"

namespace {

using namespace tavuri;

// Starts a hard game and takes two tiles of every group off, as 36 played pairs would.
void HalfEmptyHardBoard(TTavuri& tavuri, ManualTicks& ticks) {
    ticks.TimeOfDay = 7'654'321;
    tavuri.FourRivers(Sender::RiversHard);
    Board& b = tavuri.TheBoard();
    RandomGenerator& random = tavuri.Generator();
    random.RandSeed = 2026;
    for (int g = 1; g <= 144; g += 4) {
        const int i = random.Random(4);
        const int j = (i + 1 + random.Random(3)) % 4;
        b.RemoveTile(g + i);
        b.RemoveTile(g + j);
    }
    b.TilesLeft = 72;
}

void BM_RiversCountHardHalfEmpty(benchmark::State& state) {
    QuietFrontend front;
    ManualTicks ticks;
    TTavuri tavuri(front, ticks, "/nonexistent/");
    HalfEmptyHardBoard(tavuri, ticks);
    Game& rivers = tavuri.GameFor(GameMode::Rivers);
    for (auto _ : state) {
        rivers.CountMoves();
        benchmark::DoNotOptimize(tavuri.TheBoard().MovesLeft);
    }
    state.counters["moves"] = tavuri.TheBoard().MovesLeft;
    state.counters["free"] = tavuri.TheBoard().FreeCount;
}
BENCHMARK(BM_RiversCountHardHalfEmpty)->Unit(benchmark::kMicrosecond);

// The count's worst case on the same board: 216 path tests that all run, between tiles that
// lie on one level, whatever their groups.
void BM_Rivers216PathTestsHardHalfEmpty(benchmark::State& state) {
    QuietFrontend front;
    ManualTicks ticks;
    TTavuri tavuri(front, ticks, "/nonexistent/");
    HalfEmptyHardBoard(tavuri, ticks);
    const Board& b = tavuri.TheBoard();
    std::vector<std::pair<TilePosition, TilePosition>> pairs;
    RandomGenerator random;
    random.RandSeed = 7;
    while (pairs.size() < 216) {
        const TilePosition p = b.Place(random.Random(144) + 1);
        const TilePosition q = b.Place(random.Random(144) + 1);
        if (p.OnBoard() && q.OnBoard() && p.Level == q.Level && !(p == q)) pairs.emplace_back(p, q);
    }
    int joined = 0;
    for (auto _ : state) {
        const LevelGrid levels[2] = {LevelGrid(b, 1), LevelGrid(b, 2)};
        joined = 0;
        for (const auto& [p, q] : pairs) {
            RiverPathTest test(levels[p.Level - 1]);
            joined += test.CanBeReached(p, q);
        }
        benchmark::DoNotOptimize(joined);
    }
    state.counters["joined"] = joined;
}
BENCHMARK(BM_Rivers216PathTestsHardHalfEmpty)->Unit(benchmark::kMicrosecond);

} // namespace
