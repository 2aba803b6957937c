// The free-tile rules and the free/move count.
#include "board/free_rule.h"

#include "board/tile_set.h"

namespace tavuri {
namespace {

bool Uncovered(const Board& b, int c, int r, int l) {
    // Nothing can lie above the top level; below it, any nonzero cell in the 3x3 block around (c,
    // r) on the next level up covers the place.
    if (l >= BoardLevels) return true;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if (b.Cell(c + dc, r + dr, l + 1) != 0) return false;
    return true;
}

bool ColumnOpen(const Board& b, int c, int r, int l) {
    return b.Cell(c, r - 1, l) == 0 && b.Cell(c, r, l) == 0 && b.Cell(c, r + 1, l) == 0;
}

bool RowOpen(const Board& b, int c, int r, int l) {
    return b.Cell(c - 1, r, l) == 0 && b.Cell(c, r, l) == 0 && b.Cell(c + 1, r, l) == 0;
}

bool EveryTileFree(GameMode mode) {
    return mode == GameMode::Rivers || mode == GameMode::LayoutEditor;
}

} // namespace

bool PlaceIsFree(const Board& b, int c, int r, int l) {
    // Side neighbours are anchored two half-tile cells away, so each side checks column c - 2 or c
    // + 2 over rows r - 1..r + 1, and the guard cells keep both inside the grid at columns 1 and
    // 34. One open side is enough.
    if (!ColumnOpen(b, c - 2, r, l) && !ColumnOpen(b, c + 2, r, l)) return false;
    return Uncovered(b, c, r, l);
}

bool PlaceIsFreeVertically(const Board& b, int c, int r, int l) {
    if (!RowOpen(b, c, r - 2, l) && !RowOpen(b, c, r + 2, l)) return false;
    return Uncovered(b, c, r, l);
}

bool Dispo(const Board& board, GameMode mode, int n) {
    if (EveryTileFree(mode)) return true;
    const TilePosition p = board.Place(n);
    // A tile with no place, such as one already removed, is never free.
    if (!p.OnBoard()) return false;
    return PlaceIsFree(board, p.Column, p.Row, p.Level);
}

bool Dispo_Vertical(const Board& board, GameMode mode, int n) {
    if (EveryTileFree(mode)) return true;
    const TilePosition p = board.Place(n);
    if (!p.OnBoard()) return false;
    return PlaceIsFreeVertically(board, p.Column, p.Row, p.Level);
}

void IsItFree(Board& board, GameMode mode, bool vertical) {
    if (mode != GameMode::Solitaire && mode != GameMode::TwoPlayer) return;
    board.FreeCount = 0;
    board.MovesLeft = 0;
    // FreeList is filled in increasing tile number; its entries past the new FreeCount keep old
    // values.
    const int last = board.TilesAtStart < TileCount ? board.TilesAtStart : TileCount;
    for (int n = 1; n <= last; ++n) {
        const bool free = vertical ? Dispo_Vertical(board, mode, n) : Dispo(board, mode, n);
        if (free) board.FreeList[++board.FreeCount] = static_cast<std::uint8_t>(n);
    }
    // Tiles of a group have consecutive numbers, so k free tiles of one group count k - 1 moves.
    for (int k = 1; k < board.FreeCount; ++k)
        if (MatchGroup(board.FreeList[k]) == MatchGroup(board.FreeList[k + 1])) ++board.MovesLeft;
}

// Undealt marks count as occupied, so this works on a board that is only marked as well as on a
// dealt one.
int CountFreePlaces(const Board& board) {
    int count = 0;
    for (int l = 1; l <= BoardLevels; ++l)
        for (int r = 1; r <= BoardRows; ++r)
            for (int c = 1; c <= BoardColumns; ++c)
                if (board.Cell(c, r, l) != 0 && PlaceIsFree(board, c, r, l)) ++count;
    return count;
}

} // namespace tavuri
