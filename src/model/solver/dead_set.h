// The search's memory of positions already shown to be lost, keyed by the tiles left: an open
// addressing table of whole keys, so a hash collision can never pass for a known position.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/tile_bits.h"

namespace tavuri {

class DeadSet {
public:
    // Past maxEntries the table stops growing and forgets nothing but takes no more: the
    // search stays exact, it only proves some positions twice.
    explicit DeadSet(std::size_t maxEntries) : MaxEntries(maxEntries) {}

    bool Contains(const TileBits& key) const {
        if (Slots.empty()) return false;
        for (std::size_t i = key.Hash() & Mask;; i = (i + 1) & Mask) {
            if (Slots[i] == key) return true;
            if (Slots[i] == Vacant()) return false;
        }
    }

    void Insert(const TileBits& key) {
        if (Count >= MaxEntries) return;
        if ((Count + 1) * 2 > Slots.size()) Grow();
        if (Place(key)) ++Count;
    }

    std::size_t Size() const { return Count; }

private:
    // No position has a tile past 144, so a key with the last bit set marks an empty slot.
    static TileBits Vacant() {
        TileBits v;
        v.W[TileBits::Words - 1] = ~std::uint64_t{0};
        return v;
    }

    bool Place(const TileBits& key) {
        for (std::size_t i = key.Hash() & Mask;; i = (i + 1) & Mask) {
            if (Slots[i] == key) return false;
            if (Slots[i] == Vacant()) {
                Slots[i] = key;
                return true;
            }
        }
    }

    void Grow() {
        std::vector<TileBits> old = std::move(Slots);
        Slots.assign(old.empty() ? 4096 : old.size() * 2, Vacant());
        Mask = Slots.size() - 1;
        for (const TileBits& k : old)
            if (!(k == Vacant())) Place(k);
    }

    std::vector<TileBits> Slots;
    std::size_t Mask = 0;
    std::size_t Count = 0;
    std::size_t MaxEntries;
};

} // namespace tavuri
