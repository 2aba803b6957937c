// Building the blocker table from the board's cells.
#include "solver/blocker_table.h"

namespace tavuri {
namespace {

// Adds the tile anchored in a cell to `into`; a cell that holds something other than a tile
// of the board (whose place is that cell) sets `stuck`.
void Collect(const Board& board, int c, int r, int l, TileBits& into, bool& stuck) {
    const int v = board.Cell(c, r, l);
    if (v == 0) return;
    const TilePosition p = board.Place(v);
    if (v <= TileCount && p.OnBoard() && p == TilePosition{c, r, l})
        into.Add(v);
    else
        stuck = true;
}

} // namespace

BlockerTable::BlockerTable(const Board& board, bool vertical) {
    for (int n = 1; n <= TileCount; ++n)
        if (board.Place(n).OnBoard()) OnBoard.Add(n);

    OnBoard.ForEach([&](int n) {
        const TilePosition p = board.Place(n);
        const int c = p.Column, r = p.Row, l = p.Level;
        TileLinks& t = Links[n];
        // The free rule looks above every level but the top one.
        if (l < BoardLevels)
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    Collect(board, c + dc, r + dr, l + 1, t.Cover, t.CoverStuck);
        for (int d = -1; d <= 1; ++d) {
            if (vertical) {
                Collect(board, c + d, r - 2, l, t.SideA, t.SideAStuck);
                Collect(board, c + d, r + 2, l, t.SideB, t.SideBStuck);
            } else {
                Collect(board, c - 2, r + d, l, t.SideA, t.SideAStuck);
                Collect(board, c + 2, r + d, l, t.SideB, t.SideBStuck);
            }
        }
    });

    OnBoard.ForEach([&](int n) {
        (Links[n].Cover | Links[n].SideA | Links[n].SideB).ForEach([&](int blocker) {
            Links[blocker].Affects.Add(n);
        });
        (Links[n].SideA | Links[n].SideB).ForEach([&](int side) { Links[side].SideOf.Add(n); });
    });

    // Everything above a tile, level by level from the top, then turned round into what lies
    // under each tile. Cover always points one level up, so the top levels are done first.
    std::array<TileBits, TileCount + 1> above{};
    for (int l = BoardLevels + 1; l >= 0; --l)
        OnBoard.ForEach([&](int n) {
            if (board.Place(n).Level != l) return;
            above[n] = Links[n].Cover;
            Links[n].Cover.ForEach([&](int x) { above[n] |= above[x]; });
        });
    OnBoard.ForEach([&](int n) {
        Links[n].Over = above[n];
        above[n].ForEach([&](int x) { Links[x].Under.Add(n); });
    });
}

TileBits BlockerTable::FreeTiles(const TileBits& present) const {
    TileBits free;
    present.ForEach([&](int n) {
        if (IsFree(n, present)) free.Add(n);
    });
    return free;
}

} // namespace tavuri
