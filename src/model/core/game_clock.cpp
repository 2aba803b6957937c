// The game clock and the two players' clocks.
#include "core/game_clock.h"

#include <cstdio>

namespace tavuri {
namespace {

// Unsigned subtraction wraps, so a span across the 32-bit tick wrap still comes out right: from
// 4294967000 to 296 gives 592 ms.
std::int32_t Since(std::uint32_t from, std::uint32_t now) {
    return static_cast<std::int32_t>(now - from);
}

} // namespace

std::string FormatMinutesSeconds(std::int32_t seconds) {
    // A negative count shows as "00:00"; otherwise 125 seconds gives "02:05".
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60),
                  static_cast<int>(seconds % 60));
    return text;
}

// Resetting the whole struct also clears the private freeze depth, so a game started while frozen
// begins unfrozen.
void GameClock::Start(std::uint32_t now) {
    *this = GameClock{};
    StartTick = now;
    TurnStart1 = now;
    TurnStart2 = now;
}

void GameClock::Restart(std::uint32_t now) {
    ElapsedSeconds = 0;
    PenaltySeconds = 0;
    PausedElapsed = 0;
    PausedTurn1 = 0;
    PausedTurn2 = 0;
    StartTick = now;
}

void GameClock::Freeze(std::uint32_t now, bool twoPlayer) {
    // Only the outermost Freeze records the kept times; nested calls only raise the depth. A
    // two-player freeze keeps the running turns and leaves StartTick alone.
    if (FreezeDepth++ > 0) return;
    FrozenTwoPlayer = twoPlayer;
    if (twoPlayer) {
        PausedTurn1 = Since(TurnStart1, now);
        PausedTurn2 = Since(TurnStart2, now);
    } else {
        PausedElapsed = Since(StartTick, now);
    }
}

void GameClock::Resume(std::uint32_t now) {
    // A Resume without a Freeze does nothing, and only the last one moves the starts back by the
    // kept time: kept 3000 ms, now 10000, start becomes 7000.
    if (FreezeDepth == 0 || --FreezeDepth > 0) return;
    if (FrozenTwoPlayer) {
        TurnStart1 = now - static_cast<std::uint32_t>(PausedTurn1);
        TurnStart2 = now - static_cast<std::uint32_t>(PausedTurn2);
    } else {
        StartTick = now - static_cast<std::uint32_t>(PausedElapsed);
    }
}

void GameClock::PassTurn(std::uint32_t now) {
    if (!PlayerTwoToMove) {
        PlayerTwoToMove = true;
        // The turn that ends is added to its player's finished time, and the other player's turn
        // starts at now.
        PlayerTime1 += Since(TurnStart1, now);
        TurnStart2 = now;
    } else {
        PlayerTwoToMove = false;
        PlayerTime2 += Since(TurnStart2, now);
        TurnStart1 = now;
    }
}

std::int32_t GameClock::PlayerTotal(int player, std::uint32_t now) const {
    // Only the mover has a running turn; while a two-player freeze lasts, its kept length is used
    // instead of the live span, so the total stops growing.
    const bool moving = (player == 2) == PlayerTwoToMove;
    std::int32_t total = player == 2 ? PlayerTime2 : PlayerTime1;
    if (moving) {
        if (Frozen() && FrozenTwoPlayer)
            total += player == 2 ? PausedTurn2 : PausedTurn1;
        else
            total += Since(player == 2 ? TurnStart2 : TurnStart1, now);
    }
    return total;
}

} // namespace tavuri
