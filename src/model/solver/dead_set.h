// The search's memory of positions already shown to be lost, keyed by the tiles left: a table of
// whole keys in buckets of four, so a hash collision can never pass for a known position.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "solver/tile_bits.h"

namespace tavuri {

class DeadSet {
public:
    // The table grows when three quarters full, until it holds about maxEntries; then a new key
    // takes the place of the one with the fewest tiles in its bucket (the one whose proof was
    // likely the cheapest). The search stays exact: it only proves some positions twice.
    explicit DeadSet(std::size_t maxEntries) : MaxEntries(maxEntries) {}

    bool Contains(const TileBits& key) const {
        if (Buckets.empty()) return false;
        for (const TileBits& k : Buckets[key.Hash() & Mask])
            if (k == key) return true;
        return false;
    }

    void Insert(const TileBits& key) {
        const std::size_t slots = Buckets.size() * BucketSize;
        if (slots == 0 || ((Count + 1) * 4 > slots * 3 && slots < MaxEntries)) Grow();
        if (Place(key)) ++Count;
    }

    std::size_t Size() const { return Count; }

private:
    static constexpr std::size_t BucketSize = 4;
    using Bucket = std::array<TileBits, BucketSize>;

    // No position has a tile past 144, so a key with the last bit set marks an empty slot.
    static TileBits Vacant() {
        TileBits v;
        v.W[TileBits::Words - 1] = ~std::uint64_t{0};
        return v;
    }

    // True when the key took an empty slot.
    bool Place(const TileBits& key) {
        Bucket& b = Buckets[key.Hash() & Mask];
        std::size_t smallest = 0;
        for (std::size_t i = 0; i < BucketSize; ++i) {
            if (b[i] == key) return false;
            if (b[i] == Vacant()) {
                b[i] = key;
                return true;
            }
            if (b[i].Count() < b[smallest].Count()) smallest = i;
        }
        b[smallest] = key;
        return false;
    }

    // The most buckets: the fewest that hold maxEntries keys.
    std::size_t Limit() const {
        std::size_t n = 1;
        while (n * BucketSize < MaxEntries)
            n *= 2;
        return n;
    }

    // Four times larger each time, so that a long search spends little on moving keys.
    void Grow() {
        std::vector<Bucket> old = std::move(Buckets);
        Bucket empty;
        empty.fill(Vacant());
        std::size_t first = 1024;
        while (first > 1 && first * BucketSize > MaxEntries)
            first /= 2;
        Buckets.assign(old.empty() ? first : std::min(old.size() * 4, Limit()), empty);
        Mask = Buckets.size() - 1;
        Count = 0;
        for (const Bucket& b : old)
            for (const TileBits& k : b)
                if (!(k == Vacant()) && Place(k)) ++Count;
    }

    std::vector<Bucket> Buckets;
    std::size_t Mask = 0;
    std::size_t Count = 0;
    std::size_t MaxEntries;
};

} // namespace tavuri
