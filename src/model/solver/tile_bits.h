// A set of tile numbers 1..144 as three machine words: bit n - 1 stands for tile n, so the four
// tiles of a match group are four neighbouring bits of one word.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/tile_set.h"

namespace tavuri {

// The bit count of each four-bit nibble of w, in that nibble (0..4): the four tiles of a group.
constexpr std::uint64_t NibbleCounts(std::uint64_t w) {
    w -= (w >> 1) & 0x5555555555555555ull;
    return (w & 0x3333333333333333ull) + ((w >> 2) & 0x3333333333333333ull);
}

// Bit counts without the library call that std::popcount becomes on the baseline x86-64 target.
constexpr int CountBits(std::uint64_t w) {
    w = NibbleCounts(w);
    w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((w * 0x0101010101010101ull) >> 56);
}
constexpr int CountBits4(unsigned m) {
    return (0x4332322132212110ull >> (m * 4)) & 15;
}

class TileBits {
public:
    static constexpr int Words = 3;

    bool Has(int tile) const { return (W[Word(tile)] >> Shift(tile)) & 1u; }
    void Add(int tile) { W[Word(tile)] |= std::uint64_t{1} << Shift(tile); }
    void Drop(int tile) { W[Word(tile)] &= ~(std::uint64_t{1} << Shift(tile)); }

    bool Empty() const { return (W[0] | W[1] | W[2]) == 0; }
    bool Meets(const TileBits& o) const {
        return ((W[0] & o.W[0]) | (W[1] & o.W[1]) | (W[2] & o.W[2])) != 0;
    }
    int Count() const { return CountBits(W[0]) + CountBits(W[1]) + CountBits(W[2]); }

    // The four bits of match group g (0..35), tile 4g + 1 in bit 0.
    unsigned Group(int g) const { return static_cast<unsigned>(W[g / 16] >> (g % 16 * 4)) & 15u; }

    // Calls f(g) for every match group with at least two tiles in the set, in increasing order.
    template <class F> void ForEachGroupWithTwo(F&& f) const {
        for (int i = 0; i < Words; ++i) {
            const std::uint64_t x = NibbleCounts(W[i]);
            // Two or more sets bit 1 or bit 2 of the nibble.
            for (std::uint64_t m = ((x >> 1) | (x >> 2)) & 0x1111111111111111ull; m != 0;
                 m &= m - 1)
                f(i * 16 + std::countr_zero(m) / 4);
        }
    }

    TileBits& operator|=(const TileBits& o) {
        for (int i = 0; i < Words; ++i)
            W[i] |= o.W[i];
        return *this;
    }
    TileBits& operator&=(const TileBits& o) {
        for (int i = 0; i < Words; ++i)
            W[i] &= o.W[i];
        return *this;
    }
    // The tiles of this set that are not in o.
    TileBits Without(const TileBits& o) const {
        TileBits r;
        for (int i = 0; i < Words; ++i)
            r.W[i] = W[i] & ~o.W[i];
        return r;
    }
    friend TileBits operator&(TileBits a, const TileBits& b) { return a &= b; }
    friend TileBits operator|(TileBits a, const TileBits& b) { return a |= b; }
    friend bool operator==(const TileBits& a, const TileBits& b) {
        return ((a.W[0] ^ b.W[0]) | (a.W[1] ^ b.W[1]) | (a.W[2] ^ b.W[2])) == 0;
    }

    // Calls f(tile) for every tile of the set, in increasing order.
    template <class F> void ForEach(F&& f) const {
        for (int i = 0; i < Words; ++i)
            for (std::uint64_t w = W[i]; w != 0; w &= w - 1)
                f(i * 64 + std::countr_zero(w) + 1);
    }

    std::uint64_t Hash() const {
        std::uint64_t h = W[0] * 0x9E3779B97F4A7C15ull;
        h ^= (W[1] + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        h ^= (W[2] + 0x165667B19E3779F9ull) * 0x94D049BB133111EBull;
        return h ^ (h >> 29);
    }

    std::array<std::uint64_t, Words> W{};

private:
    static int Word(int tile) { return (tile - 1) / 64; }
    static int Shift(int tile) { return (tile - 1) % 64; }
};

static_assert(TileCount <= TileBits::Words * 64);

} // namespace tavuri
