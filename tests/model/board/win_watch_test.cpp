// "Tell me when the game can no longer be won" and "Winning hint" through the controller: the
// search runs on its own thread, play never waits for it, and its answers reach the player.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <semaphore>

#include "board/free_rule.h"
#include "board/solitaire.h"
#include "board/tile_set.h"
#include "core/texts.h"
#include "solver/solver.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

class WinWatchTest : public test::ControllerTest {
protected:
    WinWatch& Watch() { return Tavuri.GameAs<Solitaire>(GameMode::Solitaire)->Winning(); }

    void Play(int a, int b) {
        ClickTile(a);
        ClickTile(b);
        Tick();
    }
    // Hands the position over and lets the answer come back.
    void Settle() {
        Tick();
        Watch().Settle();
    }
    const std::string& Status() const { return Tavuri.Status().StatusMessage(); }

    // Group 0 with tile 3 on tile 1, tiles 2 and 4 loose; group 1 loose in a row below. Pairing
    // 2 with 4 leaves 1 under 3, which can never be free beside it.
    void StartTrap() {
        StartOn({{1, 0, 0}});
        PlaceTiles({{1, {5, 5, 1}},
                    {3, {5, 5, 2}},
                    {2, {9, 5, 1}},
                    {4, {13, 5, 1}},
                    {5, {5, 9, 1}},
                    {6, {9, 9, 1}},
                    {7, {13, 9, 1}},
                    {8, {17, 9, 1}}});
    }
};

TEST_F(WinWatchTest, WholeGameWithTheOptionOnNeverWaitsForTheSearch) {
    Tavuri.Settings().TellWhenLost = true;
    Tavuri.Settings().Winnable = true;
    StartSpecific(1, 7);
    const SolveResult plan = Solve(Tavuri.TheBoard(), false);
    ASSERT_EQ(plan.Answer, Verdict::Winnable);

    // The search ignores stop requests and waits for the gate, which opens only after the
    // last move: a move or a tick that waited for it would never return.
    std::latch gate(1);
    std::binary_semaphore entered(0);
    std::atomic<int> searches{0};
    Watch().UseSolver([&](const Board& b, bool vertical, const SolveLimits& limits) {
        if (searches++ == 0) entered.release();
        gate.wait();
        return Solve(b, vertical, limits);
    });
    Tick();
    entered.acquire();
    for (const SolvePair& p : plan.Pairs)
        Play(p.A, p.B);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 0);
    EXPECT_EQ(searches.load(), 1) << "the worker was held in the first search all along";

    gate.count_down();
    Watch().Settle();
    // Each move replaced the position waiting; only the last one was searched.
    EXPECT_EQ(searches.load(), 2);
}

TEST_F(WinWatchTest, NamesTheMoveThatLostTheGame) {
    Tavuri.Settings().TellWhenLost = true;
    StartTrap();
    Settle();
    EXPECT_NE(Status().rfind(texts::LostByMove, 0), 0u) << "the dealt board can be won";

    Play(2, 4);
    Settle();
    EXPECT_EQ(Status(), "The game can no longer be won: move 1 (Craks 1) lost it. Press Back to "
                        "take it back.");

    Play(5, 6);
    Settle();
    EXPECT_EQ(Status(), "The game can no longer be won: move 1 (Craks 1) lost it. Press Back 2 "
                        "times to go back before it.");

    Tavuri.Back();
    Tavuri.Back();
    Tavuri.ShowStatus("   ");
    Settle();
    EXPECT_EQ(Status(), "   ") << "back where it can be won: nothing to tell";
}

TEST_F(WinWatchTest, DealThatCannotBeWon) {
    Tavuri.Settings().TellWhenLost = true;
    StartOn({{1, 0, 0}});
    PlaceTiles({{1, {5, 5, 1}}, {2, {5, 5, 2}}});
    Settle();
    EXPECT_EQ(Status(), texts::DealCannotBeWon);
}

TEST_F(WinWatchTest, OptionOffSearchesNothing) {
    std::atomic<int> searches{0};
    Watch().UseSolver([&](const Board& b, bool vertical, const SolveLimits& limits) {
        ++searches;
        return Solve(b, vertical, limits);
    });
    StartTrap();
    Play(2, 4);
    Settle();
    EXPECT_EQ(searches.load(), 0);
    EXPECT_NE(Status().rfind(texts::LostByMove, 0), 0u);
}

TEST_F(WinWatchTest, WinningHintLightsAPairThatKeepsTheGameWinnable) {
    StartTrap();
    Tick();
    Tavuri.WinningHint();
    EXPECT_EQ(Status(), texts::LookingForWinningMove);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 0) << "nothing shown yet, nothing charged";
    Watch().Settle();

    const PlayState& play = Tavuri.Play();
    const int a = play.HintTile1, b = play.HintTile2;
    ASSERT_NE(a, 0);
    EXPECT_EQ(play.Clock.PenaltySeconds, 40);
    Board after = Tavuri.TheBoard();
    ASSERT_TRUE(Dispo(after, GameMode::Solitaire, a) && Dispo(after, GameMode::Solitaire, b));
    ASSERT_EQ(MatchGroup(a), MatchGroup(b));
    after.RemoveTile(a);
    after.RemoveTile(b);
    EXPECT_EQ(Solve(after, false).Answer, Verdict::Winnable);

    // Known now: a second hint is shown at once, and charged again.
    Tavuri.WinningHint();
    EXPECT_EQ(play.HintTile1, a);
    EXPECT_EQ(play.Clock.PenaltySeconds, 80);
}

TEST_F(WinWatchTest, WinningHintOnALostGameSaysSoAndCostsNothing) {
    StartTrap();
    Play(2, 4);
    Tavuri.WinningHint();
    Watch().Settle();
    EXPECT_EQ(Status(), texts::NoWinningMove);
    EXPECT_EQ(Tavuri.Play().HintTile1, 0);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 0);
}

// Rivers shares Solitaire's play but not its free rule: the watch must stay out of it, or it
// calls every deal lost by a rule that is not the game's.
TEST_F(WinWatchTest, RiversIsNotWatched) {
    Tavuri.Settings().TellWhenLost = true;
    for (const Sender sender : {Sender::RiversEasy, Sender::RiversHard}) {
        Tavuri.FourRivers(sender);
        ASSERT_EQ(Tavuri.Mode(), GameMode::Rivers);
        const std::string before = Status();
        const std::int32_t penalty = Tavuri.Play().Clock.PenaltySeconds;
        WinWatch& watch = Tavuri.GameAs<Solitaire>(GameMode::Rivers)->Winning();
        Tick();
        watch.Settle();
        EXPECT_EQ(Status(), before) << "no notice";
        Tavuri.WinningHint();
        Tick();
        watch.Settle();
        EXPECT_EQ(Status(), before);
        EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, penalty);
        EXPECT_EQ(Tavuri.Play().HintTile1, 0);
    }
}

} // namespace
} // namespace tavuri
