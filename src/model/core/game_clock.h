// The game clock: whole seconds since the start plus penalty seconds, and the two players'
// clocks of two-player Solitaire. Ticks are a wrapping 32-bit millisecond count.
#pragma once

#include <cstdint>
#include <string>

namespace tavuri {

// Longest time a game may run, penalties included: 99:59.
inline constexpr std::int32_t TimeLimitSeconds = 5999;

// "mm:ss" with two digits each (minutes may pass 99 only for values the clock never reaches).
std::string FormatMinutesSeconds(std::int32_t seconds);

struct GameClock {
    std::uint32_t StartTick = 0;
    std::int32_t ElapsedSeconds = 0; // the score instead in Clicks, Slider and Hashira
    std::int32_t PenaltySeconds = 0;
    std::int32_t PausedElapsed = 0; // ms of game time kept while frozen

    // Two players: ms used in finished turns, the start of each running turn, and the running
    // turns kept while frozen.
    std::uint32_t TurnStart1 = 0, TurnStart2 = 0;
    std::int32_t PlayerTime1 = 0, PlayerTime2 = 0;
    std::int32_t PausedTurn1 = 0, PausedTurn2 = 0;
    bool PlayerTwoToMove = false;

    // Clears everything and starts at now (both players' turns too; player 1 begins).
    void Start(std::uint32_t now);
    // Back to 0:00 without a penalty (Restart).
    void Restart(std::uint32_t now);

    // Freezing nests: a pause interrupted by a focus loss resumes only when both have ended,
    // so the time between them is never counted. Two-player freezes the running turns; the
    // overall start tick then keeps running, so the time limit counts the whole game.
    void Freeze(std::uint32_t now, bool twoPlayer);
    void Resume(std::uint32_t now);
    bool Frozen() const { return FreezeDepth > 0; }

    void UpdateElapsed(std::uint32_t now) {
        ElapsedSeconds = static_cast<std::int32_t>((now - StartTick) / 1000u);
    }
    std::int32_t TotalSeconds() const { return ElapsedSeconds + PenaltySeconds; }

    // Ends the running turn and gives the move to the other player.
    void PassTurn(std::uint32_t now);
    // Milliseconds player 1 or 2 has used: finished turns plus the running one for the mover.
    std::int32_t PlayerTotal(int player, std::uint32_t now) const;

private:
    int FreezeDepth = 0;
    bool FrozenTwoPlayer = false;
};

} // namespace tavuri
