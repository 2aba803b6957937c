// The solver's memory of lost positions: once full it forgets some keys but never reports one
// that was not put in, and the newest key is always there. Also the key's walk over groups.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "solver/dead_set.h"

namespace tavuri {
namespace {

TileBits RandomKey(std::mt19937_64& random) {
    TileBits k;
    for (int n = 1; n <= 144; ++n)
        if (random() & 1) k.Add(n);
    return k;
}

TEST(DeadSet, FullTableForgetsButNeverInvents) {
    for (const std::size_t size : {std::size_t{64}, std::size_t{4096}}) {
        DeadSet dead(size);
        std::mt19937_64 random(size);
        std::set<std::array<std::uint64_t, TileBits::Words>> inserted;
        int kept = 0;
        for (int i = 0; i < 20000; ++i) {
            const TileBits k = RandomKey(random);
            dead.Insert(k);
            inserted.insert(k.W);
            ASSERT_TRUE(dead.Contains(k)) << "just inserted, size " << size;
        }
        EXPECT_LE(dead.Size(), 2 * size);
        for (int i = 0; i < 20000; ++i) {
            const TileBits k = RandomKey(random);
            if (!inserted.count(k.W)) {
                ASSERT_FALSE(dead.Contains(k)) << "a key never put in, size " << size;
            }
        }
        // Keys put in again after the table filled are found again.
        std::mt19937_64 again(size);
        for (int i = 0; i < 20000; ++i)
            kept += dead.Contains(RandomKey(again));
        EXPECT_GT(kept, static_cast<int>(size) / 2) << size;
        EXPECT_LT(kept, 20000) << "a full table must have forgotten some, size " << size;
    }
}

TEST(DeadSet, EmptyKeyAndFullBoardAreKeys) {
    DeadSet dead(16);
    TileBits none, all;
    for (int n = 1; n <= 144; ++n)
        all.Add(n);
    EXPECT_FALSE(dead.Contains(none));
    dead.Insert(none);
    dead.Insert(all);
    EXPECT_TRUE(dead.Contains(none));
    EXPECT_TRUE(dead.Contains(all));
    EXPECT_EQ(dead.Size(), 2u);
}

// The word-parallel walk over groups finds exactly the groups with two or more tiles, in
// order, in every word (group 35 is the last one, tiles 141..144).
TEST(TileBits, GroupsWithTwoOrMoreTiles) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 200; ++round) {
        TileBits set = RandomKey(random);
        if (round % 2 == 1) set.Add(141), set.Add(144);
        std::vector<int> expected, found;
        for (int g = 0; g < 36; ++g)
            if (CountBits4(set.Group(g)) >= 2) expected.push_back(g);
        set.ForEachGroupWithTwo([&](int g) { found.push_back(g); });
        ASSERT_EQ(found, expected) << "round " << round;
    }
}

} // namespace
} // namespace tavuri
