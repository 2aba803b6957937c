// The clock tick and the end of a game: the time limit, the status fields, the no-more-moves
// message, the two-player verdict, the end-of-game window and the hall of fame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/texts.h"
#include "persistence/hall_of_fame.h"
#include "platform/files.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

using test::ControllerTest;

struct LimitCase {
    int WaitMs;
    GameMode Expected;
};

// With 5990 penalty seconds, 9 s of play makes 5999, shown as 99:59 while the game goes on. 10 s
// makes 6000, which stops the game and returns to Welcome.
TEST_F(ControllerTest, TimeLimitCountsPenalties) {
    for (const LimitCase c :
         {LimitCase{9'000, GameMode::Solitaire}, LimitCase{10'000, GameMode::Welcome}}) {
        // Each pass begins a fresh game, so the first case's waited seconds do not carry into the
        // second.
        Tavuri.BeginGame();
        Tavuri.Play().Clock.PenaltySeconds = 5990;
        Wait(c.WaitMs);
        EXPECT_EQ(Tavuri.Mode(), c.Expected) << c.WaitMs;
        if (c.Expected == GameMode::Solitaire) {
            EXPECT_EQ(Front.Fields.Time, "99:59");
        } else {
            // A stop by the time limit shows no game-over window. It leaves the time-is-up status
            // message and resets every status field to its default, empty value.
            EXPECT_TRUE(Front.GameOvers.empty()) << "stopped without a result";
            EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::TimeIsUp);
            EXPECT_EQ(Front.Fields, StatusFields{});
        }
    }
}

// The time and moves-left fields each follow their own option: hiding one blanks it at once, and
// later ticks do not write it back.
TEST_F(ControllerTest, StatusFieldsFollowTheirOptions) {
    Tavuri.BeginGame();
    // 65 000 ms of play shows as 01:05. The dealt board is untouched, so all 144 tiles are left.
    Wait(65'000);
    EXPECT_EQ(Front.Fields.TilesLeft, "144");
    EXPECT_EQ(Front.Fields.Time, "01:05");
    EXPECT_EQ(Front.Fields.MovesLeft, std::to_string(Tavuri.TheBoard().MovesLeft));
    Tavuri.ShowTimeClick();
    EXPECT_EQ(Front.Fields.Time, "") << "blanked at once";
    // After NStatus the moves-left field is empty too, while the time field stays hidden.
    Tavuri.NStatus();
    EXPECT_EQ(Front.Fields.MovesLeft, "");
    // A tick must not refill either hidden field.
    Tick();
    EXPECT_EQ(Front.Fields.Time, "");
    EXPECT_EQ(Front.Fields.MovesLeft, "");
    // A second ShowTimeClick shows the time again, and the next tick writes it.
    Tavuri.ShowTimeClick();
    Tick();
    EXPECT_EQ(Front.Fields.Time, "01:05");
}

// The no-more-moves message is padded with six spaces and slides along the status line tick by
// tick. It stops bouncing only when a move exists again.
TEST_F(ControllerTest, NoMoreMovesSlidesUntilBack) {
    // A lone pair and a tower of two: once the pair is gone, no move is left.
    StartOn({{1, 0, 0}, {1, 0, 8}, {1, 4, 4}, {2, 4, 4}});
    // Tiles 1 and 2 are the free pair. Tiles 5 and 6 sit at the same spot on layers 1 and 2, so
    // they form the tower.
    PlaceTiles({{1, {1, 1, 1}}, {2, {9, 1, 1}}, {5, {5, 5, 1}}, {6, {5, 5, 2}}});
    ClickTile(1);
    ClickTile(2);
    Tick();
    const std::string message = std::string("      ") + texts::NoMoreMoves;
    EXPECT_EQ(Tavuri.Status().StatusMessage(), message);
    EXPECT_TRUE(Tavuri.Status().StatusBounce);
    // Three ticks in, only the last four characters of the padded message are shown.
    Tick(3);
    EXPECT_EQ(Front.StatusText, message.substr(message.size() - 4));
    // The history is cleared so the search below sees only the texts of the next 40 ticks.
    Front.StatusTexts.clear();
    Tick(40);
    EXPECT_NE(std::find(Front.StatusTexts.begin(), Front.StatusTexts.end(), message),
              Front.StatusTexts.end())
        << "it slides back to its start";
    // After coming back to its start, the text has already moved on and is shorter again.
    EXPECT_LT(Front.StatusText.size(), message.size()) << "and on again";

    // Back restores the removed pair, so a move exists once more.
    Tavuri.Back();
    EXPECT_FALSE(Tavuri.Status().StatusBounce);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::StatusCleared);
    Tick(3);
    EXPECT_EQ(Front.StatusText, texts::StatusCleared);
    EXPECT_FALSE(Tavuri.Status().StatusBounce) << "a move exists again";
}

// A board cleared after 0.5 s does not end the game at the tick that sees it empty. The end comes
// once a full second has passed, so the final time reads 00:01.
TEST_F(ControllerTest, ClearingInUnderASecondEndsOnlyWhenASecondHasPassed) {
    StartOn({{1, 0, 0}, {1, 0, 4}});
    Tavuri.ReadHallOfFame();
    Wait(500);
    ClickTile(1);
    ClickTile(2);
    // At this tick only 500 ms have passed: still Solitaire, and the game is not marked finished.
    Tick();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_FALSE(Tavuri.Play().GameFinished);
    // Another 500 ms brings play to 1000 ms, and the end is then handled.
    Wait(500);
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, "Your final time is 00:01");
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

// Stopping a paused game returns to Welcome without any game-over window. The pause control no
// longer offers Continue.
TEST_F(ControllerTest, StopAbandonsTheGame) {
    Tavuri.BeginGame();
    Tavuri.PauseClick();
    // Clearing here makes the counts below cover only what Stop did.
    Front.Clear();
    Tavuri.Stop();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    EXPECT_FALSE(Front.Effects.PauseShowsContinue);
    EXPECT_EQ(Front.Panels, 1);
    EXPECT_TRUE(Front.GameOvers.empty());
}

// --- Two players

struct VerdictCase {
    // Milliseconds each player waits before taking their turn.
    int Player1Ms, Player2Ms;
    // Expected final-time text for the pair of waits.
    const char* Verdict;
};

// Names each parameter case in test output by its two times.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.Player1Ms << " vs " << c.Player2Ms;
}

class TwoPlayerVerdict : public ControllerTest,
                         public ::testing::WithParamInterface<VerdictCase> {};

// Each player waits their own time and then removes one pair. The smaller recorded time wins, and
// equal times give the same-score text.
TEST_P(TwoPlayerVerdict, SmallerTimeWins) {
    // Four tiles of one group, all free: each player removes one pair.
    LayoutMap map = test::MakeLayout({{1, 0, 0}, {1, 0, 4}, {1, 0, 8}, {1, 0, 12}});
    Tavuri.Layout() = map;
    Tavuri.ReadHallOfFame();
    Tavuri.TwoPlayers();
    const VerdictCase& c = GetParam();
    Wait(c.Player1Ms);
    ClickTile(1);
    ClickTile(3); // a refused or mismatched pick would not pass the turn; a pair does
    // Player 1's pair passed the turn, which froze player 1's time at the first wait.
    EXPECT_TRUE(Tavuri.Play().Clock.PlayerTwoToMove);
    Wait(c.Player2Ms);
    // After player 2's wait, the game is still not over, because two tiles remain.
    EXPECT_TRUE(Front.GameOvers.empty());
    ClickTile(2);
    ClickTile(4);
    Tick();
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, c.Verdict);
    EXPECT_EQ(Front.GameOvers[0].FinalTimeShiftLeft, 24);
    EXPECT_FALSE(Front.GameOvers[0].EnterFame);
    EXPECT_TRUE(Front.HallWindows.empty()) << "two players never enter the hall of fame";
    // Each recorded time equals exactly that player's wait, so a player's clock counts only their
    // own turn.
    EXPECT_EQ(Tavuri.Play().Clock.PlayerTime1, c.Player1Ms);
    EXPECT_EQ(Tavuri.Play().Clock.PlayerTime2, c.Player2Ms);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    // Five more ticks must not raise a second window.
    Tick(5);
    EXPECT_EQ(Front.GameOvers.size(), 1u) << "the end is handled once";
}

// Three rows: player 1 faster, player 2 faster, and a tie at 4000 ms each.
INSTANTIATE_TEST_SUITE_P(Table, TwoPlayerVerdict,
                         ::testing::Values(VerdictCase{3'000, 5'000, texts::WinnerPlayer1},
                                           VerdictCase{5'000, 3'000, texts::WinnerPlayer2},
                                           VerdictCase{4'000, 4'000, texts::SameScore}));

// In two-player mode, neither a refused pick nor a pick from another group passes the turn.
TEST_F(ControllerTest, OnlyAPairPassesTheTurn) {
    Tavuri.Layout() = test::MakeLayout({{1, 0, 0}, {1, 0, 2}, {1, 0, 4}, {1, 0, 30}});
    Tavuri.TwoPlayers();
    // Tile 2 at x 3 has tiles on both sides, so it is blocked. Tiles 1, 5 and 9 are free.
    PlaceTiles({{1, {1, 1, 1}}, {2, {3, 1, 1}}, {5, {5, 1, 1}}, {9, {31, 1, 1}}});
    ClickTile(2); // blocked
    ClickTile(1);
    ClickTile(5); // another group
    ClickTile(9);
    EXPECT_FALSE(Tavuri.Play().Clock.PlayerTwoToMove);
    // The blocked tile sounds noway. Each other pick sounds select, with no done, because no pair
    // was removed.
    EXPECT_EQ(Front.Sounds, (std::vector<std::string>{"noway", "select", "select", "select"}));
}

// --- The hall of fame

std::string Record(const std::string& name, int value) {
    // The hall line puts the name left-aligned and cut or padded to eight characters, then the
    // value in four columns, a zero penalty and a fixed date.
    char text[64];
    std::snprintf(text, sizeof text, "%-8.8s %4d    0 01/01/25", name.c_str(), value);
    return text;
}

// One hall-of-fame scenario: the table before the game, the result in seconds and the rank it
// should get.
struct HallCase {
    const char* Name;
    std::vector<int> Entries; // the table before, rank 1 first
    int Result;               // seconds
    int Rank;                 // 0: does not enter
};

void PrintTo(const HallCase& c, std::ostream* os) {
    *os << c.Name;
}

class HallOfFameEntry : public ControllerTest, public ::testing::WithParamInterface<HallCase> {};

// Writes a prepared table for a two-tile layout, wins with a chosen total, and checks whether and
// where the result enters.
TEST_P(HallOfFameEntry, QualifiesAndRanks) {
    const HallCase& c = GetParam();
    const int layout = AddLayout("Two Tiles", test::MakeLayout({{1, 0, 0}, {1, 0, 4}}));
    // The section header is the layout's name without its space.
    std::string file = "[TwoTiles]\r\n";
    for (size_t i = 0; i < c.Entries.size(); ++i)
        file += "Rank" + std::to_string(i + 1) + "=" + Record("Old", c.Entries[i]) + "\r\n";
    Dir.Write("Hallfame.ini", file);
    Tavuri.ReadHallOfFame();
    // The name is longer than eight characters, so only "Winner o" is kept.
    Tavuri.Shared().PlayerName = "Winner of it all";
    Clock.DateText = "2026-03-07"; // the short date of an ISO locale

    Tavuri.LoadLayoutClick(layout);
    Wait(1'000);
    // One second has been played, so a penalty of Result − 1 makes the total exactly Result. For
    // example, 1 + 298 = 299.
    Tavuri.Play().Clock.PenaltySeconds = c.Result - 1;
    ClickTile(1);
    ClickTile(2);
    Tick();

    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime,
              std::string("Your final time is ") + FormatMinutesSeconds(c.Result));
    EXPECT_EQ(Front.GameOvers[0].EnterFame, c.Rank > 0);
    // HallRank gives the rank just entered, or 0 when the result stayed out.
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), c.Rank);
    if (c.Rank > 0) {
        ASSERT_EQ(Front.HallWindows.size(), 1u);
        EXPECT_EQ(Front.HallWindows[0], std::make_pair(layout, true));
        const HallRecord& r = Tavuri.HallOfFame().Records(layout)[c.Rank - 1];
        EXPECT_EQ(r.Name(), "Winner o");
        EXPECT_EQ(r.Value(), c.Result);
        EXPECT_EQ(r.Penalty(), c.Result - 1);
        // The ISO short date is kept with a two-digit year.
        EXPECT_EQ(r.Date(), "26-03-07");
        // Written at once: a crash later in the run keeps it.
        EXPECT_NE(ReadWholeFile(Dir.File("Hallfame.ini")).value_or("").find("Winner o"),
                  std::string::npos);
    } else {
        EXPECT_TRUE(Front.HallWindows.empty());
    }
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    // The mode remembered before a pause is reset as well, not left at Solitaire.
    EXPECT_EQ(Tavuri.Shared().ModeBeforePause, GameMode::Welcome);
}

// A full table where every entry is 300 s.
const std::vector<int> TenAtFiveMinutes(10, 300);
const std::vector<int> Spread = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

// A full table is entered only when the result is strictly below rank ten, and a result ties above
// an equal entry. So 300 against ten 300s stays out, 299 takes rank 1, 500 takes rank 5 and 450
// takes rank 5. With only three entries, 900 takes the first empty rank, 4.
INSTANTIATE_TEST_SUITE_P(
    Table, HallOfFameEntry,
    ::testing::Values(HallCase{"FirstGameOfALayout", {}, 7, 1},
                      HallCase{"EqualToTenFiveMinutes", TenAtFiveMinutes, 300, 0},
                      HallCase{"OneSecondLess", TenAtFiveMinutes, 299, 1},
                      HallCase{"EqualToRankTen", Spread, 1000, 0},
                      HallCase{"TieGoesAbove", Spread, 500, 5}, HallCase{"Between", Spread, 450, 5},
                      HallCase{"HalfFullTable", {100, 200, 300}, 900, 4}));

// With hall tracking off, a win gives no entry, no window and rank 0.
TEST_F(ControllerTest, HallTrackingOffKeepsResultsOut) {
    Tavuri.Settings().EnableHall = false;
    StartOn({{1, 0, 0}, {1, 0, 4}});
    Tavuri.ReadHallOfFame();
    Wait(2'000);
    ClickTile(1);
    ClickTile(2);
    Tick();
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_FALSE(Front.GameOvers[0].EnterFame);
    EXPECT_TRUE(Front.HallWindows.empty());
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), 0);
}

// A Launch answer from the hall window starts the next game for category 1 directly, with no
// Welcome screen in between.
TEST_F(ControllerTest, LaunchFromTheHallWindowStartsTheNextGame) {
    const int layout = AddLayout("Pair", test::MakeLayout({{1, 0, 0}, {1, 0, 4}}));
    Tavuri.ReadHallOfFame();
    Tavuri.LoadLayoutClick(layout);
    // Scripted answer the hall window will return when it closes.
    Front.HallAnswer = {HallWindowResult::Launch, 1};
    Wait(2'000);
    ClickTile(1);
    ClickTile(2);
    Tick();
    EXPECT_EQ(Front.HallWindows.size(), 1u);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire) << "no welcome screen in between";
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 144) << "Traditional was dealt";
}

// A Launch whose game never starts ends on Welcome, while the asked-for category is still
// recorded.
TEST_F(ControllerTest, LaunchOfAGameThatCannotStartEndsOnTheWelcomeScreen) {
    StartOn({{1, 0, 0}, {1, 0, 4}});
    Tavuri.ReadHallOfFame();
    // The bare Game is plugged in for Rivers.
    Tavuri.PlugGame(GameMode::Rivers, std::make_unique<Game>()); // a game that never starts
    Front.HallAnswer = {HallWindowResult::Launch, 1001};
    Wait(2'000);
    ClickTile(1);
    ClickTile(2);
    Tick();
    EXPECT_EQ(Front.HallWindows.size(), 1u);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1001);
}

// Opening the scores window during a game shows it without entering a result (false), and play
// resumes afterwards.
TEST_F(ControllerTest, TheHallWindowFromTheMenuPausesTheGame) {
    Tavuri.LoadLayoutClick(1);
    Wait(2'000);
    Front.HallAnswer = {HallWindowResult::Ok, 1};
    Tavuri.ShowScores();
    EXPECT_EQ(Front.HallWindows.back(), std::make_pair(1, false));
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    // The mode is applied exactly once.
    EXPECT_EQ(Front.Count("ApplyMode 11"), 1) << "the game was inactive while the window showed";
}

// Ticks and redraws that arrive while the game-over window is up must not handle the end a second
// time.
TEST_F(ControllerTest, GameOverIsHandledOnceWhileItsWindowShows) {
    StartOn({{1, 0, 0}, {1, 0, 4}});
    Tavuri.ReadHallOfFame();
    Wait(2'000);
    ClickTile(1);
    ClickTile(2);
    // This hook runs while the game-over window is showing.
    Front.WhileGameOverShown = [this] {
        Tick(3);
        Tavuri.FullRedraw();
    };
    Tick();
    EXPECT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.HallWindows.size(), 1u);
    // The second row of the table stays empty, so the result went in only once.
    EXPECT_EQ(Tavuri.HallOfFame().Records(2)[1].IsEmpty(), true) << "entered once";
}

TEST_F(ControllerTest, AResultIsOnDiskBeforeTheCongratulationsShow) {
    StartOn({{1, 0, 0}, {1, 0, 4}});
    Tavuri.ReadHallOfFame();
    Tavuri.Shared().PlayerName = "Earned";
    Wait(2'000);
    ClickTile(1);
    ClickTile(2);
    // A kill while the window is up: what is on disk then is all that survives.
    std::string onDiskWhileShown;
    Front.WhileGameOverShown = [&] {
        onDiskWhileShown = ReadWholeFile(Dir.File(HallFileName)).value_or("");
    };
    // The winner retypes the name in the hall-of-fame window; it is saved as the window closes.
    Front.WhileHallWindowShown = [&] { Tavuri.HallOfFame().SetEntryName(2, 1, "Renamed"); };
    Tick();
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    // The winning name was on disk before the game-over window appeared.
    EXPECT_NE(onDiskWhileShown.find("Earned"), std::string::npos);
    const std::string after = ReadWholeFile(Dir.File(HallFileName)).value_or("");
    EXPECT_NE(after.find("Renamed"), std::string::npos);
    // The rename replaced the entry rather than adding a second one.
    EXPECT_EQ(after.find("Earned"), std::string::npos) << "renamed, not added twice";
}

// The end of the games that count a score: their message, labels and hall value.
struct ScoreCase {
    // Test-output name of the case.
    const char* Name;
    GameMode Mode;
    // Score category whose hall table the result may enter.
    std::int32_t Category;
    // Written as the clock's elapsed seconds, which these modes report as their score.
    std::int32_t Score;
    std::int32_t TilesLeft;
    const char* Message;
    bool GameOverLabels;    // "   Game Over !" and a blank second label
    std::int32_t HallValue; // 0: no entry
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.Name;
}

class ScoreGameOver : public ControllerTest, public ::testing::WithParamInterface<ScoreCase> {};

// Sets the end state directly and calls GameOver, then checks the message, the labels and any hall
// entry.
TEST_P(ScoreGameOver, MessageLabelsAndHall) {
    const ScoreCase& c = GetParam();
    Tavuri.ReadHallOfFame();
    Tavuri.IM(c.Mode);
    Tavuri.Shared().ScoreCategory = c.Category;
    Tavuri.TheBoard().TilesLeft = c.TilesLeft;
    Tavuri.Play().Clock.ElapsedSeconds = c.Score;
    // The 3 penalty seconds show in some hall values: Slider 420 becomes 423, and Clicks 17
    // becomes 20.
    Tavuri.Play().Clock.PenaltySeconds = 3;
    Tavuri.Play().GameFinished = true;
    Tavuri.GameOver();
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    const GameOverLabels& labels = Front.GameOvers[0];
    EXPECT_EQ(labels.FinalTime, c.Message);
    EXPECT_EQ(labels.Label1, c.GameOverLabels ? "   Game Over !" : "Congratulations !");
    EXPECT_EQ(labels.Label2.empty(), c.GameOverLabels);
    EXPECT_EQ(labels.EnterFame, c.HallValue != 0);
    EXPECT_EQ(Front.HallWindows.size(), c.HallValue != 0 ? 1u : 0u);
    if (c.HallValue != 0) {
        EXPECT_EQ(Tavuri.HallOfFame().Records(c.Category)[0].Value(), c.HallValue);
    }
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

// A Slider score of 0 enters nothing. Hashira's 12345 enters as 123. Only the cleared Clicks game
// gets congratulations and the reached-the-top text.
INSTANTIATE_TEST_SUITE_P(Table, ScoreGameOver,
                         ::testing::Values(ScoreCase{"Slider", GameMode::Slider, 1031, 420, 50,
                                                     "Your final score is 420", true, 423},
                                           ScoreCase{"SliderWithoutScore", GameMode::Slider, 1030,
                                                     0, 50, "Your final score is 0", true, 0},
                                           ScoreCase{"HashiraInHundreds", GameMode::Hashira, 1040,
                                                     12345, 0, "Your final score is 12345", true,
                                                     123},
                                           // Given up with pieces left: no congratulations.
                                           ScoreCase{"ClicksPiecesLeft", GameMode::Clicks, 1020, 17,
                                                     17, "Your final score is 17", true, 20},
                                           ScoreCase{"ClicksCleared", GameMode::Clicks, 1022, 9, 0,
                                                     "You reached the top ! Great !", false, 3}));

// With no tiles and no moves left in Clicks, the player is asked about giving up. No keeps the
// game going; Yes ends it.
TEST_F(ControllerTest, ClicksWithoutMovesAsksToGiveUp) {
    class NoMoves : public Game {}; // counts nothing: no move is ever left
    Tavuri.PlugGame(GameMode::Clicks, std::make_unique<NoMoves>());
    Tavuri.ReadHallOfFame();
    Tavuri.IM(GameMode::Clicks);
    Tavuri.Shared().ScoreCategory = 1021;
    Tavuri.TheBoard().TilesLeft = 0;
    // Zero moves makes the tick ask the question.
    Tavuri.TheBoard().MovesLeft = 0;
    Front.YesNoAnswer = false;
    Tick();
    ASSERT_EQ(Front.Questions.size(), 1u);
    EXPECT_EQ(Front.Questions[0].first, texts::GameOverCaption);
    EXPECT_TRUE(Front.GameOvers.empty()) << "No goes back one move instead";
    // After No the asked flag is reset, so the question comes again at the next tick.
    EXPECT_FALSE(Tavuri.Play().GiveUpAsked);
    Front.YesNoAnswer = true;
    Tick();
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    // Yes ends the game with the reached-the-top text and returns to Welcome.
    EXPECT_EQ(Front.GameOvers[0].FinalTime, texts::ReachedTheTop);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

} // namespace
} // namespace tavuri
