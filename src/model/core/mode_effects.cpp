// The table of what each mode enables.
#include "core/mode_effects.h"

#include <initializer_list>

namespace tavuri {

ModeEffects ModeEffectsFor(GameMode mode, const ModeContext& c) {
    using M = GameMode;
    // True when mode is one of the listed modes.
    const auto in = [mode](std::initializer_list<M> modes) {
        for (M m : modes)
            if (m == mode) return true;
        return false;
    };
    ModeEffects e;
    e.Mode = mode;
    // Once the context says it was shown, it stays shown in every later mode.
    e.PlaySameGameAgain = c.PlaySameGameAgain || IsGame(mode);
    // The welcome panel stays hidden on the first show of the Welcome mode.
    e.WelcomeVisible = mode == M::Welcome && !c.FirstShow;
    e.HashiraPanels = mode == M::Hashira;
    e.SliderPanels = mode == M::Slider;
    e.TimerColumns = in({M::Hashira, M::Welcome, M::Paused});
    e.ArrowKeysToGame = mode == M::Hashira;
    // Slider's Back follows its undo state; the other listed games always enable it.
    e.Back = in({M::Solitaire, M::TwoPlayer, M::Rivers, M::Clicks}) ||
             (mode == M::Slider && c.SliderUndoAvailable);
    e.Hint = in({M::Solitaire, M::Rivers});
    e.Pause = IsGame(mode) || mode == M::Paused;
    e.Shuffle = in({M::Solitaire, M::TwoPlayer, M::Rivers});
    e.Restart = in({M::Solitaire, M::Rivers, M::Clicks});
    e.Stop = IsGame(mode);
    e.SaveGame = CanSaveIn(mode);
    e.PopupMenu = mode != M::LayoutEditor;
    e.PauseShowsContinue = c.PauseShowsContinue;
    // The hand animation restarts only when both cursor options are on.
    e.RestartCursorAnimation = c.AnimateCursor && c.CoolMouse;
    return e;
}

} // namespace tavuri
