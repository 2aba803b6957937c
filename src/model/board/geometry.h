// From cells to pixels and back: where a tile is drawn, which tile lies under a point,
// and where the editor may add one.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "core/game_mode.h"

namespace tavuri {

struct BoardGeometry {
    std::int32_t TileWidth = 40;
    std::int32_t TileHeight = 50;
    std::int32_t BoardOriginX = 0;
    std::int32_t BoardOriginY = 0;

    // Zero-based column/row and level; each level up shifts a tile 6 pixels right and up.
    std::int32_t CoordX(std::int32_t column0, std::int32_t level0) const {
        return column0 * (TileWidth / 2) + 6 * level0 + BoardOriginX - 20;
    }
    std::int32_t CoordY(std::int32_t row0, std::int32_t level0) const {
        return row0 * (TileHeight / 2) - 6 * level0 + BoardOriginY - 40;
    }

    // Centres the board in a game picture of the given size (origins 0 for the games
    // that draw their own grids).
    void SetMargeHaute(GameMode mode, std::int32_t pictureWidth, std::int32_t pictureHeight);
};

struct AddPlace {
    std::int32_t Column = -1;
    std::int32_t Row = 0;
    std::int32_t Level = 0;
    friend bool operator==(const AddPlace&, const AddPlace&) = default;
};

// Visits the cells in painting order: levels upwards, columns from the right, rows downwards.
template <typename Visit> void ForEachCellInPaintingOrder(Visit&& visit) {
    for (int l = 1; l <= BoardLevels; ++l)
        for (int c = BoardColumns; c >= 1; --c)
            for (int r = 1; r <= BoardRows; ++r) visit(c, r, l);
}

// The tile painted on top at board-relative point (x, y), or 0.
int WhatTileThere(const Board& board, const BoardGeometry& g, std::int32_t x, std::int32_t y);

// The place under (x, y) where something below could carry a new tile, or (-1, 0, 0).
AddPlace WhatAdd(const Board& board, const BoardGeometry& g, std::int32_t x, std::int32_t y);

} // namespace tavuri
