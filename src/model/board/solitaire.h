// Solitaire on the stacked board: picking free tiles, removing matching pairs, undo, hint and
// shuffle; and the two-player game, in which the players take turns against each other's time.
#pragma once

#include <cstdint>

#include "board/win_watch.h"
#include "core/frontend.h"
#include "core/game.h"

namespace tavuri {

class TTavuri;

// Plans the display-only slide of a removed pair: each tile moves along its row towards the
// nearer side (columns 1..16 to the left, 17..33 to the right).
RemovalAnimation PlanRemovalAnimation(int tileA, TilePosition placeA, int tileB,
                                      TilePosition placeB);

class Solitaire : public Game {
public:
    explicit Solitaire(TTavuri& host) : Host(host), Watch(host) {}

    void Click(std::int32_t x, std::int32_t y, MouseButton button) override;
    void CountMoves() override;
    bool GoBack() override;
    void Hint() override;
    void WinningHint() override { Watch.WinningHint(); }
    void Shuffle() override;
    // Each tick: whether the game can still be won, when the player wants to know.
    void Tick() override { Watch.Tick(); }
    WinWatch& Winning() { return Watch; }

    // Is tile n free under the rule the options choose?
    bool IsFree(int n) const;
    // Takes the pending pair off the board once its slide has been shown.
    void FinishRemoval() override;
    // A saved game: the deal on the layout the controller has just read, then the saved board.
    bool SaveTo(SavedGame& game) const override;
    void LoadFrom(const SavedGame& game) override;

protected:
    // The tile a click at a board-relative point picks, 0 for none.
    virtual int TileAt(std::int32_t x, std::int32_t y) const;
    // Both selections are set and match: the pair leaves the board.
    virtual void RemovePair();

    // Called once a pair has left the board.
    virtual void PairRemoved() {}
    // Seconds a shuffle costs for the moves it leaves.
    virtual std::int32_t ShufflePenalty(std::int32_t moves) const { return 10 * moves; }
    // The stacked board, its clock and its history, to and from a saved game.
    void SaveBoardTo(SavedGame& game) const;
    void RestoreBoard(const SavedGame& game);

    TTavuri& Host;

private:
    WinWatch Watch;

    void ChoisitPai(std::int32_t x, std::int32_t y);
    void TestStile2();
    void SonOK(int n);
    // False when the winnable shuffle gave up and the tiles kept their places.
    bool ShuffleTiles();
};

class TwoPlayerSolitaire final : public Solitaire {
public:
    using Solitaire::Solitaire;

    // Undo and hint are not part of the two-player game, nor are saved games.
    bool GoBack() override { return false; }
    bool SaveTo(SavedGame&) const override { return false; }
    void LoadFrom(const SavedGame&) override {}
    void Hint() override {}
    void WinningHint() override {}
    // Paints the players' strip of the side panel.
    void Tick() override;

protected:
    void PairRemoved() override;
    std::int32_t ShufflePenalty(std::int32_t) const override { return 0; }
};

} // namespace tavuri
