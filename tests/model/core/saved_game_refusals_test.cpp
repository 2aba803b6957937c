// Saved games that Load Game refuses: damaged files, and games no play could have left, each
// with its message and the running game untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "board/tile_set.h"
#include "model/core/saved_games_fixture.h"
#include "persistence/saved_game.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;
using test::DataLine;
using test::SavedGamesTest;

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

// A layout line of markup and control characters is quoted short and printable.
TEST_F(SavedGamesTest, MissingLayoutMessageQuotesAReadableStartOfItsPath) {
    SavedGame g = GoodRivers();
    g.Kind = SavedKind::Solitaire;
    g.LayoutPath = "Layouts\\";
    for (int i = 0; i < 20; ++i)
        g.LayoutPath += "<table><tr><td>\t\x01";
    const std::string path = Dir.Write("nested.tav", FormatSavedGame(g));
    const std::string message = Tavuri.LoadGameFile(path);
    const std::string head = "Can't load saved game. The specified layout (";
    const std::string tail = ") isn't in your Layouts directory.";
    ASSERT_EQ(message.substr(0, head.size()), head);
    ASSERT_GE(message.size(), head.size() + tail.size());
    EXPECT_EQ(message.substr(message.size() - tail.size()), tail);
    const std::string quoted =
        message.substr(head.size(), message.size() - head.size() - tail.size());
    EXPECT_EQ(quoted.size(), QuotedPathLength + 3);
    EXPECT_EQ(quoted.substr(quoted.size() - 3), "...");
    EXPECT_EQ(quoted.substr(0, Dir.Path().string().size()), Dir.Path().string());
    EXPECT_EQ(quoted.find_first_of("\t\x01"), std::string::npos);
}

} // namespace
} // namespace tavuri
