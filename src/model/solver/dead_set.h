// The search's memory of positions already shown to be lost, keyed by the tiles left and the
// pairings chosen so far: an open addressing table of whole keys, so a hash collision can
// never pass for a known position.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/tile_bits.h"

namespace tavuri {

struct SearchKey {
    TileBits Present;
    std::uint64_t Pairings[2] = {0, 0}; // two bits per match group: 0 = not chosen yet

    std::uint64_t Hash() const {
        std::uint64_t h = Present.Hash() ^ (Pairings[0] * 0xD6E8FEB86659FD93ull);
        h ^= (Pairings[1] + 0x9E3779B97F4A7C15ull) * 0xFF51AFD7ED558CCDull;
        return h ^ (h >> 31);
    }
    friend bool operator==(const SearchKey&, const SearchKey&) = default;
};

class DeadSet {
public:
    // Past maxEntries the table stops growing and forgets nothing but takes no more: the
    // search stays exact, it only proves some positions twice.
    explicit DeadSet(std::size_t maxEntries) : MaxEntries(maxEntries) {}

    bool Contains(const SearchKey& key) const {
        if (Slots.empty()) return false;
        for (std::size_t i = key.Hash() & Mask;; i = (i + 1) & Mask) {
            if (Slots[i] == key) return true;
            if (Slots[i] == Vacant()) return false;
        }
    }

    void Insert(const SearchKey& key) {
        if (Count >= MaxEntries) return;
        if ((Count + 1) * 2 > Slots.size()) Grow();
        if (Place(key)) ++Count;
    }

    std::size_t Size() const { return Count; }

private:
    // No position has a tile past 144, so a key with the last bit set marks an empty slot.
    static SearchKey Vacant() {
        SearchKey v;
        v.Present.W[TileBits::Words - 1] = ~std::uint64_t{0};
        return v;
    }

    bool Place(const SearchKey& key) {
        for (std::size_t i = key.Hash() & Mask;; i = (i + 1) & Mask) {
            if (Slots[i] == key) return false;
            if (Slots[i] == Vacant()) {
                Slots[i] = key;
                return true;
            }
        }
    }

    void Grow() {
        std::vector<SearchKey> old = std::move(Slots);
        Slots.assign(old.empty() ? 4096 : old.size() * 2, Vacant());
        Mask = Slots.size() - 1;
        for (const SearchKey& k : old)
            if (!(k == Vacant())) Place(k);
    }

    std::vector<SearchKey> Slots;
    std::size_t Mask = 0;
    std::size_t Count = 0;
    std::size_t MaxEntries;
};

} // namespace tavuri
