// Solitaire play: the click path, removing pairs, undo, hint and shuffle.
#include "board/solitaire.h"

#include <algorithm>

#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/move_history.h"
#include "board/shuffle.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "core/texts.h"

namespace tavuri {
namespace {

// Columns 1 to 16 slide left by their own column number, so column 5 gives Direction -1 and Steps
// 5. A column c from 17 up to BoardColumns - 1 slides right by BoardColumns - c steps. Any other
// column leaves Direction and Steps at the TileSlide defaults.
TileSlide PlanSlide(int tile, TilePosition from) {
    TileSlide s;
    s.Tile = tile;
    s.From = from;
    if (from.Column >= 1 && from.Column <= 16) {
        s.Direction = -1;
        s.Steps = from.Column;
    } else if (from.Column >= 17 && from.Column < BoardColumns) {
        s.Direction = +1;
        s.Steps = BoardColumns - from.Column;
    }
    return s;
}

} // namespace

// The slide lasts as long as the longer of the two tile slides, so slides of 5 and 13 steps give
// Steps 13.
RemovalAnimation PlanRemovalAnimation(int tileA, TilePosition placeA, int tileB,
                                      TilePosition placeB) {
    RemovalAnimation a;
    a.Tiles = {PlanSlide(tileA, placeA), PlanSlide(tileB, placeB)};
    a.Steps = std::max(a.Tiles[0].Steps, a.Tiles[1].Steps);
    return a;
}

// Uses the vertical free rule when the Vertical option is on, otherwise the standard one, both
// under the current mode.
bool Solitaire::IsFree(int n) const {
    const Board& board = Host.TheBoard();
    return Host.Settings().Vertical ? Dispo_Vertical(board, Host.Mode(), n)
                                    : Dispo(board, Host.Mode(), n);
}

void Solitaire::Click(std::int32_t x, std::int32_t y, MouseButton) {
    ChoisitPai(x, y);
}

// The first free tile clicked fills Selected1 and a later one fills Selected2. Clicking a tile
// that is not free puts back the earlier selection and plays "noway". Once both selections are
// set, tiles of the same group are removed; otherwise the tile picked second is kept as the only
// selection.
void Solitaire::ChoisitPai(std::int32_t x, std::int32_t y) {
    PlayState& play = Host.Play();
    const int p = TileAt(x, y);
    if (p != 0) {
        if (play.Selected1 == 0) {
            // The selection is set before the free check and undone if the check fails. Tile
            // numbers run up to 144, so they fit the byte.
            play.Selected1 = static_cast<std::uint8_t>(p);
            if (IsFree(p)) {
                SonOK(p);
            } else {
                play.Selected1 = 0;
                Host.Sound("noway");
            }
        } else {
            const std::uint8_t old = play.Selected2;
            play.Selected2 = static_cast<std::uint8_t>(p);
            if (IsFree(p)) {
                TestStile2();
            } else {
                play.Selected2 = old;
                Host.Sound("noway");
            }
        }
    }
    // Also reached after a click on no tile, or after TestStile2 cancelled the selection by
    // clearing both slots; in those cases nothing more happens.
    if (play.Selected1 == 0 || play.Selected2 == 0) return;
    // Groups hold four consecutive numbers, so tiles 5 and 8 match (both are group 1) but 4 and 5
    // do not.
    if (MatchGroup(play.Selected1) == MatchGroup(play.Selected2)) {
        RemovePair();
        return;
    }
    // No match: the tile picked second becomes the selection.
    const int old = play.Selected1;
    play.Selected1 = play.Selected2;
    play.Selected2 = 0;
    Host.RedrawTile(old);
    Host.Sound("select");
}

int Solitaire::TileAt(std::int32_t x, std::int32_t y) const {
    return WhatTileThere(Host.TheBoard(), Host.Geometry(), x, y);
}

// Runs after Selected2 was set to a free tile. Clicking the Selected1 tile again clears both
// selections; any other tile is only redrawn as selected.
void Solitaire::TestStile2() {
    PlayState& play = Host.Play();
    if (play.Selected1 == play.Selected2) {
        // The selected tile was clicked again: the selection is cancelled.
        const int tile = play.Selected1;
        play.Selected1 = play.Selected2 = 0;
        Host.RedrawTile(tile);
        Host.Sound("select");
        return;
    }
    Host.RedrawTile(play.Selected2);
}

void Solitaire::SonOK(int n) {
    Host.Sound("select");
    if (n > 0) Host.RedrawTile(n);
}

// History records are indexed by the number of tiles removed so far. With 144 tiles at start and
// 140 left, k = 4, so this pair fills records 4 and 5.
void Solitaire::RemovePair() {
    Host.Sound("done");
    Board& board = Host.TheBoard();
    PlayState& play = Host.Play();
    const int a = play.Selected1, b = play.Selected2;
    const int k = board.TilesAtStart - board.TilesLeft;
    play.History.Write(k, a, board.Place(a));
    play.History.Write(k + 1, b, board.Place(b));
    play.Selected1 = play.Selected2 = 0;

    // The board keeps the pair until its slide has been shown; the window may end the
    // animation from inside AnimateRemoval, so nothing may follow that call.
    play.PendingRemoval = PlanRemovalAnimation(a, board.Place(a), b, board.Place(b));
    if (Host.Settings().AnimateTiles)
        Host.Front().AnimateRemoval(*play.PendingRemoval);
    else
        FinishRemoval();
}

// Returns at once when no removal is pending, so a repeated call changes nothing. The plan is
// copied and reset before the board changes, so PairRemoved runs with no removal pending. A tile
// that is already off the board is skipped, but TilesLeft still drops by two.
void Solitaire::FinishRemoval() {
    PlayState& play = Host.Play();
    if (!play.PendingRemoval) return;
    const RemovalAnimation removal = *play.PendingRemoval;
    play.PendingRemoval.reset();
    Board& board = Host.TheBoard();
    for (const TileSlide& slide : removal.Tiles) {
        const TilePosition place = board.Place(slide.Tile);
        if (!place.OnBoard()) continue;
        // The cell is emptied before the tile's old place is redrawn, and the tile's own place is
        // reset only after that redraw.
        board.SetCell(place.Column, place.Row, place.Level, 0);
        Host.Front().RedrawTile(slide.Tile, place);
        board.SetPlace(slide.Tile, TilePosition{});
    }
    board.TilesLeft -= 2;
    if (Host.Settings().ShowGirls) Host.Front().ShowPanelHOF();
    PairRemoved();
}

// IsItFree recounts the board's free tiles and moves. Hint and Shuffle read FreeCount, FreeList
// and MovesLeft right after calling this.
void Solitaire::CountMoves() {
    IsItFree(Host.TheBoard(), Host.Mode(), Host.Settings().Vertical);
}

// The selection and hint are cleared only when BackHistory undid something. The board is redrawn
// either way, and the call always reports true.
bool Solitaire::GoBack() {
    if (BackHistory(Host.TheBoard(), Host.Play().History)) Host.Play().ClearSelectionAndHint();
    Host.FullRedraw();
    if (Host.Settings().ShowGirls) Host.Front().ShowPanelHOF();
    return true;
}

// Each call lights the next move in turn, because HintIndex cycles through 1..MovesLeft. With 3
// moves, successive calls give 1, 2, 3, 1. A negative index starts again at 1. Every hint shown
// adds 40 penalty seconds.
void Solitaire::Hint() {
    Board& board = Host.TheBoard();
    PlayState& play = Host.Play();
    // This check uses the stored count. The count is checked again after CountMoves refreshes it.
    if (board.MovesLeft == 0) return;
    play.HintTile1 = play.HintTile2 = 0;
    CountMoves();
    if (board.FreeCount <= 1 || board.MovesLeft == 0) return;
    play.HintIndex = std::max(play.HintIndex, 0) % board.MovesLeft + 1;
    // Count the possible moves exactly as the move count does.
    int count = 0;
    // FreeList is read from index 1 to FreeCount, and neighbouring entries are compared. The loop
    // stops one short so that k + 1 stays inside the list.
    for (int k = 1; k < board.FreeCount; ++k) {
        if (MatchGroup(board.FreeList[k]) != MatchGroup(board.FreeList[k + 1])) continue;
        if (++count != play.HintIndex) continue;
        play.HintTile1 = board.FreeList[k];
        play.HintTile2 = board.FreeList[k + 1];
        play.Clock.PenaltySeconds += 40;
        Host.FullRedraw();
        return;
    }
}

// Watch.Shuffled runs before the moves are counted, so the win watch looks back no further than
// this new arrangement. The penalty follows the moves left: 6 moves cost 60 seconds in Solitaire
// and nothing in the two-player game.
void Solitaire::Shuffle() {
    Host.Play().ClearSelectionAndHint();
    if (ShuffleTiles()) {
        Watch.Shuffled();
        Board& board = Host.TheBoard();
        CountMoves();
        const std::int32_t moves = board.MovesLeft;
        // Two or more moves give the message with the count. One move and no move each have their
        // own text.
        if (moves >= 2)
            Host.ShowStatus(Host.GetMessage(texts::TilesShuffled) + " " + std::to_string(moves) +
                            " " + Host.GetMessage(texts::NewMovesFound));
        else
            Host.ShowStatus(Host.GetMessage(moves == 1 ? texts::OneNewMove : texts::NoMovesFound));
        Host.Play().Clock.PenaltySeconds += ShufflePenalty(moves);
    } else {
        // Nothing moved, so nothing is charged and the generator is not drawn from again.
        Host.ShowStatus(Host.GetMessage(texts::ShuffleGaveUp));
        Host.Front().ShowMessage(Host.GetMessage(texts::ShuffleGaveUp));
    }
    Host.Front().ShowPanelHOF();
    Host.FullRedraw();
}

// Without Shuffable, random swaps run and the result is always success. The callback recounts the
// moves after each pass, so PlainShuffle stops once a move exists. With Shuffable, only GaveUp
// counts as failure, so TooFewFreePlaces still returns true.
bool Solitaire::ShuffleTiles() {
    Board& board = Host.TheBoard();
    if (!Host.Settings().Shuffable) {
        PlainShuffle(board, Host.Generator(), false, [this, &board] {
            CountMoves();
            return board.MovesLeft;
        });
        return true;
    }
    ShuffleHooks hooks;
    if (Host.Settings().Animate) {
        // The full redraw on emptying is hooked only when RandomSeed1 is off. Each placed pair is
        // redrawn tile by tile.
        if (!Host.Settings().RandomSeed1) hooks.Emptied = [this] { Host.FullRedraw(); };
        hooks.PairPlaced = [this](int e, int f) {
            Host.RedrawTile(e);
            Host.RedrawTile(f);
        };
    }
    // A board whose places cannot be played empty within the limit keeps its tiles.
    return ShuffleBoard(board, Host.Generator(), Host.TickSource(), hooks) !=
           ShuffleOutcome::GaveUp;
}

void TwoPlayerSolitaire::PairRemoved() {
    Host.Play().Clock.PassTurn(Host.Now());
}

// Player totals are in milliseconds and are shown in whole seconds, so 125400 ms becomes 125.
// MoverLabelShown is true for the part of each second past 500 ms, so the label blinks once a
// second.
void TwoPlayerSolitaire::Tick() {
    if (!Host.Settings().ShowHallFame) return;
    const std::uint32_t now = Host.Now();
    const GameClock& clock = Host.Play().Clock;
    PlayerTimes times;
    times.Time1 = FormatMinutesSeconds(clock.PlayerTotal(1, now) / 1000);
    times.Time2 = FormatMinutesSeconds(clock.PlayerTotal(2, now) / 1000);
    times.PlayerTwoToMove = clock.PlayerTwoToMove;
    times.MoverLabelShown = now % 1000 > 500;
    Host.Front().ShowPlayerTimes(times);
}

} // namespace tavuri
