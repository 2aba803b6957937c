// The stacked board that Solitaire, Rivers, Memory and the editor share: a grid of half-tile
// cells holding tile numbers at their anchors, and the table of where each tile lies.
#pragma once

#include <array>
#include <cstdint>

#include "core/game_mode.h"

namespace tavuri {

constexpr int BoardColumns = 34;
constexpr int BoardRows = 20;
constexpr int BoardLevels = 5;
constexpr std::uint8_t UndealtPlace = 155;

struct TilePosition {
    std::int32_t Column = 0;
    std::int32_t Row = 0;
    std::int32_t Level = 0;

    bool OnBoard() const { return !(Column == 0 && Row == 0); }
    friend bool operator==(const TilePosition&, const TilePosition&) = default;
};

class Board {
public:
    // The grid keeps two guard cells on every side of the playing area (and a level below and
    // above it), so the free rule may look two cells past any edge. Reads outside the grid
    // give 0 and writes there are dropped: a bad position can never reach past the array.
    static constexpr int MinColumn = -2, MaxColumn = BoardColumns + 3;
    static constexpr int MinRow = -2, MaxRow = BoardRows + 3;
    static constexpr int MinLevel = 0, MaxLevel = BoardLevels + 1;

    std::uint8_t Cell(int column, int row, int level) const {
        return InGrid(column, row, level) ? BoardGrid[Index(column, row, level)] : 0;
    }
    void SetCell(int column, int row, int level, std::uint8_t value) {
        if (InGrid(column, row, level)) BoardGrid[Index(column, row, level)] = value;
    }

    // TilePlace[n]; numbers outside 0..144 read as "not on the board".
    TilePosition Place(int n) const {
        return n >= 0 && n < static_cast<int>(TilePlace.size()) ? TilePlace[n] : TilePosition{};
    }
    void SetPlace(int n, TilePosition p) {
        if (n >= 0 && n < static_cast<int>(TilePlace.size())) TilePlace[n] = p;
    }

    // Takes tile n off the board: its anchor cell and its TilePlace entry are cleared.
    void RemoveTile(int n);
    // Puts tile n at (column, row, level): the anchor cell holds n, TilePlace[n] the position.
    void PutTile(int n, TilePosition p);
    void Clear();

    static bool InPlayingArea(int column, int row, int level) {
        return column >= 1 && column <= BoardColumns && row >= 1 && row <= BoardRows &&
               level >= 1 && level <= BoardLevels;
    }

    std::int32_t TilesAtStart = 0;
    std::int32_t TilesLeft = 0;

    // The free tiles (indexes 1..FreeCount, increasing tile number) and the moves left,
    // as last counted.
    std::array<std::uint8_t, 145> FreeList{};
    std::int32_t FreeCount = 0;
    std::int32_t MovesLeft = 0;

private:
    static constexpr int Columns = MaxColumn - MinColumn + 1;
    static constexpr int Rows = MaxRow - MinRow + 1;
    static constexpr int Levels = MaxLevel - MinLevel + 1;

    static bool InGrid(int column, int row, int level) {
        return column >= MinColumn && column <= MaxColumn && row >= MinRow && row <= MaxRow &&
               level >= MinLevel && level <= MaxLevel;
    }
    static int Index(int column, int row, int level) {
        return ((level - MinLevel) * Rows + (row - MinRow)) * Columns + (column - MinColumn);
    }

    std::array<std::uint8_t, Columns * Rows * Levels> BoardGrid{};
    std::array<TilePosition, 145> TilePlace{};
};

} // namespace tavuri
