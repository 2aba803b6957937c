// The generator must reproduce its draws exactly: specific games depend on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "board/random.h"
#include "platform/ticks.h"

namespace tavuri {
namespace {

// From seed 1 the recurrence gives 1 * 134775813 + 1 = 134775814, and (134775814 * 34) >> 32 is
// about 4.58e9 / 4.29e9, so the draw is 1.
TEST(RandomGenerator, FirstDrawFromSeedOneIsOne) {
    RandomGenerator g;
    g.RandSeed = 1;
    EXPECT_EQ(g.Random(34), 1);
    EXPECT_EQ(g.RandSeed, 134775814u);
}

TEST(RandomGenerator, KnownSequenceFromSeedOne) {
    // Worked by hand from the recurrence: seed' = seed * 134775813 + 1 (mod 2^32),
    // draw = (seed' * n) >> 32.
    RandomGenerator g;
    g.RandSeed = 1;
    std::uint32_t s = 1;
    // n runs through 1..200 five times, so every range width up to 200 is checked against the
    // recurrence, and the final seed must agree after all 1000 draws.
    for (int i = 0; i < 1000; ++i) {
        s = s * 134775813u + 1u;
        const int n = 1 + i % 200;
        ASSERT_EQ(g.Random(n), static_cast<int>((std::uint64_t(s) * std::uint32_t(n)) >> 32));
    }
    EXPECT_EQ(g.RandSeed, s);
}

TEST(RandomGenerator, StaysInRange) {
    struct Case {
        std::uint32_t seed;
        int n;
    };
    // Seeds at zero, at the top of the range and at the sign bit, with widths from 1 up to
    // 999999999, must all give draws in 0..n-1.
    const Case cases[] = {{0, 1},         {0xFFFFFFFFu, 1},   {12345, 2}, {0xFFFFFFFFu, 34},
                          {7, 999999999}, {0x80000000u, 9999}};
    for (const auto& c : cases) {
        RandomGenerator g;
        g.RandSeed = c.seed;
        for (int i = 0; i < 2000; ++i) {
            const int v = g.Random(c.n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, c.n) << "seed " << c.seed;
        }
    }
    // A generator whose seed is never set must still give 0 for a width of 1.
    RandomGenerator g;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(g.Random(1), 0);
}

TEST(RandomGenerator, RandomizeTakesTheMillisecondsOfTheDay) {
    ManualTicks ticks;
    // 13:07:42.512 is (13 * 60 + 7) * 60 + 42 = 47262 seconds, and 47262 * 1000 + 512 = 47262512
    // milliseconds, the seed expected below.
    ticks.TimeOfDay = ((13 * 60 + 7) * 60 + 42) * 1000 + 512;
    RandomGenerator g;
    g.Randomize(ticks);
    EXPECT_EQ(g.RandSeed, 47'262'512u);
}

TEST(ParseSeed, ReadsTheFieldAsADecimalIntegerOrZero) {
    // One leading sign and leading blanks are accepted. Trailing blanks or text, doubled signs,
    // hex, an empty field and values above INT32_MAX all read as 0, while INT32_MIN itself is
    // kept.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"5", 5},
        {" 5", 5},
        {"\t 42", 42},
        {"+5", 5},
        {"-7", -7},
        {"007", 7},
        {"999999999", 999999999},
        {"", 0},
        {"   ", 0},
        {"+", 0},
        {"++5", 0},
        {"+-5", 0},
        {"5 ", 0},
        {"5x", 0},
        {"abc", 0},
        {"2147483648", 0},
        {"-2147483648", INT32_MIN},
        {"0x10", 0},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(ParseSeed(text), want) << '"' << text << '"';
}

} // namespace
} // namespace tavuri
