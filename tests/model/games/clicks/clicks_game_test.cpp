// Clicks through the controller: the starter and its difficulties, clicks at pixel points,
// the settling shown pass by pass, Back and Restart by snapshots, the give-up question and a
// whole game to the hall of fame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/random.h"
#include "core/texts.h"
#include "games/clicks/clicks.h"
#include "games/clicks/clicks_geometry.h"
#include "support/clicks_boards.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

using test::ClicksFromBottom;

// Pairs stacked in every column, pair k (rows 2k and 2k + 1) of column c of kind
// 1 + (c + k) mod 3: every group is one upright pair, and stays so when a column empties
// and the others close up, so the board takes 108 moves to clear.
ClicksBoard Dominoes() {
    ClicksBoard board;
    for (int c = 0; c < ClicksColumns; ++c)
        for (int r = 0; r < ClicksRows; ++r)
            board.Set(c, r, static_cast<std::uint8_t>(1 + (c + r / 2) % 3));
    return board;
}

class ClicksTest : public test::ControllerTest {
protected:
    ClicksTest() { Tavuri.ReadHallOfFame(); }

    ClicksGame& Game() { return static_cast<ClicksGame&>(Tavuri.GameFor(GameMode::Clicks)); }
    const ClicksBoard& Pieces() { return Game().Pieces(); }

    ClicksArea Area() const {
        return ClicksArea::In(Tavuri.GamePictureWidth(), Tavuri.GamePictureHeight());
    }
    // Releases the left button over the middle of cell (c, r).
    void ClickCell(int c, int r, MouseButton button = MouseButton::Left) {
        const ClicksArea area = Area();
        Tavuri.ButtonDown(button, area.Left + 32 * c + 48, area.Top + 32 * r + 48);
    }
    void StartOn(const ClicksBoard& board, Sender sender = Sender::ClicksNormal) {
        Game().Start(sender);
        Game().SetPieces(board);
        Front.Clear();
    }
    // Plays the 108 moves that clear the Dominoes board.
    void ClearDominoes() {
        for (int k = 0; k < 5; ++k)
            for (int c = 0; c < ClicksColumns; ++c)
                ClickCell(c, 2 * k);
        for (int c = 0; c < ClicksColumns; ++c)
            ClickCell(0, 10);
    }
};

TEST_F(ClicksTest, DifficultyChoosesCategoryAndKinds) {
    struct Case {
        Sender sender;
        std::int32_t category;
        int kinds;
    };
    const Case cases[] = {
        {Sender::ClicksEasy, 1020, 4},
        {Sender::ClicksNormal, 1022, 5},
        {Sender::ClicksHard, 1021, 6},
        {Sender::WelcomePicture4, 1021, 6}, // the welcome picture starts the hard game
        {Sender::None, 1021, 6},            // "New game" repeats the last difficulty
    };
    Tavuri.Shared().ScoreCategory = 1; // a Solitaire layout was running
    for (const Case& c : cases) {
        Clock.TimeOfDay += 1000;
        Game().Start(c.sender);
        ASSERT_EQ(Tavuri.Mode(), GameMode::Clicks);
        EXPECT_EQ(Tavuri.Shared().ScoreCategory, c.category);
        // The deal is the generator seeded from the time of day, drawn column by column.
        RandomGenerator random;
        random.RandSeed = static_cast<std::uint32_t>(Clock.TimeOfDay);
        ClicksBoard want;
        FillClicksBoard(want, random, c.kinds);
        EXPECT_EQ(Pieces(), want);
        int highest = 0;
        for (int col = 0; col < ClicksColumns; ++col)
            for (int r = 0; r < ClicksRows; ++r)
                highest = std::max<int>(highest, Pieces().At(col, r));
        EXPECT_EQ(highest, c.kinds);
        EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 216);
        EXPECT_EQ(Tavuri.TheBoard().TilesAtStart, 216);
        EXPECT_EQ(Tavuri.Play().Clock.ElapsedSeconds, 216);
        EXPECT_EQ(Game().ClicksMoveCount(), 0);
        EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::ClicksStarted);
    }
    EXPECT_EQ(Tavuri.Shared().LastLayoutNumber, 1);
    // From the welcome screen "New game" starts hard Clicks again.
    Tavuri.Stop();
    Tavuri.NewGame(Sender::None);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Clicks);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1021);
}

TEST_F(ClicksTest, ClicksThatFindNoGroupChangeNothing) {
    struct Case {
        const char* name;
        int x, y; // offsets from the area's corner
        MouseButton button;
        bool noway;
    };
    const Case cases[] = {
        {"a diagonal neighbour only", 32 + 16, 32 * 11 + 16, MouseButton::Left, true},
        {"an empty cell", 32 * 5 + 16, 32 * 11 + 16, MouseButton::Left, true},
        {"the 3-D edge left of cell 0", 28, 32 * 12 + 16, MouseButton::Left, true},
        {"outside the area", -100, -100, MouseButton::Left, true},
        {"the right button", 32 + 48, 32 * 12 + 16, MouseButton::Right, false},
    };
    const ClicksBoard board = ClicksFromBottom({"12", "21"});
    for (const Case& c : cases) {
        StartOn(board);
        const ClicksArea area = Area();
        Tavuri.ButtonDown(c.button, area.Left + c.x, area.Top + c.y);
        EXPECT_EQ(Front.Sounds,
                  c.noway ? std::vector<std::string>{"noway"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(Pieces(), board) << c.name;
        EXPECT_EQ(Game().ClicksMoveCount(), 0) << c.name;
        EXPECT_EQ(Front.FullRedraws, 0) << c.name;
    }
}

TEST_F(ClicksTest, AClickRemovesTheGroupAndSettles) {
    // Removing the two bottom pieces of column 0 brings the three above down two rows.
    StartOn(ClicksFromBottom({"3.", "4.", "5.", "12", "12"}));
    ClickCell(0, 11);
    EXPECT_EQ(Front.Sounds, std::vector<std::string>{"done"});
    EXPECT_EQ(Pieces(), ClicksFromBottom({"3.", "42", "52"}));
    EXPECT_EQ(Game().ClicksMoveCount(), 1);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 5);
    Tick();
    EXPECT_EQ(Tavuri.Play().Clock.ElapsedSeconds, 5); // the result is the pieces left
    EXPECT_EQ(Tavuri.TheBoard().MovesLeft, 1);
    EXPECT_EQ(Front.Fields.TilesLeft, "5");
    EXPECT_EQ(Front.Fields.MovesLeft, "1");
    EXPECT_EQ(Front.Fields.Time, ""); // Clicks shows no time
}

// The game picture may change size while the game is paused or the window is in the
// background (the toolbar shown, the window resized): play goes on with the board where
// Clicks draws it, and a click takes the group under the pointer.
struct Interruption {
    const char* Name;
    bool Pause, Deactivate;
};

class ClicksAfterResize : public ClicksTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(ClicksAfterResize, ClicksTakeTheGroupUnderThePointer) {
    StartOn(ClicksFromBottom({"3.", "4.", "5.", "12", "12"}));
    if (GetParam().Pause) Tavuri.PauseClick();
    if (GetParam().Deactivate) Tavuri.FormDeactivate();
    Tavuri.SetGamePictureSize(Tavuri.GamePictureWidth() + 120, Tavuri.GamePictureHeight() - 70);
    if (GetParam().Deactivate) Tavuri.FormActivate();
    if (GetParam().Pause) Tavuri.PauseClick();
    ASSERT_EQ(Tavuri.Mode(), GameMode::Clicks);
    EXPECT_EQ(Tavuri.Geometry().BoardOriginX, 0);
    EXPECT_EQ(Tavuri.Geometry().BoardOriginY, 0);
    ClickCell(0, 11);
    EXPECT_EQ(Pieces(), ClicksFromBottom({"3.", "42", "52"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClicksAfterResize,
                         ::testing::Values(Interruption{"Paused", true, false},
                                           Interruption{"Inactive", false, true},
                                           Interruption{"PausedThenInactive", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClicksTest, EveryPassIsShownWhenFallingIsAnimated) {
    for (bool animate : {false, true}) {
        Tavuri.Settings().AnimateClicks = animate;
        StartOn(ClicksFromBottom({"3", "4", "5", "1", "1"}));
        ClickCell(0, 11);
        // The stack comes down a piece a pass: three passes move, the fourth finds it settled.
        ASSERT_EQ(Front.AreasShown.size(), animate ? 4u : 0u);
        const ClicksArea area = Area();
        for (const auto& shown : Front.AreasShown)
            EXPECT_EQ(shown, (std::array<int, 4>{area.Left - 6, area.Top, 640, 448}));
        EXPECT_EQ(Pieces(), ClicksFromBottom({"3", "4", "5"}));
    }
}

TEST_F(ClicksTest, BackRestoresTheDealtBoard) {
    Game().Start(Sender::ClicksHard);
    const ClicksBoard dealt = Pieces();
    Tavuri.Back(); // nothing to undo at the start
    EXPECT_EQ(Pieces(), dealt);
    EXPECT_EQ(Game().ClicksMoveCount(), 0);

    // Three moves on the first groups found, then three Backs.
    std::vector<ClicksBoard> before;
    for (int move = 0; move < 3; ++move) {
        bool clicked = false;
        for (int c = 0; c < ClicksColumns && !clicked; ++c)
            for (int r = 0; r < ClicksRows && !clicked; ++r)
                if (HasEqualNeighbour(Pieces(), c, r)) {
                    before.push_back(Pieces());
                    ClickCell(c, r);
                    clicked = true;
                }
        ASSERT_TRUE(clicked);
    }
    ASSERT_EQ(Game().ClicksMoveCount(), 3);
    for (int move = 2; move >= 0; --move) {
        Tavuri.Back();
        EXPECT_EQ(Pieces(), before[static_cast<size_t>(move)]);
        EXPECT_EQ(Tavuri.TheBoard().TilesLeft, Pieces().Pieces());
    }
    EXPECT_EQ(Pieces(), dealt);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 216);
}

TEST_F(ClicksTest, BackAndRestartReachTheDealtBoardAfterAHundredAndEightMoves) {
    StartOn(Dominoes());
    ClearDominoes();
    ASSERT_EQ(Game().ClicksMoveCount(), 108);
    ASSERT_EQ(Pieces(), ClicksBoard{});
    // Back takes back no cleared board: the give-up question's No does it instead.
    Tavuri.Back();
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 0);
    Front.YesNoAnswer = false;
    Tick();
    ASSERT_EQ(Front.Questions.size(), 1u);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 2);
    for (int move = 0; move < 7; ++move)
        Tavuri.Back();
    EXPECT_EQ(Game().ClicksMoveCount(), 100);
    Tavuri.Restart();
    EXPECT_EQ(Pieces(), Dominoes());
    EXPECT_EQ(Game().ClicksMoveCount(), 0);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 216);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::GameRestarted);
}

TEST_F(ClicksTest, TheLastGroupBringsTheGiveUpQuestion) {
    struct Case {
        bool yes;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        StartOn(ClicksFromBottom({"112"}));
        Tavuri.Shared().PlayerName = "Ada";
        Front.YesNoAnswer = c.yes;
        ClickCell(0, 11);
        EXPECT_EQ(Pieces(), ClicksFromBottom({"2"}));
        Tick();
        ASSERT_EQ(Front.Questions.size(), 1u);
        EXPECT_EQ(Front.Questions[0].first, texts::GameOverCaption);
        EXPECT_EQ(Front.Questions[0].second, texts::GiveUpQuestion);
        EXPECT_FALSE(Tavuri.Play().GiveUpAsked);
        if (!c.yes) {
            // No goes back one move, and with a group on the board nobody asks again.
            EXPECT_EQ(Pieces(), ClicksFromBottom({"112"}));
            EXPECT_EQ(Tavuri.Mode(), GameMode::Clicks);
            Tick(3);
            EXPECT_EQ(Front.Questions.size(), 1u);
            continue;
        }
        ASSERT_EQ(Front.GameOvers.size(), 1u);
        EXPECT_EQ(Front.GameOvers[0].FinalTime, std::string(texts::FinalScoreIs) + " 1");
        EXPECT_TRUE(Front.GameOvers[0].EnterFame);
        EXPECT_EQ(Tavuri.HallOfFame().Records(1022)[0].Value(), 1);
        EXPECT_EQ(Front.HallWindows.back(), (std::pair<std::int32_t, bool>{1022, true}));
        EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    }
}

TEST_F(ClicksTest, AClearedBoardAsksTooAndReachesTheTop) {
    StartOn(Dominoes(), Sender::ClicksEasy);
    Front.YesNoAnswer = true;
    ClearDominoes();
    // The last click's repaint does not end the game behind the question's back.
    EXPECT_EQ(Tavuri.Mode(), GameMode::Clicks);
    EXPECT_TRUE(Front.GameOvers.empty());
    Tick();
    ASSERT_EQ(Front.Questions.size(), 1u);
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, texts::ReachedTheTop);
    EXPECT_EQ(Tavuri.Play().Clock.ElapsedSeconds, 0);
    const HallRecord& first = Tavuri.HallOfFame().Records(1020)[0];
    EXPECT_FALSE(first.IsEmpty());
    EXPECT_EQ(first.Text.substr(9, 4), "   0");
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), 1);
}

TEST_F(ClicksTest, PointerLooksForAPieceUnderIt) {
    StartOn(ClicksFromBottom({"1"}));
    const ClicksArea area = Area();
    const ClicksGame& game = Game();
    EXPECT_EQ(game.PieceUnder(area.Left + 40, area.Top + 32 * 12 + 10), true);
    EXPECT_EQ(game.PieceUnder(area.Left + 72, area.Top + 32 * 12 + 10), false);
    EXPECT_EQ(game.PieceUnder(0, 0), false);
    EXPECT_FALSE(Tavuri.GameFor(GameMode::Solitaire).PieceUnder(0, 0).has_value());
}

// A whole normal game, always taking the first group found column by column, to the end
// box and the hall of fame.
TEST_F(ClicksTest, WholeGameToTheHallOfFame) {
    Tavuri.Shared().PlayerName = "Ada";
    Clock.Date = {2026, 12, 24};
    Game().Start(Sender::ClicksNormal);
    Front.Clear();
    int moves = 0;
    for (Tick(); Tavuri.Mode() == GameMode::Clicks; Tick()) {
        bool clicked = false;
        for (int c = 0; c < ClicksColumns && !clicked; ++c)
            for (int r = 0; r < ClicksRows && !clicked; ++r)
                if (HasEqualNeighbour(Pieces(), c, r)) {
                    ClickCell(c, r);
                    clicked = true;
                }
        ASSERT_TRUE(clicked) << "no group, yet no question";
        ASSERT_LE(++moves, 108);
    }
    const std::int32_t left = Pieces().Pieces();
    EXPECT_EQ(CountGroups(Pieces()), 0);
    EXPECT_EQ(Front.Count("PlayWave noway"), 0);
    EXPECT_EQ(Front.Count("PlayWave done"), moves);
    ASSERT_EQ(Front.Questions.size(), 1u);
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    const std::string result = left > 0
                                   ? std::string(texts::FinalScoreIs) + " " + std::to_string(left)
                                   : std::string(texts::ReachedTheTop);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, result);
    const HallRecord& first = Tavuri.HallOfFame().Records(1022)[0];
    EXPECT_EQ(first.Value(), left);
    EXPECT_EQ(first.Text.substr(0, 8), "Ada     ");
    EXPECT_EQ(Front.HallWindows.back(), (std::pair<std::int32_t, bool>{1022, true}));
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

} // namespace
} // namespace tavuri
