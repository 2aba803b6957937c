// Where the Clicks board sits in the game picture: a 640 x 448 area centred in it, cells 32
// pixels apart, and the hit test that turns a point into a cell.
#pragma once

#include <cstdint>
#include <optional>

#include "games/clicks/clicks_board.h"

namespace tavuri {

inline constexpr std::int32_t ClicksAreaWidth = 640, ClicksAreaHeight = 448;
inline constexpr std::int32_t ClicksCellSize = 32;

struct ClicksCell {
    int Column = 0, Row = 0;
    friend bool operator==(const ClicksCell&, const ClicksCell&) = default;
};

// The area's top-left corner (L, T) in a game picture of this size (division truncates).
struct ClicksArea {
    std::int32_t Left = 0, Top = 0;

    static ClicksArea In(std::int32_t pictureWidth, std::int32_t pictureHeight) {
        return {(pictureWidth - ClicksAreaWidth) / 2, (pictureHeight - ClicksAreaHeight) / 2};
    }
    // The top-left corner of the piece picture of cell (c, r); its 6-pixel 3-D edge lies left
    // of and below the cell, so neighbours overlap by it.
    std::int32_t PictureX(int c) const { return Left + ClicksCellSize * c + 26; }
    std::int32_t PictureY(int r) const { return Top + ClicksCellSize * r + 32; }

    // The cell a point answers to: cell (c, r) covers x in [L + 32c + 32, L + 32c + 64) and y
    // likewise, so the edges belong to no cell of their own.
    std::optional<ClicksCell> CellAt(std::int32_t x, std::int32_t y) const {
        const int c = (x - Left) / ClicksCellSize - 1;
        const int r = (y - Top) / ClicksCellSize - 1;
        if (!ClicksBoard::Inside(c, r)) return std::nullopt;
        return ClicksCell{c, r};
    }
};

} // namespace tavuri
