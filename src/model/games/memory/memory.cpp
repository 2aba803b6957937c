// Memory: dealing the face-down rectangle, turning tiles and judging a turned pair.
#include "games/memory/memory.h"

#include "board/geometry.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "core/texts.h"

namespace tavuri {

void Memory::Start(Sender sender) {
    Host.InitVar();
    Host.PrepareOtherGame();
    SharedVariables& vars = Host.Shared();
    if (sender == Sender::MemoryEasy || sender == Sender::WelcomePicture3)
        vars.ScoreCategory = MemoryEasyCategory;
    else if (sender == Sender::MemoryHard)
        vars.ScoreCategory = MemoryHardCategory;
    Host.Generator().Randomize(Host.TickSource());
    Deal(vars.ScoreCategory == MemoryHardCategory ? MemoryHardShape : MemoryEasyShape);
    Host.Play().Clock.Start(Host.Now());
    Host.ShowStatus(Host.GetMessage(texts::MemoryStarted));
    Host.ShowNewGame(GameMode::Memory);
}

// Each tile draws a column and then a row until it finds an empty place; the order of the
// draws fixes the deal of a seed.
void Memory::Deal(const MemoryBoardShape& shape) {
    Board& board = Host.TheBoard();
    RandomGenerator& random = Host.Generator();
    board.Clear();
    for (int n = 1; n <= shape.Tiles; ++n) {
        TilePosition place;
        do {
            const std::int32_t c = random.Random(shape.Columns);
            const std::int32_t r = random.Random(shape.Rows);
            place = {2 * c + shape.FirstColumn, 2 * r + shape.FirstRow, 1};
        } while (board.Cell(place.Column, place.Row, place.Level) != 0);
        board.PutTile(n, place);
    }
    board.TilesLeft = board.TilesAtStart = shape.Tiles;
}

void Memory::Click(std::int32_t x, std::int32_t y, MouseButton) {
    PlayState& play = Host.Play();
    // The turned pair is on show until the clock judges it.
    if (play.MatchPending > 0) return;
    const int p = WhatTileThere(Host.TheBoard(), Host.Geometry(), x, y);
    if (p == 0 || p == play.Selected1) return;
    if (play.Selected1 == 0) {
        play.Selected1 = static_cast<std::uint8_t>(p);
    } else {
        play.Selected2 = static_cast<std::uint8_t>(p);
        play.MatchPending = MemoryRevealTicks;
    }
    Host.Sound("select");
    Host.RedrawTile(p);
}

// Runs on every tick whatever the mode, so a pair pending when the game is paused is judged
// during the pause.
void Memory::TickInAnyMode() {
    PlayState& play = Host.Play();
    if (play.MatchPending <= 0 || --play.MatchPending > 0) return;
    if (Host.Settings().ShowGirls) Host.Front().ShowPanelHOF();
    const int a = play.Selected1, b = play.Selected2;
    play.Selected1 = play.Selected2 = 0;
    // The Redraw command during a pause may have forgotten the pair: nothing left to judge.
    if (a == 0 || b == 0) return;
    if (MatchGroup(a) != MatchGroup(b)) {
        // Both turn face down again.
        Host.FullRedraw();
        play.Clock.PenaltySeconds += MemoryMissPenalty;
        return;
    }
    Board& board = Host.TheBoard();
    const int k = board.TilesAtStart - board.TilesLeft;
    play.History.Write(k, a, board.Place(a));
    play.History.Write(k + 1, b, board.Place(b));
    RemoveTurnedTile(a);
    RemoveTurnedTile(b);
    board.TilesLeft -= 2;
    Host.Sound("done");
}

void Memory::RemoveTurnedTile(int tile) {
    Board& board = Host.TheBoard();
    const TilePosition place = board.Place(tile);
    board.RemoveTile(tile);
    // While paused the board is hidden; it is drawn whole when the game goes on.
    if (Host.Mode() == GameMode::Memory) Host.Front().RedrawTile(tile, place);
}

} // namespace tavuri
