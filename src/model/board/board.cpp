// Tile access on the board.
#include "board/board.h"

namespace tavuri {

void Board::RemoveTile(int n) {
    TilePosition p = Place(n);
    // The anchor cell is cleared only while it still holds n, so a place that another tile has
    // since taken keeps that tile; the TilePlace entry is reset either way.
    if (p.OnBoard() && Cell(p.Column, p.Row, p.Level) == n) SetCell(p.Column, p.Row, p.Level, 0);
    SetPlace(n, TilePosition{});
}

void Board::PutTile(int n, TilePosition p) {
    SetCell(p.Column, p.Row, p.Level, static_cast<std::uint8_t>(n));
    SetPlace(n, p);
}

void Board::Clear() {
    BoardGrid.fill(0);
    TilePlace.fill(TilePosition{});
    TilesAtStart = 0;
    TilesLeft = 0;
    FreeList.fill(0);
    FreeCount = 0;
    MovesLeft = 0;
}

} // namespace tavuri
