// The fixed numbering of the 144 tiles: their faces and which tiles match.
#pragma once

#include <array>
#include <cstdint>

namespace tavuri {

constexpr int TileCount = 144;
constexpr int FaceCount = 42;

// Tiles n and m (1..144) match when their groups are equal: four consecutive numbers per group,
// so the four Flowers and the four Seasons each form one group although their faces differ.
constexpr int MatchGroup(int n) { return (n - 1) / 4; }

// Face picture number 1..42 of each tile number; entry 0 is unused.
constexpr std::array<std::uint8_t, TileCount + 1> MakeTileFaceTable() {
    std::array<std::uint8_t, TileCount + 1> t{};
    for (int n = 1; n <= 108; ++n) t[n] = static_cast<std::uint8_t>((n - 1) / 4 + 1);
    for (int n = 109; n <= 116; ++n) t[n] = static_cast<std::uint8_t>(n - 109 + 28);
    for (int n = 117; n <= 144; ++n) t[n] = static_cast<std::uint8_t>((n - 117) / 4 + 36);
    return t;
}

inline constexpr std::array<std::uint8_t, TileCount + 1> TileFaceTable = MakeTileFaceTable();

// The face of tile n, or 0 for a number that is no tile.
constexpr int TileFace(int n) { return n >= 1 && n <= TileCount ? TileFaceTable[n] : 0; }

} // namespace tavuri
