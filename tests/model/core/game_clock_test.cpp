// The game clock: elapsed time, freezing (nested), the two players' clocks and the time text.
#include <gtest/gtest.h>

#include "core/game_clock.h"

namespace tavuri {
namespace {

TEST(GameClock, TimeText) {
    const std::pair<int, const char*> cases[] = {{0, "00:00"},  {10, "00:10"},   {59, "00:59"},
                                                 {60, "01:00"}, {5999, "99:59"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatMinutesSeconds(seconds), text);
}

TEST(GameClock, FreezeKeepsTheTimeAndResumeContinues) {
    GameClock clock;
    clock.Start(1000);
    clock.Freeze(11'000, false); // 10 s played
    clock.Resume(71'000);        // a minute away
    clock.UpdateElapsed(76'000);
    EXPECT_EQ(clock.ElapsedSeconds, 15);
}

TEST(GameClock, NestedFreezesCountNothingBetweenThem) {
    // Paused at 10 s, the focus goes away and comes back, then the pause ends.
    GameClock clock;
    clock.Start(0);
    clock.Freeze(10'000, false);
    clock.Freeze(20'000, false);
    clock.Resume(30'000);
    clock.UpdateElapsed(35'000);
    EXPECT_EQ(clock.PausedElapsed, 10'000);
    clock.Resume(40'000);
    clock.UpdateElapsed(45'000);
    EXPECT_EQ(clock.ElapsedSeconds, 15);
}

TEST(GameClock, SurvivesTheTickCounterWrapping) {
    GameClock clock;
    clock.Start(0xFFFF'F000u); // 4096 ms before the counter wraps
    clock.UpdateElapsed(0x0000'2000u);
    EXPECT_EQ(clock.ElapsedSeconds, 12);
}

TEST(GameClock, TwoPlayersTakeTurns) {
    GameClock clock;
    clock.Start(0);
    clock.PassTurn(3000); // player 1 took 3 s
    EXPECT_TRUE(clock.PlayerTwoToMove);
    EXPECT_EQ(clock.PlayerTotal(1, 5000), 3000);
    EXPECT_EQ(clock.PlayerTotal(2, 5000), 2000) << "the running turn counts for the mover";
    clock.Freeze(6000, true);
    EXPECT_EQ(clock.PlayerTotal(2, 60'000), 3000) << "a frozen turn stands still";
    clock.Resume(60'000);
    clock.PassTurn(62'000);
    EXPECT_EQ(clock.PlayerTime1, 3000);
    EXPECT_EQ(clock.PlayerTime2, 5000);
    EXPECT_FALSE(clock.PlayerTwoToMove);
}

TEST(GameClock, RestartGoesBackToZero) {
    GameClock clock;
    clock.Start(0);
    clock.PenaltySeconds = 40;
    clock.UpdateElapsed(10'000);
    clock.Restart(10'000);
    clock.UpdateElapsed(10'500);
    EXPECT_EQ(clock.TotalSeconds(), 0);
}

} // namespace
} // namespace tavuri
