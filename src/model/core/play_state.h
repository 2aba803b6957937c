// The state of the running game that the controller keeps for every game on the stacked
// board: selection, hint, end-of-game flags, the undo history and the clock.
#pragma once

#include <cstdint>
#include <optional>

#include "board/move_history.h"
#include "core/frontend.h"
#include "core/game_clock.h"

namespace tavuri {

struct PlayState {
    // The selected tile, and the second pick only while a click is judged (0 = none).
    std::uint8_t Selected1 = 0;
    std::uint8_t Selected2 = 0;
    // The pair the last hint lit, and which possible move it was (1-based).
    std::int32_t HintTile1 = 0;
    std::int32_t HintTile2 = 0;
    std::int32_t HintIndex = 0;
    // Memory: clock ticks until the two turned tiles are judged, 0 when no pair is pending.
    std::int32_t MatchPending = 0;

    bool GameFinished = false;
    bool GameOverShown = false;
    bool GiveUpAsked = false;

    GameClock Clock;
    // What the hall of fame stores beside the result instead of the penalty (Hashira's level).
    std::optional<std::int32_t> HallDetail;
    MoveHistory History; // never cleared: a new game overwrites it from record 0

    // A matched pair still shown sliding away; the board loses it when the slide ends.
    std::optional<RemovalAnimation> PendingRemoval;

    // InitVar: everything but the history, with the clock started at now.
    void ResetForNewGame(std::uint32_t now) {
        const MoveHistory kept = History;
        *this = PlayState{};
        History = kept;
        Clock.Start(now);
    }
    void ClearSelectionAndHint() {
        Selected1 = Selected2 = 0;
        HintTile1 = HintTile2 = 0;
    }
};

} // namespace tavuri
