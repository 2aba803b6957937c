// The Rivers path test: can two tiles of one level be joined by at most three straight
// segments through empty positions, around the outside of the block if need be?
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace tavuri {

// The positions a path may use: columns 2..32 and rows 1..19 of one level.
inline constexpr int RiverMinColumn = 2, RiverMaxColumn = 32;
inline constexpr int RiverMinRow = 1, RiverMaxRow = 19;

// One level of the board, copied so the scans read plain bytes.
class LevelGrid {
public:
    LevelGrid() = default;
    LevelGrid(const Board& board, int level) { Load(board, level); }
    void Load(const Board& board, int level);

    std::uint8_t At(int column, int row) const { return Cells[Index(column, row)]; }
    int Level() const { return LevelNumber; }

private:
    // Scans never leave columns 1..34 and rows 1..20; the margin keeps every index in range.
    static constexpr int Columns = BoardColumns + 2, Rows = BoardRows + 2;
    static int Index(int column, int row) {
        const int c = column < 0 ? 0 : (column >= Columns ? Columns - 1 : column);
        const int r = row < 0 ? 0 : (row >= Rows ? Rows - 1 : row);
        return r * Columns + c;
    }
    std::array<std::uint8_t, Columns * Rows> Cells{};
    int LevelNumber = 0;
};

// The tile a path test met at its target, with the place it stood on.
struct MovingTileState {
    int Tile = 0;
    std::int32_t Column = 0;
    std::int32_t Row = 0;
};

// The positions the target slides through on its way back along a found path, innermost scan
// first (its first entry is the target's own position), ending next to the start tile.
struct RiverSteps {
    static constexpr int Capacity = 48; // three segments of at most 16 positions
    std::array<TilePosition, Capacity> Positions{};
    int Count = 0;
    void Add(int column, int row, int level) {
        if (Count < Capacity) Positions[Count++] = TilePosition{column, row, level};
    }
};

// One path test on one level. The scans keep the names and the order of the game's rules, so
// the path a slide follows is always the one they meet first.
class RiverPathTest {
public:
    explicit RiverPathTest(const LevelGrid& grid) : Grid(grid) {}

    // Can tile a (at `from`) be joined to the tile at `to`? Both must lie on the grid's level.
    // With `steps`, a found path's way back is recorded there.
    bool CanBeReached(TilePosition from, TilePosition to, RiverSteps* steps = nullptr);

    // Set while a test is running once the target has been met.
    bool PathFound = false;
    MovingTileState MovingTile;

private:
    bool TestHorizontal(int c0, int r0);
    bool TestVertical(int c0, int r0);
    bool TestHorizontal2(int c0, int r0);
    bool TestVertical2(int c0, int r0);
    void IsIt(int column, int row);

    // One scan along a row or column from (c0, r0), two cells a step, calling `turn` at each
    // empty position. When the target is met, the positions it passed are recorded on the way
    // back, from where it stands back to its start, the start excluded.
    using Turn = bool (RiverPathTest::*)(int, int);
    bool ScanRow(int c0, int r0, int dc, Turn turn);
    bool ScanColumn(int c0, int r0, int dr, Turn turn);

    const LevelGrid& Grid;
    int TargetColumn = 0, TargetRow = 0;
    RiverSteps* Steps = nullptr;
};

// The same as one call, on a board: false when either tile is off the board or the two lie
// on different levels.
bool CanBeReached(const Board& board, int a, int b);

} // namespace tavuri
