// Both deals: reproducible from a seed, complete, and the winnable one really winnable.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "board/deal.h"
#include "board/free_rule.h"
#include "board/tile_set.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"
#include "support/layout_builder.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

// A load failure is reported through EXPECT, and whatever map was filled is still returned.
LayoutMap LoadShipped(const std::string& name) {
    LayoutMap map;
    std::string title;
    const auto r = ReadLayFile(test::ShippedLayout(name), map, title);
    EXPECT_TRUE(r.Ok()) << r.Message;
    return map;
}

// Marks the layout places first, then seeds the generator from the given seed, and only then
// deals. A fresh ManualTicks makes the clock matter only when the seed is not used.
Board PlainDealOf(const LayoutMap& map, std::int32_t seed, RandomGenerator& random) {
    Board b;
    ManualTicks ticks;
    PutLayoutOnBoard(b, map);
    SeedForDeal(random, ticks, true, seed);
    PlainDeal(b, random);
    return b;
}

// Every tile 1..T sits on its own place of the layout, and the grid agrees with TilePlace.
void ExpectCompleteDeal(const Board& b, const LayoutMap& map) {
    // The board uses 1-based columns and rows, while the map is indexed (level, row, column) from
    // 0. The set catches two tiles sharing one place.
    ASSERT_EQ(b.TilesAtStart, map.PlaceCount());
    std::set<std::tuple<int, int, int>> seen;
    for (int n = 1; n <= b.TilesAtStart; ++n) {
        const TilePosition p = b.Place(n);
        ASSERT_TRUE(p.OnBoard()) << "tile " << n;
        ASSERT_EQ(b.Cell(p.Column, p.Row, p.Level), n);
        ASSERT_EQ(map.At(p.Level, p.Row - 1, p.Column - 1), 1);
        ASSERT_TRUE(seen.insert({p.Column, p.Row, p.Level}).second);
    }
}

// MakeLayout entries are map coordinates {level, row, column}. So {1, 19, 33} becomes cell (34,
// 20, 1) and {3, 5, 7} becomes (8, 6, 3). The earlier tile 9 must be wiped.
TEST(Deal, PuttingTheLayoutMarksUndealtPlaces) {
    const LayoutMap map = test::MakeLayout({{1, 0, 0}, {1, 19, 33}, {3, 5, 7}});
    Board b;
    b.PutTile(9, {4, 4, 4});
    PutLayoutOnBoard(b, map);
    EXPECT_EQ(b.TilesLeft, 3);
    EXPECT_EQ(b.TilesAtStart, 3);
    EXPECT_EQ(b.Cell(1, 1, 1), UndealtPlace);
    EXPECT_EQ(b.Cell(34, 20, 1), UndealtPlace);
    EXPECT_EQ(b.Cell(8, 6, 3), UndealtPlace);
    EXPECT_EQ(b.Cell(4, 4, 4), 0) << "cells off the layout are cleared";
}

// Fresh generators with the same seed must give the same places and end on the same seed. Seed 2
// may share fewer than 20 places with seed 1.
TEST(Deal, PlainDealIsCompleteAndReproducible) {
    const LayoutMap map = LoadShipped("Traditional");
    RandomGenerator r1, r2;
    const Board a = PlainDealOf(map, 1, r1);
    const Board b = PlainDealOf(map, 1, r2);
    ExpectCompleteDeal(a, map);
    for (int n = 1; n <= 144; ++n)
        EXPECT_EQ(a.Place(n), b.Place(n));
    EXPECT_EQ(r1.RandSeed, r2.RandSeed);

    RandomGenerator r3;
    const Board c = PlainDealOf(map, 2, r3);
    int same = 0;
    for (int n = 1; n <= 144; ++n)
        same += a.Place(n) == c.Place(n);
    EXPECT_LT(same, 20) << "another seed gives another deal";
}

TEST(Deal, FirstPlaceTriedFromSeedOneIsInColumnTwo) {
    // Random(34) from seed 1 yields 1: with a place only at column 2 (and the rows and level
    // that seed 1 draws next), tile 1 lands there at the first try.
    RandomGenerator probe;
    probe.RandSeed = 1;
    // Draws in the deal's own order: column, then row, then level.
    const int a = probe.Random(34), b = probe.Random(20), c = probe.Random(5);
    ASSERT_EQ(a, 1);
    const LayoutMap map = test::MakeLayout({{c + 1, b, a}});
    RandomGenerator r;
    const Board board = PlainDealOf(map, 1, r);
    EXPECT_EQ(board.Place(1), (TilePosition{2, b + 1, c + 1}));
    EXPECT_EQ(r.RandSeed, probe.RandSeed) << "one draw was enough";
}

// Even an empty layout consumes one round of Random(34), Random(20) and Random(5). CreateBoard
// reports success with nothing to deal.
TEST(Deal, EmptyLayoutDrawsOnceAndDealsNothing) {
    RandomGenerator r;
    const Board b = PlainDealOf(LayoutMap{}, 5, r);
    EXPECT_EQ(b.TilesAtStart, 0);
    RandomGenerator expected;
    expected.RandSeed = 5;
    expected.Random(34), expected.Random(20), expected.Random(5);
    EXPECT_EQ(r.RandSeed, expected.RandSeed);

    Board w;
    ManualTicks ticks;
    EXPECT_TRUE(CreateBoard(w, LayoutMap{}, r, ticks, true, 5));
    EXPECT_EQ(w.TilesAtStart, 0);
}

// The seed is used only when the specific-game flag is true and the seed is above 0; otherwise it
// comes from TimeOfDay.
TEST(Deal, UnseededDealsTakeTheClock) {
    ManualTicks ticks;
    ticks.TimeOfDay = 4242;
    RandomGenerator r;
    SeedForDeal(r, ticks, false, 77);
    EXPECT_EQ(r.RandSeed, 4242u) << "a seed counts only in a specific game";
    SeedForDeal(r, ticks, true, 0);
    EXPECT_EQ(r.RandSeed, 4242u) << "seed 0 means random";
    SeedForDeal(r, ticks, true, -5);
    EXPECT_EQ(r.RandSeed, 4242u);
    SeedForDeal(r, ticks, true, 77);
    EXPECT_EQ(r.RandSeed, 77u);
}

// Replays the simulated play: each pair must be free under the standard rule and match.
void ExpectClearedInRemovalOrder(Board b, const std::vector<TilePosition>& order) {
    ASSERT_EQ(static_cast<int>(order.size()), b.TilesAtStart);
    // Entries k and k+1 form one removal. Both must match and be free at that moment, before
    // either is removed.
    for (size_t k = 0; k + 1 < order.size(); k += 2) {
        const int a = b.Cell(order[k].Column, order[k].Row, order[k].Level);
        const int c = b.Cell(order[k + 1].Column, order[k + 1].Row, order[k + 1].Level);
        ASSERT_NE(a, 0);
        ASSERT_NE(c, 0);
        ASSERT_EQ(MatchGroup(a), MatchGroup(c)) << "pair " << k / 2;
        ASSERT_TRUE(Dispo(b, GameMode::Solitaire, a)) << "pair " << k / 2;
        ASSERT_TRUE(Dispo(b, GameMode::Solitaire, c)) << "pair " << k / 2;
        b.RemoveTile(a);
        b.RemoveTile(c);
    }
    for (int n = 1; n <= 144; ++n)
        ASSERT_FALSE(b.Place(n).OnBoard());
}

// Every shipped layout with seeds 1..200 must deal winnably. The one generator is reseeded for
// each deal.
TEST(Deal, WinnableDealsOfEveryShippedLayoutClearInRemovalOrder) {
    int layouts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::ShippedLayoutsDir())) {
        if (entry.path().extension() != ".lay") continue;
        ++layouts;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const LayoutMap map = LoadShipped(name);
        RandomGenerator r;
        ManualTicks ticks;
        for (int seed = 1; seed <= 200; ++seed) {
            Board b;
            std::vector<TilePosition> order;
            ASSERT_TRUE(CreateBoard(b, map, r, ticks, true, seed, {}, &order)) << "seed " << seed;
            ExpectCompleteDeal(b, map);
            ExpectClearedInRemovalOrder(b, order);
        }
    }
    EXPECT_GE(layouts, 1);
}

TEST(Deal, WinnableDealIsReproducibleAndAssignsTheLastPairFirst) {
    const LayoutMap map = LoadShipped("Traditional");
    ManualTicks ticks;
    RandomGenerator r1, r2;
    Board a, b;
    std::vector<TilePosition> order;
    ASSERT_TRUE(CreateBoard(a, map, r1, ticks, true, 123, {}, &order));
    ASSERT_TRUE(CreateBoard(b, map, r2, ticks, true, 123));
    for (int n = 1; n <= 144; ++n)
        EXPECT_EQ(a.Place(n), b.Place(n));
    EXPECT_EQ(order.size(), 144u);

    // The hook sees the pairs placed from the last removed pair back to the first.
    std::vector<int> placedOrder;
    Board c;
    RandomGenerator r3;
    // The hook receives tile numbers in placing order, so the first pair placed sits on the last
    // pair removed, order[142] and order[143].
    CreateBoard(c, map, r3, ticks, true, 123, [&](int t) { placedOrder.push_back(t); });
    ASSERT_EQ(placedOrder.size(), 144u);
    EXPECT_EQ(c.Place(placedOrder[0]), order[142]);
    EXPECT_EQ(c.Place(placedOrder[1]), order[143]);
    EXPECT_EQ(c.Place(placedOrder[143]), order[1]);
}

// These layouts cannot be cleared. CreateBoard returns false, but still deals every place, exactly
// as the plain deal of the same seed.
TEST(Deal, UnwinnableLayoutsFallBackToThePlainDeal) {
    struct Case {
        const char* name;
        LayoutMap map;
    };
    const Case cases[] = {
        {"odd place count", test::MakeLayout({{1, 2, 2}, {1, 2, 6}, {1, 2, 10}})},
        {"two stacked places", test::MakeLayout({{1, 4, 4}, {2, 4, 4}})},
        {"a stack of four", test::MakeLayout({{1, 4, 4}, {2, 4, 4}, {3, 4, 4}, {4, 4, 4}})},
    };
    for (const auto& c : cases) {
        ManualTicks ticks;
        RandomGenerator r;
        Board b;
        EXPECT_FALSE(CreateBoard(b, c.map, r, ticks, true, 99)) << c.name;
        ExpectCompleteDeal(b, c.map);
        RandomGenerator plainRandom;
        const Board plain = PlainDealOf(c.map, 99, plainRandom);
        for (int n = 1; n <= b.TilesAtStart; ++n)
            EXPECT_EQ(b.Place(n), plain.Place(n)) << c.name << ": the plain deal of the seed";
    }
}

TEST(Deal, PlacesPastTheHundredFortyFourthAreLeftOut) {
    LayoutMap map;
    // Every second row and column gives 10 × 17 = 170 places, but only 144 count, and all 144
    // tiles get placed.
    for (int row = 0; row < 20; row += 2)
        for (int column = 0; column < 34; column += 2)
            map.Set(1, row, column, 1); // 170
    Board b;
    PutLayoutOnBoard(b, map);
    EXPECT_EQ(b.TilesAtStart, 144);
    RandomGenerator r;
    r.RandSeed = 3;
    PlainDeal(b, r);
    for (int n = 1; n <= 144; ++n)
        EXPECT_TRUE(b.Place(n).OnBoard());
}

} // namespace
} // namespace tavuri
