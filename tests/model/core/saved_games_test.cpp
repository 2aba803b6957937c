// Saved games through the controller: Save Game and Load Game with their dialogs, the three
// kinds of game, the clock going on, the quick save at exit and its resume, and damaged files
// that leave the running game untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "board/tile_set.h"
#include "games/slider/slider.h"
#include "persistence/saved_game.h"
#include "support/controller_fixture.h"
#include "support/slider_boards.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The data line of a written file (its last line), as it stands in the file.
std::string DataLine(const std::string& bytes) {
    const size_t end = bytes.rfind("\r\n");
    const size_t start = bytes.rfind("\r\n", end - 1) + 2;
    return bytes.substr(start, end - start);
}

class SavedGamesTest : public test::ControllerTest {
protected:
    SavedGamesTest() {
        Tavuri.Settings().AnimateTileRivers = false;
        Tavuri.Settings().ShowGirls = false;
    }

    std::string SavePath(const std::string& name) const {
        return (Dir.Path() / "Savegame" / name).string();
    }
    // Save Game with the dialog answering path.
    void SaveAs(const std::string& path) {
        Front.FileAnswer = path;
        Tavuri.SaveGameClick(SaveSender::Menu);
    }
    void LoadFrom(const std::string& path) {
        Front.FileAnswer = path;
        Tavuri.LoadGameClick(SaveSender::Menu);
    }

    std::map<int, TilePosition> Places() const {
        std::map<int, TilePosition> places;
        for (int n = 1; n <= TileCount; ++n)
            if (Tavuri.TheBoard().Place(n).OnBoard()) places[n] = Tavuri.TheBoard().Place(n);
        return places;
    }

    // Removes a pair the hint finds (Solitaire and Rivers).
    void RemoveHintedPair() {
        Tick();
        Tavuri.Hint();
        const int a = Tavuri.Play().HintTile1, b = Tavuri.Play().HintTile2;
        ASSERT_NE(a, 0) << "no pair left to hint";
        ClickTile(a);
        ClickTile(b);
        ASSERT_FALSE(Tavuri.TheBoard().Place(a).OnBoard());
    }

    Slider& TheSlider() { return *Tavuri.GameAs<Slider>(GameMode::Slider); }
};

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

// The state a refused load must not touch.
struct Snapshot {
    GameMode Mode;
    std::int32_t Category, TilesLeft, TilesAtStart, Elapsed, Penalty;
    std::map<int, TilePosition> Places;
    std::vector<MoveRecord> History;
    std::string LayoutPath, LayoutTitle;
    LayoutMap Map;
    bool operator==(const Snapshot&) const = default;
};

struct BadFile {
    const char* Name;
    std::string (*Bytes)();
    std::string Message; // the start of the message; the missing layout's path follows
};

SavedGame GoodRivers() {
    SavedGame g;
    g.Kind = SavedKind::Rivers;
    g.Board.TilesAtStart = g.Board.TilesLeft = 84;
    for (int n = 1; n <= 84; ++n)
        g.Board.Cells[static_cast<size_t>(SavedBoard::Index(
            4 + 2 * ((n - 1) % 14), 5 + 2 * ((n - 1) / 14), 1))] = static_cast<std::uint8_t>(n);
    return g;
}

// A Solitaire game on Traditional as a deal leaves it: tile n on the n-th place of the map.
SavedGame OnTraditional() {
    LayoutMap map;
    std::string title;
    EXPECT_TRUE(ReadLayFile(test::ShippedLayout("Traditional"), map, title).Ok());
    SavedGame g;
    g.Kind = SavedKind::Solitaire;
    g.LayoutPath = "Layouts\\Traditional.lay";
    int n = 0;
    for (int l = 1; l <= BoardLevels; ++l)
        for (int r = 1; r <= BoardRows; ++r)
            for (int c = 1; c <= BoardColumns; ++c)
                if (map.At(l, r - 1, c - 1) != 0)
                    g.Board.Cells[static_cast<size_t>(SavedBoard::Index(c, r, l))] =
                        static_cast<std::uint8_t>(++n);
    g.Board.TilesAtStart = g.Board.TilesLeft = n;
    return g;
}

TilePosition PlaceOf(const SavedBoard& b, int tile) {
    for (int l = 1; l <= BoardLevels; ++l)
        for (int c = 1; c <= BoardColumns; ++c)
            for (int r = 1; r <= BoardRows; ++r)
                if (b.Cell(c, r, l) == tile) return {c, r, l};
    return {};
}

// Takes tiles 1 and 2 off the board with their history; the second record names place.
SavedGame TwoRemovedOnTraditional(TilePosition second) {
    SavedGame g = OnTraditional();
    const TilePosition first = PlaceOf(g.Board, 1);
    if (second.Column == 0) second = PlaceOf(g.Board, 2);
    g.Board.Cells[static_cast<size_t>(SavedBoard::Index(first.Column, first.Row, first.Level))] = 0;
    const TilePosition two = PlaceOf(g.Board, 2);
    g.Board.Cells[static_cast<size_t>(SavedBoard::Index(two.Column, two.Row, two.Level))] = 0;
    g.Board.TilesLeft -= 2;
    g.Board.History = {{1, first}, {2, second}, {}};
    return g;
}

// A Traditional cell that is no place of it, on level 5 where no tile covers it.
constexpr TilePosition OffTraditional{1, 1, 5};

// The data line of a file given one more character (scrambled like the rest).
std::string WithLongerDataLine(const std::string& bytes) {
    return bytes.substr(0, bytes.size() - 2) + static_cast<char>(240 - '3') + "\r\n";
}

std::string Damaged(const char* why) {
    return std::string("This saved game is damaged and cannot be loaded: ") + why;
}

const BadFile BadFiles[] = {
    // Two matching tiles on Traditional would be won in two clicks, for its hall of fame.
    {"FakeRecordOnTraditional",
     [] {
         SavedGame g = OnTraditional();
         for (std::uint8_t& cell : g.Board.Cells)
             if (cell > 2) cell = 0;
         g.Board.TilesAtStart = g.Board.TilesLeft = 2;
         return FormatSavedGame(g);
     },
     Damaged("its tile count is not the number of places of its layout.")},
    {"TileOffTheLayout",
     [] {
         SavedGame g = OnTraditional();
         const TilePosition p = PlaceOf(g.Board, 144);
         g.Board.Cells[static_cast<size_t>(SavedBoard::Index(p.Column, p.Row, p.Level))] = 0;
         g.Board.Cells[static_cast<size_t>(SavedBoard::Index(1, 1, 5))] = 144;
         return FormatSavedGame(g);
     },
     Damaged("a tile lies off the places of its layout.")},
    {"HistoryOffTheLayout", [] { return FormatSavedGame(TwoRemovedOnTraditional(OffTraditional)); },
     Damaged("a tile lies off the places of its layout.")},
    {"TwoTilesOnOnePlace",
     [] {
         SavedGame g = OnTraditional();
         return FormatSavedGame(TwoRemovedOnTraditional(PlaceOf(g.Board, 3)));
     },
     Damaged("a history record is out of range.")},
    {"NoTiles",
     [] {
         SavedGame g = OnTraditional();
         g.Board.Cells.fill(0);
         g.Board.TilesAtStart = g.Board.TilesLeft = 0;
         return FormatSavedGame(g);
     },
     Damaged("it holds a game of no tiles.")},
    {"RiversTileOffItsPlaces",
     [] {
         SavedGame g = GoodRivers();
         g.Board.Cells[static_cast<size_t>(SavedBoard::Index(30, 15, 1))] = 0;
         g.Board.Cells[static_cast<size_t>(SavedBoard::Index(31, 15, 1))] = 84;
         return FormatSavedGame(g);
     },
     Damaged("a tile lies off the places of a Rivers deal.")},
    {"RiversEasyTilesOnALevelOfTheHardOne",
     [] {
         SavedGame g = GoodRivers();
         g.Board.Cells[static_cast<size_t>(SavedBoard::Index(30, 15, 1))] = 0;
         g.Board.Cells[static_cast<size_t>(SavedBoard::Index(28, 15, 2))] = 84;
         return FormatSavedGame(g);
     },
     Damaged("a tile lies off the places of a Rivers deal.")},
    {"RiversHistoryOffItsPlaces",
     [] {
         SavedGame g = GoodRivers();
         g.Board.Cells[static_cast<size_t>(SavedBoard::Index(4, 5, 1))] = 0;
         g.Board.Cells[static_cast<size_t>(SavedBoard::Index(6, 5, 1))] = 0;
         g.Board.TilesLeft = 82;
         g.Board.History = {{1, {4, 5, 1}}, {2, {3, 5, 1}}, {}};
         return FormatSavedGame(g);
     },
     Damaged("a history record is out of range.")},
    {"SliderEnded",
     [] {
         SavedGame g;
         g.Kind = SavedKind::Slider;
         for (int x = 1; x <= SliderSize; ++x)
             for (int y = 1; y <= SliderSize; ++y)
                 g.Slider.Board.Set(x, y, static_cast<std::uint8_t>((x + 2 * y) % 6 + 1));
         g.Slider.TilesLeft = SliderSize * SliderSize;
         g.Slider.Score = 120;
         return FormatSavedGame(g);
     },
     Damaged("its Slider board has no empty cell left.")},
    {"SliderWithFourNextTiles",
     [] {
         SavedGame g;
         g.Kind = SavedKind::Slider;
         g.Slider.Board.Set(3, 3, 2);
         g.Slider.TilesLeft = 1;
         return WithLongerDataLine(FormatSavedGame(g));
     },
     Damaged("its data line is longer than its game needs.")},
    {"Truncated", [] { return FormatSavedGame(GoodRivers()).substr(0, 600); },
     "This saved game is damaged and cannot be loaded: its data line is too short."},
    {"WrongSignature", [] { return "Tavuri 6.0\r\n" + FormatSavedGame(GoodRivers()).substr(12); },
     "This saved game is optimised for Tavuri 6.0"},
    {"LetterInNumber",
     [] {
         std::string b = FormatSavedGame(GoodRivers());
         b[20 + 1] = static_cast<char>(240 - 'O');
         return b;
     },
     "This saved game is damaged and cannot be loaded: a number field holds other characters "
     "than digits."},
    {"UnknownKind",
     [] {
         return std::string("Tavuri 8.0\r\nUnknown\r\n") + DataLine(FormatSavedGame(GoodRivers())) +
                "\r\n";
     },
     "This saved game holds a game that Tavuri cannot load (\"Unknown\")."},
    {"MissingLayout",
     [] {
         SavedGame g = GoodRivers();
         g.Kind = SavedKind::Solitaire;
         g.LayoutPath = "Layouts\\Gone.lay";
         return FormatSavedGame(g);
     },
     "Can't load saved game. The specified layout ("},
    {"DamagedLayout",
     [] {
         SavedGame g = GoodRivers();
         g.Kind = SavedKind::Solitaire;
         g.LayoutPath = "Layouts\\Broken.lay";
         return FormatSavedGame(g);
     },
     ""},
};

class SavedGameRefused : public SavedGamesTest, public ::testing::WithParamInterface<BadFile> {
protected:
    Snapshot Take() const {
        const Board& b = Tavuri.TheBoard();
        const GameClock& c = Tavuri.Play().Clock;
        Snapshot s{Tavuri.Mode(),
                   Tavuri.Shared().ScoreCategory,
                   b.TilesLeft,
                   b.TilesAtStart,
                   c.ElapsedSeconds,
                   c.PenaltySeconds,
                   Places(),
                   {},
                   Tavuri.Shared().CurrentLayoutPath,
                   Tavuri.Shared().CurrentLayoutTitle,
                   Tavuri.Layout()};
        for (int k = 0; k < 8; ++k)
            s.History.push_back(Tavuri.Play().History.At(k));
        return s;
    }
};

TEST_P(SavedGameRefused, WithItsMessageAndTheRunningGameUntouched) {
    Dir.Write("Layouts/Broken.lay", "Tavuri 3.0\r\nBroken\r\n0101");
    // The pause around the dialog redraws the board when it ends; only the load is watched here.
    Tavuri.Settings().GoCheckPause = false;
    StartSpecific(1, 321);
    RemoveHintedPair();
    Wait(3'000);
    const Snapshot before = Take();
    const std::string path = Dir.Write("bad.tav", GetParam().Bytes());
    Front.Clear();
    LoadFrom(path);
    ASSERT_EQ(Front.Messages.size(), 1u);
    EXPECT_TRUE(Front.Messages[0].starts_with(GetParam().Message)) << Front.Messages[0];
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(Front.FullRedraws, 0);
    // The tool's door refuses it the same way.
    EXPECT_EQ(Tavuri.LoadGameFile(path), Front.Messages[0]);
    EXPECT_TRUE(Take() == before);
}

INSTANTIATE_TEST_SUITE_P(Files, SavedGameRefused, ::testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.Name); });

// The fake record: refused, and nothing reaches Traditional's hall of fame however the game
// running goes on.
TEST_F(SavedGamesTest, TwoTilesOnTraditionalWriteNoRecord) {
    Tavuri.Shared().PlayerName = "Cheater";
    const std::string path = Dir.Write("fake.tav", BadFiles[0].Bytes());
    LoadFrom(path);
    ASSERT_EQ(Front.Messages.size(), 1u);
    EXPECT_EQ(Front.Messages[0], BadFiles[0].Message);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    Wait(2'000);
    EXPECT_TRUE(Front.GameOvers.empty());
    EXPECT_TRUE(Tavuri.HallOfFame().Records(1)[0].IsEmpty());
    EXPECT_FALSE(fs::exists(Tavuri.Shared().Paths.HallOfFamePath()));
}

TEST_F(SavedGamesTest, MissingLayoutMessageNamesItsPath) {
    SavedGame g = GoodRivers();
    g.Kind = SavedKind::Solitaire;
    g.LayoutPath = "Layouts/Gone.lay";
    const std::string path = Dir.Write("gone.tav", FormatSavedGame(g));
    EXPECT_EQ(Tavuri.LoadGameFile(path), "Can't load saved game. The specified layout (" +
                                             Dir.Path().string() + "/Layouts/" +
                                             "Gone.lay) isn't in your Layouts directory.");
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
