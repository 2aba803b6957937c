// What stands in each tile's way on a dealt board, worked out once per position so that the
// search decides freeness with a few word operations on the set of tiles still present.
#pragma once

#include <array>

#include "board/board.h"
#include "solver/tile_bits.h"

namespace tavuri {

struct TileLinks {
    TileBits Cover;   // tiles on the level above that overlap it
    TileBits SideA;   // left (or, under the vertical rule, top) neighbours
    TileBits SideB;   // right (or bottom) neighbours
    TileBits Affects; // tiles that have this one among their blockers
    TileBits Under;   // tiles that this one covers, directly or through others
    TileBits Over;    // tiles that cover this one, directly or through others
    TileBits SideOf;  // tiles that have this one among their side neighbours
    // A cell that holds no tile of the board (a damaged position) blocks for good.
    bool CoverStuck = false, SideAStuck = false, SideBStuck = false;
};

class BlockerTable {
public:
    // Reads the tiles on the board and their neighbourhoods with the same cells the free rule
    // reads: the standard rule, or the vertical one.
    BlockerTable(const Board& board, bool vertical);

    // The same test as the free rule's, for the board with only `present` left on it.
    bool IsFree(int tile, const TileBits& present) const {
        const TileLinks& t = Links[tile];
        if (t.CoverStuck || t.Cover.Meets(present)) return false;
        return (!t.SideAStuck && !t.SideA.Meets(present)) ||
               (!t.SideBStuck && !t.SideB.Meets(present));
    }
    TileBits FreeTiles(const TileBits& present) const;

    const TileLinks& Of(int tile) const { return Links[tile]; }
    // The tiles on the board when the table was made.
    const TileBits& Start() const { return OnBoard; }

private:
    TileBits OnBoard;
    std::array<TileLinks, TileCount + 1> Links{};
};

} // namespace tavuri
