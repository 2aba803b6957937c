// The small interface every game offers the controller, which routes by GameMode. Every
// operation does nothing by default, so a game overrides only what it has.
#pragma once

#include <cstdint>
#include <optional>

namespace tavuri {

struct SavedGame;

// The command, button or picture that started something, where variants differ.
enum class Sender : std::uint8_t {
    None, // toolbar "New", "New Game", "Play Same Game Again", a launch from the hall of fame
    SolitaireRandom,
    SolitaireSpecific,
    TwoPlayers,
    RiversEasy,
    RiversHard,
    MemoryEasy,
    MemoryHard,
    ClicksEasy,
    ClicksNormal,
    ClicksHard,
    SliderEasy,
    SliderHard,
    Hashira,
    WelcomePicture1, // the six welcome pictures, Solitaire to Hashira
    WelcomePicture2,
    WelcomePicture3,
    WelcomePicture4,
    WelcomePicture5,
    WelcomePicture6,
};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

class Game {
public:
    virtual ~Game() = default;

    // The game's starter ("New game" passes its sender on).
    virtual void Start(Sender) {}
    // A mouse button released over the game picture, at a board-relative point.
    virtual void Click(std::int32_t, std::int32_t, MouseButton) {}
    // The pointer moved over a game picture of the game's own.
    virtual void Hover(std::int32_t, std::int32_t) {}
    // Extra work on each 50 ms clock tick while the game is on show.
    virtual void Tick() {}
    // Work on every clock tick whatever the mode, before the clock's own work; the running
    // game's state is cleared by each new game, so a game not running finds nothing to do.
    virtual void TickInAnyMode() {}
    // One step of the 12 ms timer while the game runs.
    virtual void Step() {}
    // Recounts the free tiles and the moves left (IsItFree).
    virtual void CountMoves() {}
    // One step of undo; false when the game has none.
    virtual bool GoBack() { return false; }
    // Back's own branch, tried before the shared one: true when it took the command.
    virtual bool BackFirst() { return false; }
    // Whether Back can undo now, for a game whose Back is enabled only then.
    virtual bool BackAvailable() const { return false; }
    // Whether a board without tiles ends the game (a board of lines can empty and go on).
    virtual bool ClearedBoardEnds() const { return true; }
    virtual void Hint() {}
    // A pair that keeps the game winnable, when the solver knows one.
    virtual void WinningHint() {}
    virtual void Shuffle() {}
    // Whether the selection is part of the game's state (tiles turned up), which the Redraw
    // command must keep rather than forget as a mere mark.
    virtual bool SelectionIsState() const { return false; }
    // For a game on a board of its own: whether a board-relative point lies on a piece (the
    // pointer's look). Nothing for the games on the stacked board.
    virtual std::optional<bool> PieceUnder(std::int32_t, std::int32_t) const {
        return std::nullopt;
    }
    // Takes a matched pair off the board once the window has shown its animation.
    virtual void FinishRemoval() {}
    // Saved games: fills in the running game; false for a game that cannot be saved.
    virtual bool SaveTo(SavedGame&) const { return false; }
    // Replaces the running game by a saved one of this game's kind, checked whole before.
    virtual void LoadFrom(const SavedGame&) {}
};

} // namespace tavuri
