// Board centring and the two hit tests.
#include "board/geometry.h"

namespace tavuri {

void BoardGeometry::SetMargeHaute(GameMode mode, std::int32_t pictureWidth,
                                  std::int32_t pictureHeight) {
    // The origins are zeroed first because CoordX and CoordY add them in.
    BoardOriginX = 0;
    BoardOriginY = 0;
    if (mode == GameMode::Clicks || mode == GameMode::Slider || mode == GameMode::Hashira) return;
    const std::int32_t a = CoordX(1, 1), b = CoordX(33, 1);
    const std::int32_t c = CoordY(1, 1), d = CoordY(20, 1);
    // This centres the span from column 1 to column 33. With TileWidth 40 and width 800: a = 6, b
    // = 646, BoardOriginX = (800 + 6 - 646) / 2 - 6 + 6 = 80.
    BoardOriginX = (pictureWidth + a - b) / 2 - a + 6;
    BoardOriginY = (pictureHeight + c - d) / 2 - c + 10;
}

int WhatTileThere(const Board& board, const BoardGeometry& g, std::int32_t x, std::int32_t y) {
    int result = 0;
    // Later cells in painting order are drawn over earlier ones, so the last hit is the tile on
    // top.
    ForEachCellInPaintingOrder([&](int c, int r, int l) {
        const int v = board.Cell(c, r, l);
        if (v == 0) return;
        const std::int32_t left = g.CoordX(c - 1, l - 1) - g.BoardOriginX - 6;
        const std::int32_t top = g.CoordY(r - 1, l - 1) - g.BoardOriginY;
        if (left <= x && x < left + g.TileWidth + 6 && top <= y && y < top + g.TileHeight + 6)
            result = v;
    });
    return result;
}

AddPlace WhatAdd(const Board& board, const BoardGeometry& g, std::int32_t x, std::int32_t y) {
    AddPlace result;
    ForEachCellInPaintingOrder([&](int c, int r, int l) {
        // Carried means level 1 or any occupied cell in the 3x3 block below; the place itself is
        // not checked.
        bool carried = l == 1;
        for (int dc = -1; dc <= 1 && !carried; ++dc)
            for (int dr = -1; dr <= 1 && !carried; ++dr)
                carried = board.Cell(c + dc, r + dr, l - 1) != 0;
        if (!carried) return;
        const std::int32_t left = g.CoordX(c - 1, l - 1) - g.BoardOriginX - 6;
        const std::int32_t top = g.CoordY(r - 1, l - 1) - g.BoardOriginY;
        if (left <= x && x < left + 30 && top <= y && y < top + 35) result = {c, r, l};
    });
    return result;
}

} // namespace tavuri
