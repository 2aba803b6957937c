// What a change of GameMode switches: panels, the 12 ms timer and the commands, as data that
// the window applies.
#pragma once

#include "core/game_mode.h"

namespace tavuri {

struct ModeEffects {
    GameMode Mode = GameMode::Starting;
    bool WelcomeVisible = false;
    // Sticky once a game was played: "Play Same Game Again" shown and default, titles hidden.
    bool PlaySameGameAgain = false;
    bool HashiraPanels = false; // Hashira's box and side panel
    bool SliderPanels = false;  // Slider's box, next tiles and score panel
    bool TimerColumns = false;
    bool ArrowKeysToGame = false; // the arrow keys reach the game before any control
    bool Back = false;            // toolbar, Play menu and pop-up
    bool Hint = false;
    bool Pause = false;
    bool Shuffle = false;
    bool Restart = false; // menu and pop-up
    bool Stop = false;    // menu and pop-up
    bool SaveGame = false;
    bool PopupMenu = false;
    // The pause items read "Continue" and the toolbar button "Play" while a pause lasts.
    bool PauseShowsContinue = false;
    // "Animate Cool Cursor when clicking" and "Cool Mouse": start the hand animation again.
    bool RestartCursorAnimation = false;

    friend bool operator==(const ModeEffects&, const ModeEffects&) = default;
};

struct ModeContext {
    bool FirstShow = false;
    bool PlaySameGameAgain = false; // already shown by an earlier game
    bool SliderUndoAvailable = false;
    bool PauseShowsContinue = false;
    bool CoolMouse = false;
    bool AnimateCursor = false;
};

ModeEffects ModeEffectsFor(GameMode mode, const ModeContext& context);

// Modes 1..7 are the games; 1..8 use a board or the editor; 9..12 hide the board.
constexpr bool IsGame(GameMode m) {
    return m >= GameMode::Solitaire && m <= GameMode::Hashira;
}
constexpr bool UsesBoard(GameMode m) {
    return m >= GameMode::Solitaire && m <= GameMode::LayoutEditor;
}
// The games that can be saved: Solitaire, Rivers and Slider.
constexpr bool CanSaveIn(GameMode m) {
    return m == GameMode::Solitaire || m == GameMode::Rivers || m == GameMode::Slider;
}

} // namespace tavuri
