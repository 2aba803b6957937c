// What the screen shows on top of the board model: marks, pointer, editor ghost and the
// display options that painting reads. The window keeps it; the painter only reads it.
#pragma once

#include <QColor>

#include <cstdint>

#include "core/game_mode.h"

namespace tavuri {

enum class HighlightMode : std::uint8_t {
    None = 0,
    RedRectangle = 1,
    ColoredTile = 2,
    GreenRectangle = 3,
    BlueRectangle = 4,
};

// The pen colour of the pointer rectangle for a rectangle mode (green for the others).
QRgb HighlightPenColor(HighlightMode mode);

// A 0-based (column, row, level) place; the empty value is (-1, -1, -1).
struct GhostPlace {
    int Column = -1;
    int Row = -1;
    int Level = -1;
    bool Empty() const { return Column < 0; }
    friend bool operator==(const GhostPlace&, const GhostPlace&) = default;
};

struct BoardView {
    GameMode Mode = GameMode::Solitaire;

    // Marks: the selected tiles (the turned-up ones in Memory), the hint pair (numbers above
    // 255 match no tile) and the tile under the pointer.
    std::uint8_t Selected1 = 0;
    std::uint8_t Selected2 = 0;
    std::int32_t HintTile1 = 0;
    std::int32_t HintTile2 = 0;
    std::uint8_t HoverTile = 0;
    // Rivers: while a found path is shown, selection and hint marks are not drawn.
    bool PathFound = false;

    HighlightMode Highlight = HighlightMode::GreenRectangle;
    QRgb PenColor = HighlightPenColor(HighlightMode::GreenRectangle);
    bool Invert = false; // "Invert selection"
    bool Shadows = true; // "Enable 3D shadows on Tiles"

    // The layout editor's preview tile.
    GhostPlace GhostTile;

    // The clock's seconds: a board found empty ends the game only once the clock has run,
    // and only in a game that a board without tiles ends.
    std::int32_t ElapsedSeconds = 0;
    bool ClearedBoardEnds = true;
};

} // namespace tavuri
