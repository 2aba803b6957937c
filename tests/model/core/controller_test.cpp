// The controller: "New game" dispatch, the mode change, keys, the pause on focus loss, the
// seed window, the Vertical Variation switch and reading layouts from the Layout menu.
#include <gtest/gtest.h>

#include "board/deal.h"
#include "core/texts.h"
#include "support/controller_fixture.h"
#include "support/layout_builder.h"

namespace tavuri {
namespace {

using test::ControllerTest;

// A game that only records how it was started.
struct StartLog {
    // Each Start call appends one (mode, sender) pair, so the test sees both which game's starter
    // ran and how often.
    std::vector<std::pair<GameMode, Sender>> Starts;
};

// Stands in for a plugged game: Start only logs and deals nothing, so the dispatch test can see
// which starter the controller picked.
class FakeGame : public Game {
public:
    // Log is held by reference, so the StartLog must stay alive for as long as Start may be
    // called.
    FakeGame(GameMode mode, StartLog& log) : Mode(mode), Log(log) {}
    void Start(Sender sender) override { Log.Starts.emplace_back(Mode, sender); }

private:
    GameMode Mode;
    StartLog& Log;
};

// One row of the dispatch table: the mode the controller is in, the score category it holds, and
// the game expected to start.
struct DispatchCase {
    GameMode Mode;
    std::int32_t Category;
    GameMode Expected; // the game whose starter runs
};

// Gives GoogleTest a readable name for a failing row; both enums print as integers.
void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.Mode) << " category " << c.Category;
}

class NewGameDispatch : public ControllerTest,
                        public ::testing::WithParamInterface<DispatchCase> {};

// Solitaire and TwoPlayer are not replaced, so their rows are checked through the real board and
// mode, while the other rows are checked through the log.
TEST_P(NewGameDispatch, FirstRuleWins) {
    StartLog log;
    // Plugging fakes into these five modes keeps any real game from dealing, and records the
    // sender each starter receives.
    for (GameMode m : {GameMode::Rivers, GameMode::Memory, GameMode::Clicks, GameMode::Slider,
                       GameMode::Hashira})
        Tavuri.PlugGame(m, std::make_unique<FakeGame>(m, log));
    const DispatchCase& c = GetParam();
    // The controller is put into the row's mode first, because the chosen game depends on both the
    // mode and the category.
    Tavuri.IM(c.Mode);
    Tavuri.Shared().ScoreCategory = c.Category;
    // Set beforehand so the Solitaire branch can show that a plain New game clears it.
    Tavuri.Settings().RandomSeed1 = true;
    EXPECT_EQ(Tavuri.NewGameMode(), c.Expected) << "what Play Same Game Again describes";
    // ClicksHard is just a sender that none of the rows expects to matter; the fake branch only
    // checks that it arrives unchanged.
    Tavuri.NewGame(Sender::ClicksHard);

    if (c.Expected == GameMode::Solitaire || c.Expected == GameMode::TwoPlayer) {
        EXPECT_TRUE(log.Starts.empty());
        EXPECT_EQ(Tavuri.Mode(), c.Expected);
        // The fixture's current layout holds 144 places, so a fresh deal leaves all 144 tiles on
        // the board.
        EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 144) << "dealt on the current layout";
        if (c.Expected == GameMode::Solitaire) {
            EXPECT_FALSE(Tavuri.Settings().RandomSeed1) << "a random game";
        }
    } else {
        ASSERT_EQ(log.Starts.size(), 1u);
        EXPECT_EQ(log.Starts[0].first, c.Expected);
        EXPECT_EQ(log.Starts[0].second, Sender::ClicksHard) << "the sender is passed on";
    }
}

// From Welcome, the category alone picks the game: 1040 gives Hashira, 1031 Slider, 1021 Clicks,
// 1010 Memory, 1001 Rivers and 1 Solitaire. Hashira with category 1 stays Hashira and TwoPlayer
// with 1 stays TwoPlayer. But Clicks with 1040 gives Hashira and TwoPlayer with 1000 gives Rivers.
INSTANTIATE_TEST_SUITE_P(
    Table, NewGameDispatch,
    ::testing::Values(DispatchCase{GameMode::Welcome, 1040, GameMode::Hashira},
                      DispatchCase{GameMode::Welcome, 1031, GameMode::Slider},
                      DispatchCase{GameMode::Welcome, 1021, GameMode::Clicks},
                      DispatchCase{GameMode::Welcome, 1010, GameMode::Memory},
                      DispatchCase{GameMode::Welcome, 1001, GameMode::Rivers},
                      DispatchCase{GameMode::Welcome, 1, GameMode::Solitaire},
                      DispatchCase{GameMode::Hashira, 1, GameMode::Hashira},
                      DispatchCase{GameMode::Clicks, 1040, GameMode::Hashira},
                      DispatchCase{GameMode::Memory, 1000, GameMode::Memory},
                      DispatchCase{GameMode::TwoPlayer, 1, GameMode::TwoPlayer},
                      DispatchCase{GameMode::TwoPlayer, 1000, GameMode::Rivers},
                      DispatchCase{GameMode::Paused, 1, GameMode::Solitaire}));

// With a null game plugged for the category's mode, NewGame stays on Welcome and leaves the
// category untouched.
TEST_F(ControllerTest, GamesNotBuiltYetStartNothing) {
    Tavuri.PlugGame(GameMode::Clicks, nullptr); // a game with no model behind it
    Tavuri.Shared().ScoreCategory = 1021;
    Tavuri.NewGame();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1021);
}

// The hall of fame is read before AddHall so there is a table to rank into. A Paused round trip
// keeps rank 1, while moving to Hashira resets it to 0.
TEST_F(ControllerTest, ModeChangeAppliesItsEffectsAndForgetsTheHallRank) {
    Tavuri.ReadHallOfFame();
    Tavuri.IM(GameMode::Slider);
    ASSERT_EQ(Tavuri.HallOfFame().AddHall(1030, 50, 0, "Ann", "01/02/26"), 1);
    Tavuri.IM(GameMode::Paused);
    Tavuri.IM(GameMode::Slider);
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), 1) << "a pause keeps it";
    Tavuri.IM(GameMode::Hashira);
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), 0) << "another kind of game";
    EXPECT_TRUE(Front.Effects.HashiraPanels);
    EXPECT_TRUE(Front.Effects.TimerColumns);
    // The front end must mirror the controller's whole Effects set, not just the two flags checked
    // above.
    EXPECT_EQ(Front.Effects, Tavuri.Effects());
}

// An arrow press sets its Held flag, clears the other arrows, and moves the flag that was held
// into its Prev flag.
TEST_F(ControllerTest, KeyFlags) {
    Tavuri.FormKeyDown(Key::Right, false);
    EXPECT_TRUE(Tavuri.Keys().RightHeld);
    Tavuri.FormKeyDown(Key::Up, false);
    EXPECT_TRUE(Tavuri.Keys().UpHeld);
    EXPECT_FALSE(Tavuri.Keys().RightHeld) << "at most one is set";
    EXPECT_TRUE(Tavuri.Keys().PrevRightHeld);
    EXPECT_FALSE(Tavuri.Keys().PrevUpHeld);
    // A non-arrow key clears every Held flag, but the Up that was held is still kept in
    // PrevUpHeld.
    Tavuri.FormKeyDown(Key::Other, false);
    EXPECT_FALSE(Tavuri.Keys().UpHeld);
    EXPECT_TRUE(Tavuri.Keys().PrevUpHeld);

    Tavuri.FormKeyDown(Key::Down, false);
    // FormKeyUp takes no key, so any release clears all four arrows at once.
    Tavuri.FormKeyUp();
    const KeyFlags& k = Tavuri.Keys();
    EXPECT_FALSE(k.RightHeld || k.LeftHeld || k.UpHeld || k.DownHeld)
        << "any release clears all four";
    // No Escape was pressed, so no close is asked for.
    EXPECT_EQ(Front.CloseRequests, 0);
}

TEST_F(ControllerTest, EscapeClosesTheWindowUnlessAltIsHeld) {
    // The second argument is whether Alt is held; with it set, Escape does not close.
    Tavuri.FormKeyDown(Key::Escape, true);
    EXPECT_EQ(Front.CloseRequests, 0);
    Tavuri.FormKeyDown(Key::Escape, false);
    EXPECT_EQ(Front.CloseRequests, 1);
}

// --- The pause on focus loss

TEST_F(ControllerTest, FocusLossHidesTheBoardAndStopsTheClock) {
    Tavuri.LoadLayoutClick(1);
    Wait(10'000);
    // Counters are cleared so that only the painting done by the focus loss is counted.
    Front.Clear();
    Tavuri.FormDeactivate();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Inactive);
    EXPECT_EQ(Tavuri.Shared().ModeBeforeInactive, GameMode::Solitaire);
    EXPECT_EQ(Front.Fonds, 1) << "the board is hidden behind the background";
    Wait(60'000);
    // The controller is already Inactive, so this call changes nothing.
    Tavuri.FormDeactivate(); // a second loss changes nothing
    Tavuri.FormActivate();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_EQ(Front.FullRedraws, 1);
    Wait(5'000);
    // Time counted: 10 s before the loss plus 5 s after it gives "00:15"; the 60 s away are not
    // counted.
    EXPECT_EQ(Front.Fields.Time, "00:15") << "the time away is not counted";
}

// Trace: 10 s play, then 10 s paused, 10 s away and 10 s paused again are not counted, then 2 s
// play, giving 10 + 2 = "00:12".
TEST_F(ControllerTest, PauseInterruptedByFocusLossCountsOnlyPlay) {
    Tavuri.LoadLayoutClick(1);
    Wait(10'000);
    Tavuri.PauseClick();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Paused);
    EXPECT_TRUE(Front.Effects.PauseShowsContinue);
    Wait(10'000);
    Tavuri.FormDeactivate();
    Wait(10'000);
    Tavuri.FormActivate();
    // Getting the focus back returns to the pause, not to the game, so the board is not shown
    // without a click on Pause.
    EXPECT_EQ(Tavuri.Mode(), GameMode::Paused) << "the board stays hidden";
    Wait(10'000);
    Tavuri.PauseClick();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_FALSE(Front.Effects.PauseShowsContinue);
    Wait(2'000);
    EXPECT_EQ(Front.Fields.Time, "00:12");
}

TEST_F(ControllerTest, FocusLossAndPauseStopBothPlayersClocks) {
    Tavuri.TwoPlayers();
    ASSERT_EQ(Tavuri.Mode(), GameMode::TwoPlayer);
    // Player 1 moves first: 4 s plus the 1 s after returning gives 5000 ms, and the 30 s away are
    // not counted. Player 2 has not moved, so it stays at 0.
    Wait(4'000);
    Tavuri.FormDeactivate();
    Wait(30'000);
    Tavuri.FormActivate();
    Wait(1'000);
    const GameClock& clock = Tavuri.Play().Clock;
    EXPECT_EQ(clock.PlayerTotal(1, Clock.Now), 5'000);
    EXPECT_EQ(clock.PlayerTotal(2, Clock.Now), 0);

    // The 20 s paused leave player 1 at 5000 ms; one more second gives 6000 ms, shown as "00:06"
    // in the players' panel.
    Tavuri.PauseClick();
    Wait(20'000);
    EXPECT_EQ(clock.PlayerTotal(1, Clock.Now), 5'000);
    Tavuri.PauseClick();
    Wait(1'000);
    EXPECT_EQ(clock.PlayerTotal(1, Clock.Now), 6'000);
    ASSERT_FALSE(Front.Players.empty());
    EXPECT_EQ(Front.Players.back().Time1, "00:06");
    EXPECT_EQ(Front.Fields.Time, "") << "the two-player game shows no time field";
}

TEST_F(ControllerTest, DialogWithoutPauseOnFocusLossLetsTheClockRun) {
    // With GoCheckPause off, CheckPause leaves Solitaire running, so the 3 s in the dialog are
    // counted and nothing is hidden.
    Tavuri.Settings().GoCheckPause = false;
    Tavuri.LoadLayoutClick(1);
    Front.Clear();
    Tavuri.CheckPause();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    Wait(3'000);
    Tavuri.UnCheckPause();
    EXPECT_EQ(Front.Fonds, 0);
    EXPECT_EQ(Front.Fields.Time, "00:03");

    // The focus went away while the dialog was open: closing it only paints the background.
    Tavuri.FormDeactivate();
    Front.Clear();
    // The focus loss made the mode Inactive, so UnCheckPause leaves it there and paints only the
    // background.
    Tavuri.UnCheckPause();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Inactive);
    EXPECT_EQ(Front.Fonds, 1);
}

TEST_F(ControllerTest, DialogWithPauseOnFocusLossStopsTheClock) {
    Tavuri.LoadLayoutClick(1);
    // In this test GoCheckPause is not turned off, and CheckPause moves to Inactive, so the 3 s in
    // the dialog are dropped and only 1 s shows.
    Tavuri.CheckPause();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Inactive);
    Wait(3'000);
    Tavuri.UnCheckPause();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    Wait(1'000);
    EXPECT_EQ(Front.Fields.Time, "00:01");
}

// --- Status line through the timer

TEST_F(ControllerTest, StatusLineRevealsOnTicks) {
    // With CoolStatus on, the text appears from its end over ticks: "bc", then "abc". With it off,
    // the whole text shows on the next tick.
    Tavuri.ShowStatus("abc");
    Tick();
    EXPECT_EQ(Front.StatusText, "bc");
    Tick();
    EXPECT_EQ(Front.StatusText, "abc");
    Tavuri.Settings().CoolStatus = false;
    Tavuri.ShowStatus("xyz");
    Tick();
    EXPECT_EQ(Front.StatusText, "xyz");
}

// --- Starting Solitaire

TEST_F(ControllerTest, NewGameAnnouncesAndDeals) {
    Tavuri.RandomSolitaireGame1Click();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::NewGameStarted);
    EXPECT_TRUE(Front.Effects.PlaySameGameAgain);
    // The fields are filled on the timer tick, not by the start itself.
    Tick();
    EXPECT_EQ(Front.Fields.TilesLeft, "144");
    EXPECT_EQ(Front.Fields.Time, "00:00");
}

TEST_F(ControllerTest, SpecificGameReproducesItsDeal) {
    // SeedAnswer is what the fake seed window returns; nullopt stands for the window being closed.
    Front.SeedAnswer = "42";
    Tavuri.NewSpecificGame1Click();
    EXPECT_EQ(Tavuri.Shared().GameSeed, 42);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), "Specific Board started. Random Seed #42");
    const Board first = Tavuri.TheBoard();
    Front.SeedAnswer = std::nullopt; // closed by its close box: the seed stays
    Tavuri.NewSpecificGame1Click();
    EXPECT_EQ(Tavuri.Shared().GameSeed, 42);
    // The same seed must give the same tile in each of the 144 places.
    for (int n = 1; n <= 144; ++n)
        EXPECT_EQ(Tavuri.TheBoard().Place(n), first.Place(n));
    // The window is offered the current seed each time: 0 before any game, then 42.
    EXPECT_EQ(Front.SeedWindows, (std::vector<std::int32_t>{0, 42}));
}

TEST_F(ControllerTest, SeedTextThatIsNoNumberGivesARandomGame) {
    // Text that is not a whole number, empty text and negative text all leave GameSeed at zero or
    // below, which starts a random game.
    for (const char* text : {"abc", "", "12x", "-5"}) {
        Front.SeedAnswer = text;
        Tavuri.NewSpecificGame1Click();
        EXPECT_LE(Tavuri.Shared().GameSeed, 0) << text;
        EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::NewGameStarted) << text;
    }
}

TEST_F(ControllerTest, SeedButtonsDrawFromTheGenerator) {
    // NewGameSeed(9999) must draw a seed in 1..9999 and store it as the game seed.
    const std::int32_t seed = Tavuri.NewGameSeed(9999);
    EXPECT_GE(seed, 1);
    EXPECT_LE(seed, 9999);
    EXPECT_EQ(Tavuri.Shared().GameSeed, seed);
}

TEST_F(ControllerTest, TwoPlayerStartAnnouncesItself) {
    Tavuri.TwoPlayers();
    EXPECT_EQ(Tavuri.Mode(), GameMode::TwoPlayer);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::TwoPlayerStarted);
    // Player one moves first.
    EXPECT_FALSE(Tavuri.Play().Clock.PlayerTwoToMove);
}

TEST_F(ControllerTest, VerticalVariationSwitch) {
    // On the welcome screen there is no game to lose, so the switch toggles without asking.
    Tavuri.VerticalClick();
    EXPECT_TRUE(Tavuri.Settings().Vertical) << "on the welcome screen it simply toggles";

    Tavuri.LoadLayoutClick(1);
    Wait(5'000);
    Front.OkCancelAnswer = false;
    // In a running Solitaire game the switch asks OK/Cancel; Cancel keeps the setting on.
    Tavuri.VerticalClick();
    EXPECT_TRUE(Tavuri.Settings().Vertical) << "Cancel changes nothing";
    EXPECT_EQ(Front.Questions.back().first, texts::VerticalCaption);

    Front.OkCancelAnswer = true;
    Tavuri.VerticalClick();
    EXPECT_FALSE(Tavuri.Settings().Vertical);
    // The clock shows 00:00 after 5 s of play, which shows that confirming dealt a new game.
    Tick();
    EXPECT_EQ(Front.Fields.Time, "00:00") << "a new game started";

    Tavuri.TwoPlayers();
    Tavuri.VerticalClick();
    EXPECT_FALSE(Tavuri.Settings().Vertical) << "other modes ignore it";
}

// --- Layouts

TEST_F(ControllerTest, ChoosingALayoutAnnouncesItInCurlyQuotes) {
    // AddLayout returns the layout's menu number n; the layout has two places, so the deal has 2
    // tiles.
    const int n = AddLayout("Pair", test::MakeLayout({{1, 0, 0}, {1, 0, 4}}));
    Tavuri.LoadLayoutClick(n);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, n);
    EXPECT_EQ(Tavuri.Shared().CheckedLayout, n);
    EXPECT_EQ(Tavuri.Shared().CurrentLayoutTitle, "Pair");
    EXPECT_EQ(Tavuri.Status().StatusMessage(), "Layout \u201CPair\u201D selected.");
    EXPECT_EQ(Tavuri.TheBoard().TilesAtStart, 2);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
}

TEST_F(ControllerTest, AtStartUpALayoutIsOnlyLoaded) {
    // With FirstShow set and the mode Starting, RunLayout only loads the layout; the title line
    // stays and no game starts.
    Tavuri.Shared().FirstShow = true;
    Tavuri.IM(GameMode::Starting);
    EXPECT_TRUE(Tavuri.RunLayout(test::ShippedLayout("Traditional")));
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::TitleLine);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Starting) << "no game starts";
    EXPECT_EQ(Tavuri.Layout().PlaceCount(), 144);
}

TEST_F(ControllerTest, WrongTagFallsBackToTraditional) {
    const int other = AddLayout("Other", test::MakeLayout({{1, 0, 0}, {1, 0, 4}}));
    // The first line is the version tag the reader checks; the zeros only fill the body.
    Dir.Write("Layouts/Newer.lay", "Tavuri 9.0\r\nNewer\r\n" + std::string(3400, '0') + "\r\n");
    // This list fixes the menu numbers: Other is 1, Newer is 2 and Traditional is 3.
    Tavuri.Shared().LayoutNames = {"Other", "Newer", "Traditional"};
    (void)other;
    Tavuri.LoadLayoutClick(2);
    ASSERT_EQ(Front.Messages.size(), 1u);
    EXPECT_NE(Front.Messages[0].find("Tavuri 9.0"), std::string::npos);
    // The fallback loads Traditional, menu number 3, as the category, while the check mark stays
    // on 2.
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 3);
    EXPECT_EQ(Tavuri.Shared().CheckedLayout, 2) << "the check mark is not moved";
    EXPECT_EQ(Tavuri.TheBoard().TilesAtStart, 144);
}

TEST_F(ControllerTest, FallbackThatFailsTooStops) {
    // Traditional itself gets a tag the reader refuses, so falling back to it fails too.
    Dir.Write("Layouts/Traditional.lay", "tavuri 3.0\r\nBroken\r\n" + std::string(3400, '0'));
    Tavuri.LoadLayoutClick(1);
    // One message says both the refusal and that no layout could be loaded; no endless retry.
    ASSERT_EQ(Front.Messages.size(), 1u);
    EXPECT_NE(Front.Messages[0].find("tavuri 3.0"), std::string::npos);
    EXPECT_NE(Front.Messages[0].find(texts::NoFallbackLayout), std::string::npos);
    // Nothing could be loaded, so the controller stays on Welcome.
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

TEST_F(ControllerTest, MissingLayoutChangesNothing) {
    Tavuri.LoadLayoutClick(1);
    const Board before = Tavuri.TheBoard();
    // "Gone" becomes menu number 2 and has no file behind it.
    Tavuri.Shared().LayoutNames.push_back("Gone");
    Tavuri.LoadLayoutClick(2);
    EXPECT_EQ(Front.Messages.size(), 1u);
    EXPECT_EQ(Tavuri.Shared().CurrentLayoutTitle, "Traditional");
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1) << "the running game keeps its category";
    EXPECT_EQ(Tavuri.Shared().CheckedLayout, 1);
    EXPECT_EQ(Tavuri.TheBoard().Place(1), before.Place(1));
}

// Each row gives the Animate setting, the seed setting and the starting mode, along with the
// expected full redraws and the expected count of tiles redrawn one by one.
struct AnimateCase {
    bool Animate, RandomSeed1;
    GameMode From;
    int FullRedraws, TileRedraws;
};

TEST_F(ControllerTest, AnimatedDealPaintsTheEmptyLayoutThenEveryTile) {
    const AnimateCase cases[] = {
        {true, false, GameMode::Solitaire, 2, 144}, // the empty layout, then the dealt board
        {true, false, GameMode::Welcome, 1, 144},   // the welcome screen hides the empty layout
        {true, true, GameMode::Solitaire, 1, 0},    // a specific game is never animated
        {false, false, GameMode::Solitaire, 1, 0},
    };
    for (const AnimateCase& c : cases) {
        Tavuri.IM(c.From);
        Tavuri.Settings().Animate = c.Animate;
        Tavuri.Settings().RandomSeed1 = c.RandomSeed1;
        // Counters are cleared on each row so that only this BeginGame's painting is counted.
        Front.Clear();
        Tavuri.BeginGame();
        EXPECT_EQ(Front.FullRedraws, c.FullRedraws);
        EXPECT_EQ(Front.RedrawnTiles.size(), static_cast<size_t>(c.TileRedraws));
    }
}

TEST_F(ControllerTest, WinnableDealThatCannotBeMadeSaysSo) {
    Tavuri.Settings().Winnable = true;
    // A three-place layout for which the Winnable option fails: one WinnableFallbackMessage is
    // shown and the tiles are dealt at random.
    Tavuri.Layout() = test::MakeLayout({{1, 0, 0}, {1, 0, 4}, {1, 0, 8}});
    Tavuri.BeginGame();
    EXPECT_EQ(Front.Messages, (std::vector<std::string>{WinnableFallbackMessage}));
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 3) << "dealt at random instead";
}

} // namespace
} // namespace tavuri
