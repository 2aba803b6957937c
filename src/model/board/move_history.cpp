// Taking the last pair back.
#include "board/move_history.h"

#include "board/tile_set.h"

namespace tavuri {

bool BackHistory(Board& board, const MoveHistory& history) {
    if (board.TilesLeft >= board.TilesAtStart) return false;
    board.TilesLeft += 2;
    const int k = board.TilesAtStart - board.TilesLeft;
    for (int index : {k, k + 1}) {
        const MoveRecord r = history.At(index);
        // A record without a tile (never written, or from a damaged saved game) restores nothing.
        if (r.Tile >= 1 && r.Tile <= TileCount &&
            Board::InPlayingArea(r.Place.Column, r.Place.Row, r.Place.Level))
            board.PutTile(r.Tile, r.Place);
    }
    return true;
}

} // namespace tavuri
