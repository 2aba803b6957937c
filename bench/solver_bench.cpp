// The solver over the first 1,000 plain deals of Traditional: the time per deal as a
// distribution (median, 90th, 99th percentile, worst) and the share of each answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "board/deal.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"
#include "solver/solver.h"

namespace {

using namespace tavuri;

std::vector<Board> TraditionalDeals(int count) {
    LayoutMap map;
    std::string title;
    ReadLayFile(std::string(TAVURI_SOURCE_DIR) + "/data/Layouts/Traditional.lay", map, title);
    std::vector<Board> deals(static_cast<size_t>(count));
    RandomGenerator random;
    ManualTicks ticks;
    for (int seed = 1; seed <= count; ++seed) {
        Board& b = deals[static_cast<size_t>(seed - 1)];
        PutLayoutOnBoard(b, map);
        SeedForDeal(random, ticks, true, seed);
        PlainDeal(b, random);
    }
    return deals;
}

// The processor time of this thread in milliseconds: other programs on the machine do not
// lengthen it.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> sorted, double p) {
    if (sorted.empty()) return 0;
    const auto k = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(k, sorted.size() - 1)];
}

// One iteration solves all 1,000 deals; the counters give the distribution of one solve in
// processor time, so that a busy machine does not spoil it.
void BM_SolveTraditionalDeals(benchmark::State& state) {
    const std::vector<Board> deals = TraditionalDeals(1000);
    std::vector<double> ms;
    int lost = 0, unknown = 0, under1 = 0, under10 = 0, under100 = 0;
    for (auto _ : state) {
        ms.clear();
        lost = unknown = under1 = under10 = under100 = 0;
        for (const Board& b : deals) {
            const double start = ThreadMs();
            const SolveResult r = Solve(b, false);
            const double took = ThreadMs() - start;
            ms.push_back(took);
            lost += r.Answer == Verdict::NotWinnable;
            unknown += r.Answer == Verdict::Unknown;
            under1 += took < 1;
            under10 += took < 10;
            under100 += took < 100;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p90_ms"] = Percentile(ms, 0.9);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["lost_pct"] = lost / 10.0;
    state.counters["unknown_pct"] = unknown / 10.0;
    state.counters["under_1ms_pct"] = under1 / 10.0;
    state.counters["under_10ms_pct"] = under10 / 10.0;
    state.counters["under_100ms_pct"] = under100 / 10.0;
}
BENCHMARK(BM_SolveTraditionalDeals)->Unit(benchmark::kMillisecond)->Iterations(1);

// A single typical deal, for the time of one solve on its own.
void BM_SolveOneDeal(benchmark::State& state) {
    const Board deal = TraditionalDeals(1).front();
    for (auto _ : state)
        benchmark::DoNotOptimize(Solve(deal, false));
}
BENCHMARK(BM_SolveOneDeal)->Unit(benchmark::kMicrosecond);

} // namespace
