// Slider: tiles slide along free paths on a 9 x 9 board, lines of five or more vanish and
// score, and a move without a line brings three new tiles. The game ends on a full board.
#pragma once

#include <array>
#include <cstdint>

#include "core/game.h"
#include "games/slider/slider_board.h"

namespace tavuri {

class TTavuri;

// The picture indexes (0..6) of the three tiles the next move without a line brings; a tile of
// picture index i has the value i + 1.
using SliderNextTiles = std::array<std::uint8_t, 3>;

// The position before the last move, for a one-level Back.
struct SliderUndo {
    SliderBoard Board;
    std::int32_t Score = 0;
    SliderNextTiles NextTiles{};
};

class Slider final : public Game {
public:
    explicit Slider(TTavuri& host) : Host(host) {}

    // Sliders: "Slider (Easy)", "Slider (Hard)", the welcome picture and buttons, New game.
    void Start(Sender sender) override;
    // SliderUp: a button released over the Slider box at (px, py).
    void Click(std::int32_t px, std::int32_t py, MouseButton button) override;
    // SliderMove: the pointer moved over the Slider box.
    void Hover(std::int32_t px, std::int32_t py) override;
    // Recounts the tiles on the board into TilesLeft.
    void CountMoves() override;
    bool BackFirst() override;
    bool BackAvailable() const override { return UndoAvailable; }
    bool ClearedBoardEnds() const override { return false; }
    // A saved game: a new game by the starter, then the saved board, score and next tiles.
    bool SaveTo(SavedGame& game) const override;
    void LoadFrom(const SavedGame& game) override;

    // Whether the pointer at (px, py) shows the hand: over a cell while a tile is selected,
    // or over a tile.
    bool HandCursorAt(std::int32_t px, std::int32_t py) const;

    const SliderBoard& Board() const { return Cells; }
    const SliderNextTiles& NextTiles() const { return Next; }
    SliderCell Selection() const { return Selected; }
    SliderCell HoverCell() const { return Hovered; }
    std::int32_t Score() const;
    const SliderUndo& UndoPosition() const { return Undo; }

    // A position set from outside (a saved game, tests): the selection and Back are cleared.
    void SetPosition(const SliderBoard& board, const SliderNextTiles& next, std::int32_t score);

private:
    // A move of the selected tile to an empty cell; true when it filled the board and ended
    // the game.
    bool TryMove(SliderCell target);
    // Removes the lines, scores them and repaints; true when something went.
    bool TakeLines();
    void DrawNextTiles();
    std::uint8_t DrawTileValue();
    void PlaceAtRandom(std::uint8_t value);
    void SetScore(std::int32_t score);
    void Repaint();

    TTavuri& Host;
    SliderBoard Cells;
    SliderNextTiles Next{};
    SliderCell Selected;
    SliderCell Hovered;
    SliderUndo Undo;
    bool UndoAvailable = false;
};

} // namespace tavuri
