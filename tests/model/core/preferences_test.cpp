// Tavuri.ini: defaults, the round trip, the version rule, damaged files and the custom colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/data_paths.h"
#include "core/preferences.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

// Title is what Read compares with CurrentVersion and what Write stores. A file written under
// "Tavuri 8.41" is therefore not current here.
constexpr const char* Title = "Tavuri 8.42";

// The bytes of a literal, NULs included.
template <std::size_t N> std::string Bytes(const char (&text)[N]) {
    // N counts the terminating NUL, so N - 1 drops only that one. Passing the length keeps any
    // NULs inside the literal, which a plain const char* constructor would stop at.
    return std::string(text, N - 1);
}

// Loaded keeps the PreferencesFile beside what it filled in, because later writes and the Problem
// and WriteProblem reports go through the same object.
struct Loaded {
    Preferences Prefs;
    Options Opts;
    PreferencesFile File;
};

// The screen size defaults to 1280 by 800. It decides the default window bounds, and the width is
// kept as PreviousRes.
void Read(const test::ScratchDir& dir, Loaded& l, int screenWidth = 1280, int screenHeight = 800) {
    l.File.Read(DataPaths(dir.Path().string()).PreferencesPath(), Title, screenWidth, screenHeight,
                l.Prefs, l.Opts);
}

TEST(PreferencesTest, NoFileGivesTheDefaults) {
    test::ScratchDir dir;
    Loaded l;
    Read(dir, l);
    // Options is default-constructed here.
    const Options defaults;
    EXPECT_TRUE(l.Prefs.Current);
    EXPECT_EQ(l.Prefs.Highlight, 3) << "a green rectangle";
    EXPECT_TRUE(l.Prefs.Maximize);
    EXPECT_TRUE(l.Prefs.Resources.Language.empty()) << "the first-run chooser will ask";
    EXPECT_EQ(l.Prefs.Resources.ScoreCategory, -1);
    EXPECT_EQ(l.Prefs.Resources.Background, -1);
    EXPECT_EQ(l.Prefs.PlayerName, "Player1");
    EXPECT_EQ(l.Prefs.BorderColor, 0x3C9EDC) << "honey-gold sides";
    EXPECT_EQ(l.Prefs.Bounds, (WindowBounds{0, 0, 800, 576}));
    EXPECT_EQ(l.Prefs.PreviousRes, 1280);
    EXPECT_EQ(l.Prefs.Font, MainFont{});
    EXPECT_TRUE(l.Opts.Toolbar1 && l.Opts.ShowTitle && l.Opts.ShowHallFame);
    EXPECT_TRUE(l.Opts.Moves && l.Opts.ShowTime && l.Opts.AnimateTiles && l.Opts.Shuffable);
    EXPECT_FALSE(l.Opts.Vertical || l.Opts.Winnable || l.Opts.ShowGirls || l.Opts.AutoSave);
    // The count of starts reaches the disk at once.
    Ini written;
    ASSERT_TRUE(written.Load(dir.File("Tavuri.ini")));
    EXPECT_EQ(written.ReadInteger("Tavuri", "Launches", 0), 1);

    // A second, empty directory makes this a fresh first run with a 640 by 480 screen. The bounds
    // then come out as 640 by 456 instead of 800 by 576.
    Loaded small;
    test::ScratchDir other;
    Read(other, small, 640, 480);
    EXPECT_EQ(small.Prefs.Bounds, (WindowBounds{0, 0, 640, 456}));
}

TEST(PreferencesTest, WritingAndReadingRoundTrips) {
    test::ScratchDir dir;
    Loaded first;
    Read(dir, first);
    first.Opts.Vertical = true;
    first.Opts.CoolMenu1 = false;
    first.Opts.AnimateChain = false; // a key whose game comes later
    first.Prefs.Highlight = 1;
    first.Prefs.PlayerName = "Zed";
    first.Prefs.Resources.Background = 4;
    first.Prefs.Resources.BackgroundName = "Seashore";
    first.Prefs.Resources.TilesetName = "Jade Night";
    first.Prefs.Resources.Language = "English";
    first.Prefs.SpeedFall = 0;
    first.Prefs.StartLevel = 7;
    first.Prefs.Bounds = {10, 20, 700, 500};
    first.Prefs.Font = {204, 255, "Liberation Serif", 12, true, true};
    first.Prefs.CustomColors[3] = "ColorD=00FF00";
    ASSERT_TRUE(first.File.Write(Title, first.Prefs, first.Opts));
    const auto bytes = ReadWholeFile(dir.File("Tavuri.ini"));
    ASSERT_TRUE(bytes);
    // rfind with position 0 matches only at the start, so the file must begin with the section
    // header.
    EXPECT_EQ(bytes->rfind("[Tavuri]", 0), 0u);
    // These two checks fix the order of keys in the written file, not just their presence.
    EXPECT_LT(bytes->find("CurrentVersion="), bytes->find("Highlight="));
    EXPECT_LT(bytes->find("Language="), bytes->find("FontCharset="));

    Loaded second;
    Read(dir, second);
    EXPECT_TRUE(second.Opts.Vertical);
    EXPECT_FALSE(second.Opts.CoolMenu1);
    EXPECT_FALSE(second.Opts.AnimateChain);
    EXPECT_EQ(second.Prefs.Highlight, 1);
    EXPECT_EQ(second.Prefs.PlayerName, "Zed");
    EXPECT_EQ(second.Prefs.Resources.Background, 4);
    EXPECT_EQ(second.Prefs.Resources.BackgroundName, "Seashore");
    EXPECT_EQ(second.Prefs.Resources.TilesetName, "Jade Night");
    EXPECT_EQ(second.Prefs.Resources.Language, "English");
    EXPECT_EQ(second.Prefs.SpeedFall, 0);
    // A stored 0 stands for a fall speed of 0.5.
    EXPECT_EQ(FallSpeedFromStored(second.Prefs.SpeedFall), 0.5);
    EXPECT_EQ(second.Prefs.StartLevel, 7);
    EXPECT_EQ(second.Prefs.Bounds, (WindowBounds{10, 20, 700, 500}));
    EXPECT_EQ(second.Prefs.Font, first.Prefs.Font);
    EXPECT_EQ(second.Prefs.CustomColors, first.Prefs.CustomColors);
    // Each Read counts a start: 1 from the first load, 2 from this one.
    EXPECT_EQ(second.Prefs.Launches, 2);

    // Written back unchanged, the file stays byte for byte what it was (but for Launches).
    const auto before = ReadWholeFile(dir.File("Tavuri.ini"));
    ASSERT_TRUE(second.File.Write(Title, second.Prefs, second.Opts));
    EXPECT_EQ(ReadWholeFile(dir.File("Tavuri.ini")), before);
}

TEST(PreferencesTest, AnotherVersionDropsPicturesTuneAndBounds) {
    test::ScratchDir dir;
    // The version differs from Title, so the pictures, the tune, AutoSave and the window position
    // are dropped. Options such as ShowGirls and BoardNumber survive.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nCurrentVersion=Tavuri 8.41\r\nBackground=5\r\n"
                            "MidiNumber=2\r\nTileset=4\r\nLastLoadedTileset=/x.jpg\r\n"
                            "LastLoadedBackground=/y.jpg\r\nAutoSave=1\r\nXPos=10\r\nYPos=10\r\n"
                            "WPos=640\r\nHPos=400\r\nShowGirls=1\r\nBoardNumber=4\r\n"
                            "TilesetName=Ivory\r\nBackgroundName=Seashore\r\n");
    Loaded l;
    Read(dir, l);
    EXPECT_FALSE(l.Prefs.Current);
    EXPECT_EQ(l.Prefs.Resources.Background, -1);
    EXPECT_EQ(l.Prefs.Resources.MidiNumber, -1);
    EXPECT_EQ(l.Prefs.Resources.Tileset, -1);
    EXPECT_EQ(l.Prefs.Resources.TilesetName, "");
    EXPECT_EQ(l.Prefs.Resources.BackgroundName, "");
    EXPECT_EQ(l.Prefs.Resources.LastLoadedTileset, "");
    EXPECT_EQ(l.Prefs.Resources.LastLoadedBackground, "");
    EXPECT_FALSE(l.Opts.AutoSave);
    // The bounds fall back to the default for the 1280 by 800 screen.
    EXPECT_EQ(l.Prefs.Bounds, (WindowBounds{0, 0, 800, 576}));
    EXPECT_TRUE(l.Opts.ShowGirls) << "the options keep their values";
    // BoardNumber=4 is read into ScoreCategory even from a file of another version.
    EXPECT_EQ(l.Prefs.Resources.ScoreCategory, 4);
}

TEST(PreferencesTest, DamagedFilesGiveDefaults) {
    // The five cases are: raw bytes with embedded NULs, keys without '=', values out of range or
    // not numeric, negative values with the largest int for Launches, and a section header that is
    // never closed.
    const std::string cases[] = {
        Bytes("\x00\x01\xff\xfe[Tav\x00uri]\n\x7f\x80=\x01"),
        "[Tavuri]\nHighlight\nShowMoves\nFontSize\n",
        "[Tavuri]\nHighlight=99999999999\nFontSize=100000\nShowMoves=abc\nBoardNumber=x\n",
        "[Tavuri]\nHighlight=-4\nFontSize=-3\nLaunches=2147483647\n",
        "[Tavuri\nHighlight=1\n",
    };
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes);
        test::ScratchDir dir;
        dir.Write("Tavuri.ini", bytes);
        Loaded l;
        Read(dir, l);
        // Each case must leave the defaults: Highlight 3, font size 10 and ShowMoves on.
        EXPECT_EQ(l.Prefs.Highlight, 3);
        EXPECT_EQ(l.Prefs.Font.Size, 10);
        EXPECT_TRUE(l.Opts.Moves);
        EXPECT_EQ(l.Prefs.Resources.ScoreCategory, -1);
        // Only "at least 1" is checked, since Launches=2147483647 cannot be increased by one
        // without overflow.
        EXPECT_GE(l.Prefs.Launches, 1);
        // What was there stays there.
        const auto after = ReadWholeFile(dir.File("Tavuri.ini"));
        ASSERT_TRUE(after);
        // The first eight bytes of what was written, NULs included, must still be in the file. The
        // damaged content is kept rather than replaced by a fresh file.
        EXPECT_NE(after->find(bytes.substr(0, 8)), std::string::npos);
    }
}

TEST(PreferencesTest, CustomColoursAndFallSpeed) {
    // An empty text gives all sixteen entries, ColorA through ColorP, as white.
    const auto white = CustomColorsFromText("");
    EXPECT_EQ(white[0], "ColorA=FFFFFF");
    EXPECT_EQ(white[15], "ColorP=FFFFFF");
    // Sixteen colours of six hex digits each make 96 characters.
    EXPECT_EQ(CustomColorsToText(white), std::string(96, 'F'));
    std::string text;
    for (int i = 0; i < 16; ++i)
        text += "0000" + std::string(1, char('A' + i % 6)) + "0";
    const auto entries = CustomColorsFromText(text);
    EXPECT_EQ(entries[1], "ColorB=0000B0");
    EXPECT_EQ(CustomColorsToText(entries), text);
    // Six characters fill only the first entry. The next entry keeps its key with nothing after
    // '='.
    EXPECT_EQ(CustomColorsFromText("123456")[1], "ColorB=") << "a short text gives short entries";
    // Apart from stored 0, which maps to 0.5, the stored number equals the speed, and each pair
    // converts both ways.
    const std::pair<int, double> speeds[] = {{0, 0.5}, {1, 1}, {2, 2}, {3, 3}};
    for (auto [stored, speed] : speeds) {
        EXPECT_EQ(FallSpeedFromStored(stored), speed);
        EXPECT_EQ(StoredFallSpeed(speed), stored);
    }
}

// WriteLanguage and WriteOmbrel write to disk immediately, without a full Write.
TEST(PreferencesTest, LanguageAndOmbrelAreWrittenAtOnce) {
    test::ScratchDir dir;
    Loaded l;
    Read(dir, l);
    ASSERT_TRUE(l.File.WriteLanguage("Francais"));
    ASSERT_TRUE(l.File.WriteOmbrel(true));
    Ini written;
    ASSERT_TRUE(written.Load(dir.File("Tavuri.ini")));
    EXPECT_EQ(written.ReadString("Tavuri", "Language", ""), "Francais");
    EXPECT_TRUE(written.ReadBool("Tavuri", "Ombrel", false));
    // Ombrel is not written at exit, so the immediate write survives it.
    l.Prefs.Ombrel = false;
    ASSERT_TRUE(l.File.Write(Title, l.Prefs, l.Opts));
    ASSERT_TRUE(written.Load(dir.File("Tavuri.ini")));
    EXPECT_TRUE(written.ReadBool("Tavuri", "Ombrel", false));
}

TEST(PreferencesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    test::ScratchDir dir;
    const std::string path = dir.File("Tavuri.ini");
    const std::string settings = "[Tavuri]\r\nCurrentPlayer1=Mine\r\nShadows=0\r\n";
    const std::function<void()> makers[] = {
        [&] {
            dir.Write("Tavuri.ini", settings);
            fs::resize_file(path, 8 * 1024 * 1024); // the settings, then megabytes of zeros
        },
        [&] { fs::create_directories(fs::path(path) / "inside"); },
    };
    for (const auto& make : makers) {
        fs::remove_all(path);
        make();
        // Whether the path is a file is recorded before Read, so the right after-check is chosen.
        const bool isFile = fs::is_regular_file(path);
        Loaded l;
        Read(dir, l);
        // The read failure is reported through Problem, while memory gets the defaults.
        EXPECT_FALSE(l.File.Problem().empty());
        EXPECT_EQ(l.Prefs.PlayerName, "Player1") << "the defaults in memory";
        EXPECT_TRUE(l.Opts.Shadows);
        l.Prefs.PlayerName = "Other";
        // Both Write and WriteLanguage refuse, so the unreadable content is left where it was.
        EXPECT_FALSE(l.File.Write(Title, l.Prefs, l.Opts));
        EXPECT_FALSE(l.File.WriteLanguage("Francais"));
        // WriteProblem stays empty because the failure was already reported once, at read.
        EXPECT_TRUE(l.File.WriteProblem().empty()) << "told once, at start";
        if (isFile) {
            // The size is unchanged and the original settings still head the file.
            EXPECT_EQ(fs::file_size(path), 8u * 1024 * 1024);
            EXPECT_EQ(ReadWholeFile(path, 16 * 1024 * 1024)->substr(0, settings.size()), settings);
        } else {
            EXPECT_TRUE(fs::is_directory(fs::path(path) / "inside"));
        }
    }
}

TEST(PreferencesTest, AFailedWriteIsReported) {
    test::ScratchDir dir;
    Loaded l;
    Read(dir, l);
    // A normal start leaves no write problem behind.
    EXPECT_TRUE(l.File.WriteProblem().empty());
    // The directory goes away under the running game: nothing can be written any more.
    std::filesystem::remove_all(dir.Path());
    EXPECT_FALSE(l.File.Write(Title, l.Prefs, l.Opts));
    // The report names the settings file.
    EXPECT_NE(l.File.WriteProblem().find("Tavuri.ini"), std::string::npos);
    // The scratch directory is recreated, so it exists again when the test ends.
    std::filesystem::create_directories(dir.Path());
}

} // namespace
} // namespace tavuri
