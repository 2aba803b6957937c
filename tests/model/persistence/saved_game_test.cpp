// The .tav format: its lines, fixed-width fields and scrambling, and the reader's refusal of
// damaged files.
#include <gtest/gtest.h>

#include <string>

#include "persistence/saved_game.h"

namespace tavuri {
namespace {

// The lines of a file (ended by CR LF), without their ends.
std::vector<std::string> FileLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
    return lines;
}

// The scramble as the file's rule states it, with the key found from a written file.
std::string Unscramble(const std::string& line, std::uint8_t key) {
    std::string out = line;
    for (char& c : out)
        c = static_cast<char>(static_cast<std::uint8_t>(key - static_cast<std::uint8_t>(c)));
    return out;
}

// A Rivers board after ten removals: tiles 11..84 on the board, 1..10 in the history.
SavedGame RiversAfterTenRemovals() {
    SavedGame g;
    g.Kind = SavedKind::Rivers;
    g.Board.TilesAtStart = 84;
    g.Board.TilesLeft = 74;
    g.Board.ElapsedSeconds = 125;
    g.Board.PenaltySeconds = 40;
    for (int n = 11; n <= 84; ++n) {
        const int column = 4 + 2 * ((n - 1) % 14), row = 5 + 2 * ((n - 1) / 14);
        g.Board.Cells[static_cast<size_t>(SavedBoard::Index(column, row, 1))] =
            static_cast<std::uint8_t>(n);
    }
    for (int k = 0; k < 10; ++k)
        g.Board.History.push_back({static_cast<std::uint8_t>(k + 1), {4 + 2 * k, 5, 1}});
    g.Board.History.push_back({}); // the slot the next removal would fill
    return g;
}

SavedGame SliderGame() {
    SavedGame g;
    g.Kind = SavedKind::Slider;
    g.Slider.Score = 37;
    g.Slider.Board.Set(1, 1, 3);
    g.Slider.Board.Set(9, 9, SliderJoker);
    g.Slider.Board.Set(2, 5, 6);
    g.Slider.TilesLeft = 3;
    g.Slider.NextTiles = {6, 0, 4};
    return g;
}

TEST(SavedGameFormat, RiversFileHoldsItsFieldsAndOneRecordMoreThanRemoved) {
    const std::string bytes = FormatSavedGame(RiversAfterTenRemovals());
    const std::vector<std::string> lines = FileLines(bytes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Tavuri 8.0");
    EXPECT_EQ(lines[1], "Rivers");
    // 14 characters of counts and times, 3400 cells, 11 records of 9 characters.
    ASSERT_EQ(lines[2].size(), 3414u + 9u * 11u);
    // The first byte is the scrambled "0" of "074": the key follows from it.
    const auto key = static_cast<std::uint8_t>(static_cast<std::uint8_t>(lines[2][0]) + '0');
    const std::string data = Unscramble(lines[2], key);
    EXPECT_EQ(data.substr(0, 14), "07408401250040");
    // Tile 11 lies in column 24, row 5 of level 1: cell (level 1, column 24, row 5).
    EXPECT_EQ(data[14 + (24 - 1) * 20 + (5 - 1)], '0' + 11);
    EXPECT_EQ(data[14 + (4 - 1) * 20 + (5 - 1)], '0'); // tile 1 was removed from there
    EXPECT_EQ(data.substr(3414, 9), "001040501");      // record 0: tile 1, column 4, row 5
    EXPECT_EQ(data.substr(3414 + 90, 9), "000000000"); // the unused slot
}

TEST(SavedGameFormat, ScrambledLineHoldsNoLineBreakOrEndOfFileForAnyDataByte) {
    // Every byte a data line can hold, 48 to 192, in the cells of a board.
    SavedGame g;
    g.Kind = SavedKind::Solitaire; // tiles anywhere: the reader leaves the layout's places to Load
    g.LayoutPath = "Layouts\\Spread.lay";
    g.Board.TilesAtStart = g.Board.TilesLeft = 144;
    for (int n = 1; n <= 144; ++n)
        g.Board.Cells[static_cast<size_t>(n * 20)] = static_cast<std::uint8_t>(n);
    const std::vector<std::string> lines = FileLines(FormatSavedGame(g));
    ASSERT_EQ(lines.size(), 4u);
    for (const char c : lines[3])
        EXPECT_TRUE(c != '\n' && c != '\r' && c != '\x1A') << int(static_cast<std::uint8_t>(c));
    const SavedGameRead back = ParseSavedGame(FormatSavedGame(g));
    ASSERT_TRUE(back.Game) << back.Problem;
    EXPECT_EQ(back.Game->Board.Cells, g.Board.Cells);
}

TEST(SavedGameFormat, EveryKindReadsBackAsWritten) {
    SavedGame solitaire = RiversAfterTenRemovals();
    solitaire.Kind = SavedKind::Solitaire;
    solitaire.LayoutPath = "Layouts\\Arena.lay";
    for (const SavedGame& g : {RiversAfterTenRemovals(), solitaire, SliderGame()}) {
        const SavedGameRead r = ParseSavedGame(FormatSavedGame(g));
        ASSERT_TRUE(r.Game) << r.Problem;
        EXPECT_EQ(r.Game->Kind, g.Kind);
        EXPECT_EQ(r.Game->LayoutPath, g.LayoutPath);
        EXPECT_EQ(r.Game->Board.Cells, g.Board.Cells);
        EXPECT_EQ(r.Game->Board.History, g.Board.History);
        EXPECT_EQ(r.Game->Board.ElapsedSeconds, g.Board.ElapsedSeconds);
        EXPECT_EQ(r.Game->Board.PenaltySeconds, g.Board.PenaltySeconds);
        EXPECT_EQ(r.Game->Slider.Board, g.Slider.Board);
        EXPECT_EQ(r.Game->Slider.NextTiles, g.Slider.NextTiles);
        EXPECT_EQ(r.Game->Slider.Score, g.Slider.Score);
    }
    const std::vector<std::string> lines = FileLines(FormatSavedGame(solitaire));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Solitaire");
    EXPECT_EQ(lines[2], "Layouts\\Arena.lay");
    const std::vector<std::string> slider = FileLines(FormatSavedGame(SliderGame()));
    ASSERT_EQ(slider.size(), 3u);
    EXPECT_EQ(slider[2].size(), 91u);
}

TEST(SavedGameFormat, FreshDealHasNoHistoryAndLinesMayEndInLineFeedsAlone) {
    SavedGame g = RiversAfterTenRemovals();
    for (int n = 1; n <= 10; ++n)
        g.Board.Cells[static_cast<size_t>(SavedBoard::Index(4 + 2 * (n - 1), 5, 1))] =
            static_cast<std::uint8_t>(n);
    g.Board.TilesLeft = 84;
    g.Board.History.clear();
    std::string bytes = FormatSavedGame(g);
    EXPECT_EQ(FileLines(bytes)[2].size(), 3414u);
    for (size_t at; (at = bytes.find("\r\n")) != std::string::npos;)
        bytes.erase(at, 1);
    const SavedGameRead r = ParseSavedGame(bytes);
    ASSERT_TRUE(r.Game) << r.Problem;
    EXPECT_TRUE(r.Game->Board.History.empty());
}

struct DamageCase {
    const char* Name;
    std::string (*Damage)(std::string bytes);
    const char* Message; // the start of the message
};

// The data line's position in a written Rivers file, and its byte for a data byte.
constexpr size_t DataStart = 10 + 2 + 6 + 2;
char Scrambled(char data) {
    return static_cast<char>(static_cast<std::uint8_t>(240 - static_cast<std::uint8_t>(data)));
}

const DamageCase DamageCases[] = {
    {"Empty", [](std::string) { return std::string(); }, "This saved game is damaged"},
    {"Truncated", [](std::string b) { return b.substr(0, DataStart + 2000); },
     "This saved game is damaged and cannot be loaded: its data line is too short."},
    {"HistoryCutShort", [](std::string b) { return b.substr(0, b.size() - 2 - 5); },
     "This saved game is damaged and cannot be loaded: its data line is too short."},
    {"NoDataLine", [](std::string b) { return b.substr(0, DataStart); },
     "This saved game is damaged and cannot be loaded: its data line is missing."},
    {"WrongSignature", [](std::string b) { return "Tavuri 6.0" + b.substr(10); },
     "This saved game is optimised for Tavuri 6.0"},
    {"LetterInNumber",
     [](std::string b) {
         b[DataStart + 8] = Scrambled('x');
         return b;
     },
     "This saved game is damaged and cannot be loaded: a number field holds other characters "
     "than digits."},
    {"LetterInHistory",
     [](std::string b) {
         b[DataStart + 3414 + 4] = Scrambled('A');
         return b;
     },
     "This saved game is damaged and cannot be loaded: a number field holds other characters "
     "than digits."},
    {"UnknownKind", [](std::string b) { return b.replace(12, 6, "Unknown"); },
     "This saved game holds a game that Tavuri cannot load (\"Unknown\")."},
    {"CellBeyondTiles",
     [](std::string b) {
         b[DataStart + 14] = Scrambled(static_cast<char>('0' + 145));
         return b;
     },
     "This saved game is damaged and cannot be loaded: a cell holds a value out of range."},
    {"TileTwice",
     [](std::string b) {
         // Tile 11 again, on the place of tile 12.
         b[DataStart + 14 + (26 - 1) * 20 + 4] = b[DataStart + 14 + (24 - 1) * 20 + 4];
         return b;
     },
     "This saved game is damaged and cannot be loaded: a tile lies twice on the board."},
    {"CountDisagrees",
     [](std::string b) {
         b[DataStart + 2] = Scrambled('5'); // 075 tiles left, 74 on the board
         return b;
     },
     "This saved game is damaged and cannot be loaded: its tile count does not match its board."},
    {"RiversOfOddSize",
     [](std::string b) {
         b[DataStart + 5] = Scrambled('5'); // 085 tiles at start
         return b;
     },
     "This saved game is damaged and cannot be loaded: a Rivers board has 84 or 144 tiles."},
    {"HistoryTileBeyond",
     [](std::string b) {
         b[DataStart + 3414] = Scrambled('9');
         return b;
     },
     "This saved game is damaged and cannot be loaded: a history record is out of range."},
    // Back would put these tiles back: nothing, a tile still on the board, one tile twice, a
    // place outside the board.
    {"HistoryTileZero",
     [](std::string b) {
         b[DataStart + 3414 + 2] = Scrambled('0');
         return b;
     },
     "This saved game is damaged and cannot be loaded: a history record is out of range."},
    {"HistoryTileOnTheBoard",
     [](std::string b) {
         b[DataStart + 3414 + 1] = Scrambled('1'); // tile 11
         return b;
     },
     "This saved game is damaged and cannot be loaded: a history record is out of range."},
    {"HistoryTileTwice",
     [](std::string b) {
         b[DataStart + 3414 + 9 + 2] = Scrambled('1'); // the second record names tile 1 again
         return b;
     },
     "This saved game is damaged and cannot be loaded: a history record is out of range."},
    {"HistoryPlaceZero",
     [](std::string b) {
         b[DataStart + 3414 + 4] = Scrambled('0'); // column 00
         return b;
     },
     "This saved game is damaged and cannot be loaded: a history record is out of range."},
};

class SavedGameDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SavedGameDamage, IsRefusedWithItsMessage) {
    const std::string bytes = GetParam().Damage(FormatSavedGame(RiversAfterTenRemovals()));
    const SavedGameRead r = ParseSavedGame(bytes);
    EXPECT_FALSE(r.Game);
    EXPECT_TRUE(r.Problem.starts_with(GetParam().Message)) << r.Problem;
}

INSTANTIATE_TEST_SUITE_P(Files, SavedGameDamage, ::testing::ValuesIn(DamageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A Solitaire tile never moves, so its place stays empty once it has gone; Rivers slides
// other tiles into it.
TEST(SavedGameFormat, ARemovedTilesPlaceIsEmptyInSolitaireOnly) {
    SavedGame g = RiversAfterTenRemovals();
    g.Board.History[3].Place = {24, 5, 1}; // where tile 11 lies
    EXPECT_TRUE(ParseSavedGame(FormatSavedGame(g)).Game) << "Rivers";
    g.Kind = SavedKind::Solitaire;
    g.LayoutPath = "Layouts\\Arena.lay";
    const SavedGameRead taken = ParseSavedGame(FormatSavedGame(g));
    EXPECT_FALSE(taken.Game);
    EXPECT_NE(taken.Problem.find("history record"), std::string::npos) << taken.Problem;
    g.Board.History[3].Place = g.Board.History[2].Place; // two tiles from one place
    EXPECT_FALSE(ParseSavedGame(FormatSavedGame(g)).Game);
    g.Board.History[3].Place = {10, 5, 1}; // its own place again
    EXPECT_TRUE(ParseSavedGame(FormatSavedGame(g)).Game) << "Solitaire";
}

TEST(SavedGameFormat, SolitaireLayoutMustBeAPlainNameInTheLayoutsDirectory) {
    SavedGame g = RiversAfterTenRemovals();
    g.Kind = SavedKind::Solitaire;
    const std::pair<const char*, const char*> lines[] = {
        {"Layouts\\Arena.lay", "Arena.lay"},
        {"Layouts/Arena.lay", "Arena.lay"},
        {"layouts\\Block.shp", "Block.shp"},
        {"Layouts\\..\\Tavuri.ini", ""},
        {"..\\Layouts\\Arena.lay", ""},
        {"Layouts\\sub\\Arena.lay", ""},
        {"/etc/Arena.lay", ""},
        {"Arena.lay", ""},
        {"Layouts\\", ""},
    };
    for (const auto& [line, name] : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(LayoutFileOfLine(line), name);
        g.LayoutPath = line;
        const SavedGameRead r = ParseSavedGame(FormatSavedGame(g));
        EXPECT_EQ(r.Game.has_value(), *name != '\0');
        if (!r.Game) {
            EXPECT_EQ(r.Problem, std::string("Can't load saved game. The specified layout (") +
                                     line + ") isn't in your Layouts directory.");
        }
    }
    EXPECT_EQ(SavedLayoutLine("/opt/tavuri/Layouts/Arena.lay"), "Layouts\\Arena.lay");
}

TEST(SavedGameFormat, ExtensionIsFoundInAnyCaseAndAppendedWhenMissing) {
    EXPECT_TRUE(IsSavedGamePath("/home/p/GAME.TAV"));
    EXPECT_TRUE(IsSavedGamePath("game.Tav"));
    EXPECT_FALSE(IsSavedGamePath("game.lay"));
    // Only the end of the name counts: a layout with ".tav" inside its name is no saved game.
    EXPECT_FALSE(IsSavedGamePath("bad.tavern.lay"));
    EXPECT_FALSE(IsSavedGamePath("/home/p/my.tav/Traditional.lay"));
    EXPECT_FALSE(IsSavedGamePath("game.tav~"));
    EXPECT_EQ(WithSavedGameExtension("/s/mine"), "/s/mine.tav");
    EXPECT_EQ(WithSavedGameExtension("/s/Mine.TAV"), "/s/Mine.TAV");
    EXPECT_EQ(WithSavedGameExtension("/s/my.tavern"), "/s/my.tavern.tav");
}

// Every refusal of the reader is its own: a game of no tiles, a Rivers tile off a Rivers deal's
// places, an ended Slider game, a Slider line with more than three next tiles.
TEST(SavedGameFormat, ShapesNoGameCanHaveAreRefused) {
    SavedGame noTiles = RiversAfterTenRemovals();
    noTiles.Kind = SavedKind::Solitaire;
    noTiles.LayoutPath = "Layouts\\Traditional.lay";
    noTiles.Board.Cells.fill(0);
    noTiles.Board.History.clear();
    noTiles.Board.TilesAtStart = noTiles.Board.TilesLeft = 0;
    SavedGame offPlaces = RiversAfterTenRemovals();
    offPlaces.Board.Cells[static_cast<size_t>(SavedBoard::Index(24, 5, 1))] = 0;
    offPlaces.Board.Cells[static_cast<size_t>(SavedBoard::Index(24, 17, 1))] = 11;
    SavedGame full = SliderGame();
    for (int x = 1; x <= SliderSize; ++x)
        for (int y = 1; y <= SliderSize; ++y)
            full.Slider.Board.Set(x, y, static_cast<std::uint8_t>((x * 3 + y) % 7 + 1));
    const std::string longer =
        FormatSavedGame(SliderGame())
            .insert(FormatSavedGame(SliderGame()).size() - 2, 1, static_cast<char>(240 - '2'));
    const std::pair<std::string, const char*> cases[] = {
        {FormatSavedGame(noTiles), "it holds a game of no tiles"},
        {FormatSavedGame(offPlaces), "a tile lies off the places of a Rivers deal"},
        {FormatSavedGame(full), "its Slider board has no empty cell left"},
        {longer, "its data line is longer than its game needs"},
    };
    for (const auto& [bytes, why] : cases) {
        SCOPED_TRACE(why);
        const SavedGameRead r = ParseSavedGame(bytes);
        EXPECT_FALSE(r.Game);
        EXPECT_EQ(r.Problem,
                  std::string("This saved game is damaged and cannot be loaded: ") + why + ".");
    }
}

} // namespace
} // namespace tavuri
