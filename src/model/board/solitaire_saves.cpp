// Solitaire's saved games: the stacked board, the clock and the undo history written out, and
// read back over a fresh deal of the saved layout.
#include "board/solitaire.h"
#include "core/tavuri.h"
#include "persistence/saved_game.h"

namespace tavuri {

void Solitaire::SaveBoardTo(SavedGame& game) const {
    const Board& board = Host.TheBoard();
    const PlayState& play = Host.Play();
    SavedBoard& saved = game.Board;
    saved.TilesLeft = board.TilesLeft;
    saved.TilesAtStart = board.TilesAtStart;
    saved.ElapsedSeconds = play.Clock.ElapsedSeconds;
    saved.PenaltySeconds = play.Clock.PenaltySeconds;
    for (int level = 1; level <= BoardLevels; ++level)
        for (int column = 1; column <= BoardColumns; ++column)
            for (int row = 1; row <= BoardRows; ++row)
                saved.Cells[static_cast<size_t>(SavedBoard::Index(column, row, level))] =
                    board.Cell(column, row, level);
    // One record more than the tiles removed: the slot the next removal fills comes along.
    saved.History.clear();
    if (board.TilesLeft < board.TilesAtStart)
        for (int k = 0; k <= board.TilesAtStart - board.TilesLeft; ++k)
            saved.History.push_back(play.History.At(k));
}

void Solitaire::RestoreBoard(const SavedGame& game) {
    const SavedBoard& saved = game.Board;
    Board& board = Host.TheBoard();
    board.Clear();
    for (int level = 1; level <= BoardLevels; ++level)
        for (int column = 1; column <= BoardColumns; ++column)
            for (int row = 1; row <= BoardRows; ++row)
                if (const int n = saved.Cell(column, row, level); n != 0)
                    board.PutTile(n, {column, row, level});
    board.TilesAtStart = saved.TilesAtStart;
    board.TilesLeft = saved.TilesLeft;

    PlayState& play = Host.Play();
    for (size_t k = 0; k < saved.History.size(); ++k)
        play.History.Write(static_cast<int>(k), saved.History[k].Tile, saved.History[k].Place);
    play.ClearSelectionAndHint();
    play.HintIndex = 0;
    // The clock goes on from the saved time.
    const std::uint32_t now = Host.Now();
    play.Clock.Start(now);
    play.Clock.StartTick = now - static_cast<std::uint32_t>(saved.ElapsedSeconds) * 1000u;
    play.Clock.ElapsedSeconds = saved.ElapsedSeconds;
    play.Clock.PenaltySeconds = saved.PenaltySeconds;
    CountMoves();
}

bool Solitaire::SaveTo(SavedGame& game) const {
    game.Kind = SavedKind::Solitaire;
    game.LayoutPath = SavedLayoutLine(Host.Shared().CurrentLayoutPath);
    SaveBoardTo(game);
    return true;
}

void Solitaire::LoadFrom(const SavedGame& game) {
    Host.BeginGame();
    RestoreBoard(game);
}

} // namespace tavuri
