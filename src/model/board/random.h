// The program's only random generator. Every draw anywhere goes through it, so a seed
// reproduces a deal draw for draw.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavuri {

class Ticks;

class RandomGenerator {
public:
    // A linear congruential step; the result is the high half of RandSeed * n.
    std::int32_t Random(std::int32_t n) {
        RandSeed = RandSeed * 134775813u + 1u;
        if (n <= 0) return 0;
        return static_cast<std::int32_t>(
            (static_cast<std::uint64_t>(RandSeed) * static_cast<std::uint32_t>(n)) >> 32);
    }

    // Seeds from the UTC milliseconds of the day.
    void Randomize(const Ticks& ticks);

    std::uint32_t RandSeed = 0;
};

// The seed window's text as a decimal integer: blanks before it and one sign are allowed,
// nothing after the digits; 0 when the text is no integer or does not fit.
std::int32_t ParseSeed(std::string_view text);

} // namespace tavuri
