// The controller's 50 ms clock tick on a full Traditional board, and the winnable shuffle.
#include <benchmark/benchmark.h>

#include <string>

#include "board/shuffle.h"
#include "core/tavuri.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"
#include "quiet_frontend.h"

namespace {

using namespace tavuri;

// Reads the shipped Traditional layout straight into the controller's layout map; the title it
// returns is thrown away.
void LoadTraditional(TTavuri& tavuri) {
    std::string title;
    ReadLayFile(std::string(TAVURI_SOURCE_DIR) + "/data/Layouts/Traditional.lay", tavuri.Layout(),
                title);
}

void BM_TempsFullBoard(benchmark::State& state) {
    QuietFrontend front;
    ManualTicks ticks;
    TTavuri tavuri(front, ticks, "/nonexistent/");
    LoadTraditional(tavuri);
    tavuri.Settings().RandomSeed1 = true;
    tavuri.Shared().GameSeed = 7;
    tavuri.BeginGame();
    for (auto _ : state) {
        // Each iteration moves the manual clock on by one 50 ms tick, so Temps always sees exactly
        // one tick of elapsed time.
        ticks.Advance(50);
        // The game stays at a minute or so, far from the time limit, however long this runs.
        if (ticks.Now - tavuri.Play().Clock.StartTick > 100'000)
            tavuri.Play().Clock.StartTick += 60'000;
        tavuri.Temps();
    }
    // If a tick ended the game, the mode is no longer Solitaire and the timings would not be of a
    // running game, so the run is flagged.
    if (tavuri.Mode() != GameMode::Solitaire) state.SkipWithError("the game ended");
    state.counters["moves"] = tavuri.TheBoard().MovesLeft;
}
BENCHMARK(BM_TempsFullBoard)->Unit(benchmark::kMicrosecond);

void BM_WinnableShuffleFullBoard(benchmark::State& state) {
    QuietFrontend front;
    ManualTicks ticks;
    TTavuri tavuri(front, ticks, "/nonexistent/");
    LoadTraditional(tavuri);
    tavuri.BeginGame();
    // The deal is copied once; each iteration shuffles a fresh copy, so every shuffle starts from
    // the same position.
    const Board dealt = tavuri.TheBoard();
    int gaveUp = 0;
    for (auto _ : state) {
        Board board = dealt;
        // ShuffleBoard is handed the ticks, and the time of day moves by one per iteration, so no
        // two shuffles see the same time.
        ticks.TimeOfDay += 1;
        gaveUp += ShuffleBoard(board, tavuri.Generator(), ticks) != ShuffleOutcome::Shuffled;
        benchmark::DoNotOptimize(board);
    }
    // kAvgIterations divides by the iteration count, so "gave up" is a share: 3 failures in 1,000
    // shuffles report 0.003.
    state.counters["gave up"] = benchmark::Counter(gaveUp, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WinnableShuffleFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
