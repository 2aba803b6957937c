// Hashira's record store and its lookups.
#include "games/hashira/hashira_well.h"

#include <cmath>

namespace tavuri {

// Floors rather than truncates, so a tile above the well keeps to its cell: y = -40 gives
// floor(-1.25) = -2, so -64.
std::int32_t CellTop(double y) {
    return static_cast<std::int32_t>(std::floor(y / CellSize)) * CellSize;
}

std::int32_t MatchPoints(std::int32_t count) {
    static constexpr std::int32_t Points[] = {500, 700, 1000, 1500, 2500, 4000, 6000};
    // 3 tiles give 500 and 9 give 6000.
    if (count >= 3 && count <= 9) return Points[count - 3];
    if (count >= 10 && count <= 100) return 10000;
    // Below 3 this returns the count itself, so the 0 that a small check leaves gives 0 points.
    return count;
}

std::int32_t HashiraWell::TileAt(std::int32_t x, double y) const {
    for (std::int32_t n = 1; n <= HashiraTileCount; ++n) {
        const HashiraTile& t = Record(n);
        // Y is compared exactly, so a tile between two rows is found by no lookup.
        if (t.X == x && t.Y == y) return n;
    }
    return 0;
}

void HashiraWell::RemoveRecord(std::int32_t n) {
    if (n < 1 || n > HashiraTileCount) return;
    // The records stay together from 1, and each later record's number drops by one.
    for (std::int32_t k = n; k < HashiraTileCount; ++k)
        Record(k) = Record(k + 1);
    Record(HashiraTileCount) = HashiraTile{};
    --HashiraTileCount;
}

bool HashiraWell::Append(const HashiraTile& tile) {
    // At a count of 79 the tile goes into record 80, the store's last.
    if (HashiraTileCount + 1 >= HashiraStoreSize) return false;
    Record(++HashiraTileCount) = tile;
    return true;
}

void HashiraWell::ClearRecords() {
    Tiles.fill(HashiraTile{});
    HashiraTileCount = 0;
}

} // namespace tavuri
