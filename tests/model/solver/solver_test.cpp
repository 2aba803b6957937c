// The solver: the same verdicts as a plain exhaustive search on small boards, and sequences
// that the model's own rule replays to an empty board on the shipped layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "board/deal.h"
#include "board/free_rule.h"
#include "board/tile_set.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"
#include "solver/blocker_table.h"
#include "solver/pairing_check.h"
#include "solver/pairing_learner.h"
#include "solver/solver.h"
#include "support/layout_builder.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

Board Deal(const LayoutMap& map, std::int32_t seed, bool winnable = false) {
    Board b;
    RandomGenerator random;
    ManualTicks ticks;
    if (winnable) {
        EXPECT_TRUE(CreateBoard(b, map, random, ticks, true, seed));
    } else {
        PutLayoutOnBoard(b, map);
        SeedForDeal(random, ticks, true, seed);
        PlainDeal(b, random);
    }
    return b;
}

bool Free(const Board& b, bool vertical, int n) {
    return vertical ? Dispo_Vertical(b, GameMode::Solitaire, n) : Dispo(b, GameMode::Solitaire, n);
}

// Every order of every pair, through the model's rule, remembering lost positions. Small
// boards only: the tiles left are a 32-bit mask.
class Exhaustive {
public:
    Exhaustive(Board board, bool vertical) : B(board), Vertical(vertical) {}

    bool Clears() {
        std::uint32_t present = 0;
        for (int n = 1; n <= B.TilesAtStart; ++n)
            if (B.Place(n).OnBoard()) present |= 1u << (n - 1);
        return From(present);
    }

private:
    bool From(std::uint32_t present) {
        if (present == 0) return true;
        if (Lost.count(present)) return false;
        std::vector<int> free;
        for (int n = 1; n <= B.TilesAtStart; ++n)
            if ((present >> (n - 1) & 1) && Free(B, Vertical, n)) free.push_back(n);
        for (size_t i = 0; i < free.size(); ++i)
            for (size_t j = i + 1; j < free.size(); ++j) {
                const int a = free[i], c = free[j];
                if (MatchGroup(a) != MatchGroup(c)) continue;
                const TilePosition pa = B.Place(a), pc = B.Place(c);
                B.RemoveTile(a);
                B.RemoveTile(c);
                const bool won = From(present & ~(1u << (a - 1)) & ~(1u << (c - 1)));
                B.PutTile(a, pa);
                B.PutTile(c, pc);
                if (won) return true;
            }
        Lost.insert(present);
        return false;
    }

    Board B;
    bool Vertical;
    std::unordered_set<std::uint32_t> Lost;
};

// Plays the pairs through the model's rule; true when each is legal and the board ends empty.
::testing::AssertionResult Replays(Board b, bool vertical, const std::vector<SolvePair>& pairs) {
    for (size_t k = 0; k < pairs.size(); ++k) {
        const int a = pairs[k].A, c = pairs[k].B;
        if (a == c || MatchGroup(a) != MatchGroup(c) || !Free(b, vertical, a) ||
            !Free(b, vertical, c))
            return ::testing::AssertionFailure()
                   << "pair " << k << " (" << a << ", " << c << ") cannot be played";
        b.RemoveTile(a);
        b.RemoveTile(c);
    }
    for (int n = 1; n <= TileCount; ++n)
        if (b.Place(n).OnBoard()) return ::testing::AssertionFailure() << "tile " << n << " left";
    return ::testing::AssertionSuccess();
}

struct SmallLayout {
    const char* Name;
    LayoutMap Map;
    bool Vertical;
};

std::vector<SmallLayout> SmallLayouts() {
    using test::MakeLayout;
    // A pyramid whose upper tiles each cover a quarter of four tiles below, and a pair of
    // loose tiles (24 tiles).
    LayoutMap pyramid = MakeLayout(
        {{2, 1, 1}, {2, 1, 5}, {2, 5, 1}, {2, 5, 5}, {2, 3, 3}, {3, 3, 3}, {1, 9, 0}, {1, 9, 2}});
    for (int r = 0; r <= 6; r += 2)
        for (int c = 0; c <= 6; c += 2)
            pyramid.Set(1, r, c, 1);
    // Long rows with half-row offsets, a short tower and a bridge (24 tiles).
    LayoutMap rows = MakeLayout({{1, 0, 0}, {1, 0, 2}, {1, 0, 4}, {1, 0, 6}, {1, 1, 8}, {1, 0, 10},
                                 {1, 3, 0}, {1, 3, 2}, {1, 4, 4}, {1, 3, 6}, {1, 3, 8}, {1, 3, 10},
                                 {1, 6, 2}, {1, 6, 4}, {1, 7, 6}, {2, 0, 2}, {2, 0, 5}, {2, 3, 4},
                                 {3, 3, 4}, {4, 3, 4}, {2, 6, 3}, {2, 2, 9}, {1, 9, 0}, {1, 9, 2}});
    return {{"pyramid", pyramid, false}, {"rows", rows, false}, {"rows", rows, true}};
}

class SmallBoards : public ::testing::TestWithParam<int> {};

TEST_P(SmallBoards, SolverAgreesWithExhaustiveSearch) {
    const SmallLayout layout = SmallLayouts()[static_cast<size_t>(GetParam())];
    const bool vertical = layout.Vertical;
    int winnable = 0, lost = 0;
    for (std::int32_t seed = 1; seed <= 2000; ++seed) {
        const Board b = Deal(layout.Map, seed);
        ASSERT_LE(b.TilesAtStart, 24);
        const bool truth = Exhaustive(b, vertical).Clears();
        const SolveResult r = Solve(b, vertical);
        ASSERT_EQ(r.Answer, truth ? Verdict::Winnable : Verdict::NotWinnable)
            << layout.Name << (vertical ? " vertical" : "") << " seed " << seed;
        if (truth) {
            ASSERT_TRUE(Replays(b, vertical, r.Pairs)) << layout.Name << seed;
        }
        (truth ? winnable : lost) += 1;
    }
    // Both answers must be exercised for the comparison to mean something.
    EXPECT_GT(winnable, 50) << layout.Name << vertical;
    EXPECT_GT(lost, 50) << layout.Name << vertical;
}

// The checks that prove positions lost without a search, on their own: never on a deal that can
// be won, and the dearer probe strikes no less than the plain check.
TEST_P(SmallBoards, PairingChecksNeverCallAWinnableDealLost) {
    const SmallLayout layout = SmallLayouts()[static_cast<size_t>(GetParam())];
    int settleSees = 0, probeSees = 0, lost = 0;
    for (std::int32_t seed = 1; seed <= 2000; ++seed) {
        const Board b = Deal(layout.Map, seed);
        const BlockerTable table(b, layout.Vertical);
        const PairingCheck check(table);
        PairingProofs proofs{};
        OpenPairings settled, probed;
        settled.fill(AllPairings);
        probed.fill(AllPairings);
        const bool settleOk = check.Settle(table.Start(), settled, table.Start(), true, proofs);
        const bool probeOk = check.Probe(table.Start(), probed);
        const bool truth = Exhaustive(b, layout.Vertical).Clears();
        ASSERT_TRUE(truth ? settleOk && probeOk : true) << layout.Name << " seed " << seed;
        ASSERT_TRUE(settleOk || !probeOk) << layout.Name << " seed " << seed;
        for (size_t g = 0; g < settled.size(); ++g)
            ASSERT_EQ(probed[g] & ~settled[g], 0) << "probing opened a pairing, seed " << seed;
        lost += !truth;
        settleSees += !settleOk;
        probeSees += !probeOk;
    }
    // Both must see lost deals here, and trying the pairings one by one must see more.
    EXPECT_GT(settleSees, 0) << layout.Name;
    EXPECT_GT(probeSees, settleSees) << layout.Name;
    EXPECT_LE(probeSees, lost) << layout.Name;
}

// The learning search over pairings on its own, from no knowledge and from what the probe
// leaves open: the same verdict as the exhaustive search, and wins that replay.
TEST_P(SmallBoards, LearnerAgreesWithExhaustiveSearch) {
    const SmallLayout layout = SmallLayouts()[static_cast<size_t>(GetParam())];
    for (std::int32_t seed = 1; seed <= 2000; ++seed) {
        const Board b = Deal(layout.Map, seed);
        const BlockerTable table(b, layout.Vertical);
        const bool truth = Exhaustive(b, layout.Vertical).Clears();
        OpenPairings all, probed;
        all.fill(AllPairings);
        probed.fill(AllPairings);
        if (!PairingCheck(table).Probe(table.Start(), probed)) {
            ASSERT_FALSE(truth) << layout.Name << " seed " << seed;
            probed = all;
        }
        for (const OpenPairings& open : {all, probed}) {
            PairingLearner learner(table, table.Start(), open);
            const PairingLearner::Outcome o = learner.Run(1'000'000, {});
            ASSERT_EQ(o, truth ? PairingLearner::Outcome::Won : PairingLearner::Outcome::Lost)
                << layout.Name << (layout.Vertical ? " vertical" : "") << " seed " << seed;
            if (truth) {
                ASSERT_TRUE(Replays(b, layout.Vertical, learner.Pairs())) << layout.Name << seed;
            }
        }
    }
}

// The pyramid under the standard rule, the rows under both.
INSTANTIATE_TEST_SUITE_P(Solver, SmallBoards, ::testing::Values(0, 1, 2));

// Hand-made positions, each built so that one way of proving a position lost is needed to see
// it at once, beside positions that look alike but can be won. The truth comes from the
// exhaustive search; a lost position must be seen before any search (no node visited).
struct Position {
    const char* Name;
    std::vector<std::pair<int, TilePosition>> Tiles;
    bool SeenAtOnce; // lost, and the check before any search must tell
};

std::vector<Position> Positions() {
    return {
        // Two pairs crossed in one row: each waits for a side that the other holds.
        {"row crosses two pairs",
         {{1, {1, 1, 1}}, {5, {3, 1, 1}}, {2, {5, 1, 1}}, {6, {7, 1, 1}}},
         true},
        {"row with one pair inside the other",
         {{1, {1, 1, 1}}, {5, {3, 1, 1}}, {6, {5, 1, 1}}, {2, {7, 1, 1}}},
         false},
        // Each pair lies under a tile of the other.
        {"pairs stacked across",
         {{5, {1, 1, 1}}, {1, {1, 1, 2}}, {2, {5, 1, 1}}, {6, {5, 1, 2}}},
         true},
        // Three of a group in one stack: every pairing puts two of them together.
        {"three in a stack",
         {{1, {1, 1, 1}}, {2, {1, 1, 2}}, {3, {1, 1, 3}}, {4, {5, 1, 1}}},
         true},
        // Tile 5 sits between the pair and can leave only after it, yet its partner lies on 9,
        // whose partner lies on the pair.
        {"held between the pair",
         {{1, {1, 1, 1}},
          {5, {3, 1, 1}},
          {2, {5, 1, 1}},
          {9, {9, 1, 1}},
          {10, {1, 1, 2}},
          {6, {9, 1, 2}}},
         true},
        {"held between the pair, partner free",
         {{1, {1, 1, 1}},
          {5, {3, 1, 1}},
          {2, {5, 1, 1}},
          {9, {9, 1, 1}},
          {10, {13, 1, 1}},
          {6, {9, 1, 2}}},
         false},
        // 5 lies on 1 and must go with 6, which lies under 3: each way to pair group 0 waits
        // on itself through them.
        {"every pairing of four waits on itself",
         {{2, {1, 1, 1}},
          {1, {1, 1, 2}},
          {4, {5, 1, 1}},
          {6, {7, 1, 1}},
          {3, {6, 1, 2}},
          {5, {1, 1, 3}}},
         true},
        // All four of a group in one row: only the ends pair first.
        {"four in a row", {{1, {1, 1, 1}}, {3, {3, 1, 1}}, {2, {5, 1, 1}}, {4, {7, 1, 1}}}, false},
    };
}

TEST(Solver, HandMadePositions) {
    for (const Position& pos : Positions()) {
        Board b;
        for (const auto& [n, place] : pos.Tiles) {
            b.PutTile(n, place);
            b.TilesAtStart = std::max(b.TilesAtStart, n);
        }
        const bool truth = Exhaustive(b, false).Clears();
        // The lost ones and their look-alikes were built that way on purpose.
        EXPECT_EQ(truth, !pos.SeenAtOnce) << pos.Name;
        const SolveResult r = Solve(b, false);
        EXPECT_EQ(r.Answer, truth ? Verdict::Winnable : Verdict::NotWinnable) << pos.Name;
        if (pos.SeenAtOnce) {
            EXPECT_EQ(r.Nodes, 0u) << pos.Name << ": needed a search";
        }
        if (truth) {
            EXPECT_TRUE(Replays(b, false, r.Pairs)) << pos.Name;
        }
    }
}

LayoutMap Shipped(const std::string& name) {
    LayoutMap map;
    std::string title;
    const LayoutReadResult r = ReadLayFile(test::ShippedLayout(name), map, title);
    EXPECT_TRUE(r.Ok()) << name << ": " << r.Message;
    return map;
}

std::vector<std::string> ShippedNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(test::ShippedLayoutsDir()))
        if (e.path().extension() == ".lay") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Solver, WinningSequencesReplayOnShippedLayouts) {
    const std::vector<std::string> names = ShippedNames();
    ASSERT_GE(names.size(), 10u);
    int won = 0;
    SolveLimits limits;
    limits.NodeBudget = 20'000; // deals that take longer are not what this test is about
    for (const std::string& name : names) {
        const LayoutMap map = Shipped(name);
        for (std::int32_t seed = 1; seed <= 2; ++seed) {
            const Board b = Deal(map, seed);
            const SolveResult r = Solve(b, false, limits);
            if (r.Answer != Verdict::Winnable) continue;
            ++won;
            EXPECT_TRUE(Replays(b, false, r.Pairs)) << name << " seed " << seed;
        }
    }
    EXPECT_GE(won, static_cast<int>(names.size()) / 2) << "many plain deals are solved quickly";
}

TEST(Solver, WinnableDealsAreFoundWinnable) {
    for (const std::string& name : ShippedNames()) {
        const LayoutMap map = Shipped(name);
        for (std::int32_t seed = 1; seed <= 3; ++seed) {
            const Board b = Deal(map, seed * 7919, true);
            const SolveResult r = Solve(b, false);
            ASSERT_EQ(r.Answer, Verdict::Winnable) << name << " seed " << seed * 7919;
            EXPECT_TRUE(Replays(b, false, r.Pairs)) << name;
        }
    }
}

// On full deals, the learning search alone, in short runs that each start again from the top
// with what the earlier ones learnt, against the whole solver's verdicts.
TEST(Solver, LearnerAgreesWithTheSolverOnTraditionalDeals) {
    const LayoutMap map = Shipped("Traditional");
    int won = 0, lost = 0;
    for (std::int32_t seed = 1; seed <= 60; ++seed) {
        const Board b = Deal(map, seed);
        const SolveResult r = Solve(b, false);
        ASSERT_NE(r.Answer, Verdict::Unknown) << "seed " << seed;
        const BlockerTable table(b, false);
        OpenPairings open;
        open.fill(AllPairings);
        PairingLearner learner(table, table.Start(), open);
        PairingLearner::Outcome o = PairingLearner::Outcome::Unknown;
        for (int run = 0; run < 200 && o == PairingLearner::Outcome::Unknown; ++run)
            o = learner.Run(64, {});
        ASSERT_NE(o, PairingLearner::Outcome::Unknown) << "seed " << seed;
        ASSERT_EQ(o == PairingLearner::Outcome::Won, r.Answer == Verdict::Winnable)
            << "seed " << seed;
        if (o == PairingLearner::Outcome::Won) {
            ASSERT_TRUE(Replays(b, false, learner.Pairs())) << "seed " << seed;
        }
        (o == PairingLearner::Outcome::Won ? won : lost) += 1;
    }
    EXPECT_GT(won, 40);
    EXPECT_GT(lost, 0) << "the first 60 deals hold lost ones";
}

TEST(Solver, BudgetAndStopRequestGiveUnknown) {
    const Board b = Deal(Shipped("Traditional"), 1);
    SolveLimits tiny;
    tiny.NodeBudget = 3;
    const SolveResult r = Solve(b, false, tiny);
    EXPECT_EQ(r.Answer, Verdict::Unknown);
    EXPECT_TRUE(r.Pairs.empty());

    std::stop_source stop;
    stop.request_stop();
    SolveLimits stopped;
    stopped.Stop = stop.get_token();
    // The request is looked at every thousand positions; the answer is never a guess.
    const SolveResult s = Solve(b, false, stopped);
    EXPECT_NE(s.Answer, Verdict::NotWinnable);
    if (s.Answer == Verdict::Winnable) {
        EXPECT_TRUE(Replays(b, false, s.Pairs));
    }
}

TEST(Solver, EdgePositions) {
    // Empty board: nothing to do, already won.
    Board empty;
    EXPECT_EQ(Solve(empty, false).Answer, Verdict::Winnable);

    // Two tiles of a group, one on the other: they can never be free together.
    Board stacked;
    stacked.PutTile(1, {5, 5, 1});
    stacked.PutTile(2, {5, 5, 2});
    EXPECT_EQ(Solve(stacked, false).Answer, Verdict::NotWinnable);

    // Three tiles of a group: one is always left over.
    Board odd;
    odd.PutTile(1, {1, 1, 1});
    odd.PutTile(2, {5, 1, 1});
    odd.PutTile(3, {9, 1, 1});
    EXPECT_EQ(Solve(odd, false).Answer, Verdict::NotWinnable);

    // A cell that holds no tile of the board covers its tile for good.
    Board damaged;
    damaged.PutTile(1, {5, 5, 1});
    damaged.PutTile(2, {9, 5, 1});
    damaged.SetCell(5, 5, 2, UndealtPlace);
    EXPECT_EQ(Solve(damaged, false).Answer, Verdict::NotWinnable);
    damaged.SetCell(5, 5, 2, 0);
    const SolveResult r = Solve(damaged, false);
    ASSERT_EQ(r.Answer, Verdict::Winnable);
    EXPECT_EQ(r.Pairs, (std::vector<SolvePair>{{1, 2}}));
}

} // namespace
} // namespace tavuri
