// Saved games through the controller: Save Game and Load Game with their dialogs, the three
// kinds of game, the clock going on, and the quick save at exit and its resume.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "board/tile_set.h"
#include "games/slider/slider.h"
#include "model/core/saved_games_fixture.h"
#include "persistence/saved_game.h"
#include "support/slider_boards.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

using test::DataLine;
using test::ReadAll;
using test::SavedGamesTest;

TEST_F(SavedGamesTest, SaveRightAfterTheDealHasNoHistoryAndLoadsWithoutBack) {
    StartSpecific(1, 4711);
    const auto dealt = Places();
    SaveAs(SavePath("fresh.tav"));
    EXPECT_TRUE(Front.Messages.empty());
    EXPECT_EQ(DataLine(ReadAll(SavePath("fresh.tav"))).size(), 3414u);

    Tavuri.FourRivers(Sender::RiversHard);
    LoadFrom(SavePath("fresh.tav"));
    EXPECT_TRUE(Front.Messages.empty());
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1);
    EXPECT_EQ(Places(), dealt);
    Tavuri.Back();
    EXPECT_EQ(Places(), dealt);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, Tavuri.TheBoard().TilesAtStart);
}

TEST_F(SavedGamesTest, RiversAfterTenRemovalsKeepsElevenRecordsAndBacksToTheDeal) {
    Tavuri.FourRivers(Sender::RiversEasy);
    const auto dealt = Places();
    for (int pair = 0; pair < 5; ++pair)
        RemoveHintedPair();
    const auto played = Places();
    SaveAs(SavePath("rivers.tav"));
    const std::string bytes = ReadAll(SavePath("rivers.tav"));
    EXPECT_TRUE(bytes.starts_with("Tavuri 8.0\r\nRivers\r\n"));
    EXPECT_EQ(DataLine(bytes).size(), 3414u + 9u * 11u);

    Tavuri.Memory(Sender::MemoryEasy);
    Tavuri.Play().Selected1 = 7;
    LoadFrom(SavePath("rivers.tav"));
    EXPECT_EQ(Tavuri.Mode(), GameMode::Rivers);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1000); // from its 84 tiles
    EXPECT_EQ(Tavuri.Play().Selected1, 0);
    EXPECT_EQ(Tavuri.Play().HintTile1, 0);
    EXPECT_EQ(Places(), played);
    for (int back = 0; back < 5; ++back)
        Tavuri.Back();
    EXPECT_EQ(Places(), dealt);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 84);
}

TEST_F(SavedGamesTest, ClockGoesOnFromTheSavedTimeAndPenalty) {
    StartSpecific(1, 99);
    Wait(65'000);
    RemoveHintedPair(); // the hint costs 40 seconds
    const std::int32_t elapsed = Tavuri.Play().Clock.ElapsedSeconds;
    ASSERT_GE(elapsed, 65);
    SaveAs(SavePath("clock.tav"));

    Tavuri.RandomSolitaireGame1Click();
    Clock.Advance(500'000); // time away from the game counts for nothing
    LoadFrom(SavePath("clock.tav"));
    EXPECT_EQ(Tavuri.Play().Clock.ElapsedSeconds, elapsed);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 40);
    Wait(10'000);
    EXPECT_EQ(Tavuri.Play().Clock.ElapsedSeconds, elapsed + 10);
}

TEST_F(SavedGamesTest, DialogAppendsTheExtensionAndAsksBeforeReplacingAFile) {
    StartSpecific(1, 5);
    SaveAs(SavePath("mine"));
    ASSERT_EQ(Front.FileDialogs.size(), 1u);
    const FileDialogRequest& dialog = Front.FileDialogs[0];
    EXPECT_TRUE(dialog.Save);
    EXPECT_EQ(dialog.Title, "Please choose a name for your saved game");
    EXPECT_EQ(dialog.FilterName, "Tavuri game files");
    EXPECT_EQ(dialog.FilterPattern, "*.tav");
    EXPECT_EQ(fs::path(dialog.Directory), Dir.Path() / "Savegame/");
    EXPECT_TRUE(Front.Questions.empty());
    ASSERT_TRUE(fs::exists(SavePath("mine.tav")));
    EXPECT_FALSE(fs::exists(SavePath("mine")));
    EXPECT_EQ(Tavuri.Shared().SavedGamePath, SavePath("mine.tav"));
    const std::string first = ReadAll(SavePath("mine.tav"));

    RemoveHintedPair();
    Front.YesNoAnswer = false;
    SaveAs(SavePath("mine"));
    ASSERT_EQ(Front.Questions.size(), 1u);
    EXPECT_EQ(Front.Questions[0].first, "Please confirm");
    EXPECT_EQ(Front.Questions[0].second,
              "This file already exists. Do you want to erase " + SavePath("mine.tav") + " ?");
    EXPECT_EQ(ReadAll(SavePath("mine.tav")), first);

    Front.YesNoAnswer = true;
    SaveAs(SavePath("mine.tav"));
    EXPECT_NE(ReadAll(SavePath("mine.tav")), first);
}

TEST_F(SavedGamesTest, CancelledDialogsInSliderLeaveTheBoardShown) {
    Tavuri.GameFor(GameMode::Slider).Start(Sender::SliderEasy);
    const SliderBoard board = TheSlider().Board();
    Front.FileAnswer.reset();
    Tavuri.SaveGameClick(SaveSender::Menu);
    EXPECT_EQ(Front.BoxesShown, (std::vector<bool>{false, true}));
    Tavuri.LoadGameClick(SaveSender::Menu);
    EXPECT_EQ(Front.BoxesShown, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Front.FileDialogs.back().Title, "Please select the game to load");
    EXPECT_FALSE(Front.FileDialogs.back().Save);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Slider);
    EXPECT_TRUE(Front.Effects.SliderPanels);
    EXPECT_EQ(TheSlider().Board(), board);
    EXPECT_FALSE(fs::exists(Dir.Path() / "Savegame" / "Quicksave.tav"));
}

TEST_F(SavedGamesTest, SliderKeepsJokersNextTilesAndScoreAndPlaysEasy) {
    Tavuri.GameFor(GameMode::Slider).Start(Sender::SliderHard);
    const SliderBoard board =
        test::SliderRows({"7000000", "0123", "", "", "", "", "", "", "00000007"});
    TheSlider().SetPosition(board, {6, 0, 5}, 23);
    SaveAs(SavePath("slider.tav"));
    EXPECT_EQ(DataLine(ReadAll(SavePath("slider.tav"))).size(), 91u);

    Tavuri.Memory(Sender::MemoryHard);
    LoadFrom(SavePath("slider.tav"));
    ASSERT_EQ(Tavuri.Mode(), GameMode::Slider);
    EXPECT_EQ(test::SliderText(TheSlider().Board()), test::SliderText(board));
    EXPECT_EQ(TheSlider().NextTiles(), (SliderNextTiles{6, 0, 5}));
    EXPECT_EQ(TheSlider().Score(), 23);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 5);
    EXPECT_FALSE(TheSlider().BackAvailable());
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1030);
    EXPECT_TRUE(Tavuri.Settings().JokerAllow);
}

TEST_F(SavedGamesTest, SliderWithoutJokersKeepsItsCategoryOrTakesTheJokerOption) {
    Tavuri.GameFor(GameMode::Slider).Start(Sender::SliderEasy);
    TheSlider().SetPosition(test::SliderRows({"1234", "56"}), {0, 1, 2}, 4);
    SaveAs(SavePath("plain.tav"));
    // A Slider category in force is kept...
    LoadFrom(SavePath("plain.tav"));
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1030);
    // ...any other takes the one the joker option names.
    Tavuri.Memory(Sender::MemoryEasy);
    Tavuri.Settings().JokerAllow = false;
    LoadFrom(SavePath("plain.tav"));
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1031);
}

TEST_F(SavedGamesTest, QuickSaveInMemoryWritesNothingAndClearsTheFlag) {
    Tavuri.Settings().AutoSave = true;
    Tavuri.Shared().QuickSaved = true;
    Tavuri.Memory(Sender::MemoryEasy);
    Tavuri.QuickSaveAtExit();
    EXPECT_FALSE(Tavuri.Shared().QuickSaved);
    EXPECT_FALSE(fs::exists(SavePath("Quicksave.tav")));
    // With nothing to resume the start-up load does nothing.
    Tavuri.LoadGameClick(SaveSender::Exit);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Memory);
    EXPECT_TRUE(Front.Messages.empty());
}

TEST_F(SavedGamesTest, QuickSaveIsWrittenOnlyWithTheOptionAndResumedAtStart) {
    Tavuri.FourRivers(Sender::RiversEasy);
    Tavuri.Shared().QuickSaved = true;
    Tavuri.QuickSaveAtExit();
    EXPECT_FALSE(Tavuri.Shared().QuickSaved);
    EXPECT_FALSE(fs::exists(SavePath("Quicksave.tav")));

    Tavuri.Settings().AutoSave = true;
    RemoveHintedPair();
    const auto played = Places();
    Tavuri.QuickSaveAtExit();
    EXPECT_TRUE(Tavuri.Shared().QuickSaved);
    EXPECT_TRUE(Front.FileDialogs.empty());
    ASSERT_TRUE(fs::exists(SavePath("Quicksave.tav")));

    Tavuri.RandomSolitaireGame1Click();
    Tavuri.LoadGameClick(SaveSender::Exit);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Rivers);
    EXPECT_EQ(Places(), played);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1000);
    EXPECT_TRUE(Front.FileDialogs.empty());
}

// Closing while the game is paused or the window is in the background (a log-out, a kill)
// keeps the game that was interrupted, and the next start resumes it where it stood.
struct Interruption {
    const char* Name;
    bool Pause, Deactivate;
};

class QuickSaveOfInterruptedGame : public SavedGamesTest,
                                   public ::testing::WithParamInterface<Interruption> {};

TEST_P(QuickSaveOfInterruptedGame, IsWrittenAndResumed) {
    Tavuri.Settings().AutoSave = true;
    Tavuri.FourRivers(Sender::RiversEasy);
    RemoveHintedPair();
    const auto played = Places();
    if (GetParam().Pause) Tavuri.PauseClick();
    if (GetParam().Deactivate) Tavuri.FormDeactivate();
    ASSERT_NE(Tavuri.Mode(), GameMode::Rivers);
    Tavuri.QuickSaveAtExit();
    EXPECT_TRUE(Tavuri.Shared().QuickSaved);
    ASSERT_TRUE(fs::exists(SavePath("Quicksave.tav")));

    Tavuri.RandomSolitaireGame1Click();
    Tavuri.LoadGameClick(SaveSender::Exit);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Rivers);
    EXPECT_EQ(Places(), played);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuickSaveOfInterruptedGame,
                         ::testing::Values(Interruption{"Paused", true, false},
                                           Interruption{"Inactive", false, true},
                                           Interruption{"PausedThenInactive", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SavedGamesTest, ArgumentWithCapitalExtensionIsLoadedInsteadOfTheQuickSave) {
    Tavuri.GameFor(GameMode::Slider).Start(Sender::SliderEasy);
    TheSlider().SetPosition(test::SliderRows({"111"}), {1, 1, 1}, 9);
    SaveAs(SavePath("Quicksave.tav"));
    TheSlider().SetPosition(test::SliderRows({"222"}), {2, 2, 2}, 8);
    const std::string argument = Dir.Write("ARGUMENT.TAV", "");
    fs::copy_file(SavePath("Quicksave.tav"), argument, fs::copy_options::overwrite_existing);
    TheSlider().SetPosition(test::SliderRows({"333"}), {3, 3, 3}, 7);
    SaveAs(SavePath("Quicksave.tav"));

    Tavuri.Memory(Sender::MemoryEasy);
    Tavuri.LoadGameClick(SaveSender::Exit, argument);
    ASSERT_EQ(Tavuri.Mode(), GameMode::Slider);
    EXPECT_EQ(TheSlider().Score(), 9);

    // An argument that names no file: nothing happens.
    Tavuri.Memory(Sender::MemoryEasy);
    Tavuri.LoadGameClick(SaveSender::Exit, (Dir.Path() / "GONE.TAV").string());
    EXPECT_EQ(Tavuri.Mode(), GameMode::Memory);
    EXPECT_TRUE(Front.Messages.empty());
}

// A layout given as the argument whose name holds ".tav" is not a saved game: the quick save
// is resumed as without an argument, and the layout is not read as a game.
TEST_F(SavedGamesTest, ALayoutArgumentWithTavInItsNameIsNoSavedGame) {
    Tavuri.GameFor(GameMode::Slider).Start(Sender::SliderEasy);
    TheSlider().SetPosition(test::SliderRows({"111"}), {1, 1, 1}, 9);
    SaveAs(SavePath("Quicksave.tav"));
    const std::string layout =
        Dir.Write("bad.tavern.lay", ReadAll(test::ShippedLayout("Traditional")));
    Tavuri.Memory(Sender::MemoryEasy);
    Front.Clear();
    Tavuri.LoadGameClick(SaveSender::Exit, layout);
    EXPECT_TRUE(Front.Messages.empty());
    ASSERT_EQ(Tavuri.Mode(), GameMode::Slider);
    EXPECT_EQ(TheSlider().Score(), 9);
}

TEST_F(SavedGamesTest, FailedSaveIsReported) {
    StartSpecific(1, 8);
    const std::string notADirectory = Dir.Write("plain", "x");
    SaveAs(notADirectory + "/game.tav");
    ASSERT_EQ(Front.Messages.size(), 1u);
    EXPECT_TRUE(Front.Messages[0].starts_with("The game could not be saved to " + notADirectory))
        << Front.Messages[0];
}

// The game is paused while the file dialogs are open, as for every dialog, and goes on after.
TEST_F(SavedGamesTest, TheClockStopsWhileAFileIsChosen) {
    Tavuri.Settings().GoCheckPause = true;
    StartSpecific(1, 3);
    ASSERT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    std::vector<GameMode> during;
    Front.WhileFileDialogOpen = [&] { during.push_back(Tavuri.Mode()); };
    SaveAs(SavePath("paused.tav"));
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_TRUE(std::filesystem::exists(SavePath("paused.tav")));
    Front.FileAnswer.reset(); // the player cancels
    Tavuri.LoadGameClick(SaveSender::Menu);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    LoadFrom(SavePath("paused.tav"));
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_EQ(during, std::vector<GameMode>(3, GameMode::Inactive));
}

} // namespace
} // namespace tavuri
