// Hashira's well: the fixed store of tile records, the exact lookups by pixel position, the
// cell arithmetic and the points a check earns. Plain data, shared by the game and its picture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavuri {

// One record of the store. Record 0 and the records beyond the count are "no tile".
struct HashiraTile {
    std::int32_t X = 0; // pixel column: 0, 32, .., 160
    double Y = 0;       // pixel row of the top; a multiple of 32 once the tile rests
    std::int32_t State = 0;
    std::int32_t Picture = -1; // 0..5, a piece picture
};

// What a record's State says.
inline constexpr std::int32_t TileNormal = 1;   // falling or resting
inline constexpr std::int32_t TileMatched = 2;  // blinking, about to vanish
inline constexpr std::int32_t TileDropping = 3; // falling into a hole

// What the game does on its next step.
inline constexpr std::int32_t PhaseNewPiece = 0;
inline constexpr std::int32_t PhaseFalling = 1;
inline constexpr std::int32_t PhaseBlinking = 2;
inline constexpr std::int32_t PhaseDropping = 3;

inline constexpr int CellSize = 32;
inline constexpr int WellColumns = 6;
inline constexpr std::int32_t LastColumnX = 160;
inline constexpr std::int32_t BottomRowY = 352;
inline constexpr int WellWidth = 198, WellHeight = 369; // the well picture
// Records 0..80. A full well holds 72 resting tiles and a piece, but tiles can rest above the
// well's top, so the store could fill; the game ends rather than write past it.
inline constexpr int HashiraStoreSize = 81;

// The top of the cell that holds pixel row y: floor(y / 32) x 32, for negative rows too.
std::int32_t CellTop(double y);

// Points of a check that matched `count` tiles, before the chain multiplier; a count outside
// the table is returned unchanged.
std::int32_t MatchPoints(std::int32_t count);

struct HashiraWell {
    std::array<HashiraTile, HashiraStoreSize> Tiles{};
    std::int32_t HashiraTileCount = 0;

    std::int32_t HashiraPhase = PhaseNewPiece;
    std::int32_t PhaseTicks = 0;
    std::int32_t ChainCount = 0;  // checks since the piece landed: the points' multiplier
    std::int32_t ChainPoints = 0; // tiles matched by the last check, then its points
    std::int32_t TilesRemoved = 0;
    double FallStep = 0;
    std::int32_t ShiftStep = 0;
    std::int32_t FrameCount = 0;
    std::array<std::int32_t, 3> NextPiece{}; // top first
    // The first column of the background strip copied into the well (0 when not scrolling).
    std::int32_t BackgroundOffset = 0;

    // The first record 1..HashiraTileCount at exactly (x, y); 0 when none.
    std::int32_t TileAt(std::int32_t x, double y) const;
    const HashiraTile& Record(std::int32_t n) const { return Tiles[static_cast<std::size_t>(n)]; }
    HashiraTile& Record(std::int32_t n) { return Tiles[static_cast<std::size_t>(n)]; }
    // Removes record n; the following records move down a place.
    void RemoveRecord(std::int32_t n);
    // Appends a record; false (and nothing written) when the store is full.
    bool Append(const HashiraTile& tile);
    // Every record back to "no tile", the count to 0.
    void ClearRecords();
    std::int32_t Level() const { return TilesRemoved / 30 + 1; }
};

} // namespace tavuri
