// A layout that cannot be read never becomes a game: no empty board "won" at once, no fake
// record, one message, and a damaged file never enters or replaces anything in Layouts/.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/resource_catalogue.h"
#include "core/texts.h"
#include "platform/files.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;
using test::ControllerTest;

// One kind of damaged layout file: a name for test output and the bytes to write.
struct Damage {
    const char* Name;
    std::string Bytes;
};

// Built once in a function-local static and shared by the parameterized suite and the command-line
// loop.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"header only", "Tavuri 3.0\r\n"},
        {"title, no map", "Tavuri 3.0\r\nTitle\r\n"},
        {"empty map", "Tavuri 6.0\r\nNothing\r\n" + std::string(3400, '0') + "\r\n"},
        {"short map", "Tavuri 3.0\r\nShort\r\n0101\r\n"},
        {"garbage", "\x01\x02garbage\xff\r\n\r\n"},
        {"zeros", std::string(5000, '\0')},
        {"too large", "Tavuri 3.0\r\n" + std::string(400'000, 'T') + "\r\n"},
    };
    return damages;
}

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.Name;
}

// Tries to play on a damaged layout and checks that nothing was won or recorded.
class DamagedLayout : public ControllerTest, public ::testing::WithParamInterface<Damage> {
protected:
    // Plays on as a player would: "New game", then the clock runs.
    void TryToPlay() {
        Tavuri.NewGame();
        Wait(3'000);
        Tavuri.FullRedraw();
    }
    // Checks for no window, rank 0, an empty table for layout 2, and no Player1 anywhere in the
    // hall file.
    void ExpectNoGameAndNoRecord() {
        EXPECT_TRUE(Front.GameOvers.empty()) << "nothing was won";
        EXPECT_TRUE(Front.HallWindows.empty());
        EXPECT_EQ(Tavuri.HallOfFame().HallRank(), 0);
        for (const auto& r : Tavuri.HallOfFame().Records(2))
            EXPECT_TRUE(r.IsEmpty());
        EXPECT_EQ(ReadWholeFile(Dir.File(HallFileName)).value_or("").find("Player1"),
                  std::string::npos);
    }
};

// Reads the damaged file at start-up, then acts as a player on the Welcome screen would.
TEST_P(DamagedLayout, AtStartUpLeavesTheWelcomeScreen) {
    Dir.Write("Layouts/Broken.lay", GetParam().Bytes);
    Tavuri.Shared().LayoutNames = {"Broken", "Traditional"};
    Tavuri.ReadHallOfFame();
    Tavuri.Layout().Clear(); // nothing loaded yet
    Tavuri.IM(GameMode::Starting);
    Tavuri.Shared().FirstShow = true;
    Tavuri.Shared().ScoreCategory = 1;
    // A wrong tag falls back to Traditional; every other damage leaves nothing loaded.
    const bool read = Tavuri.RunLayout(Dir.File("Layouts/Broken.lay"));
    // RunLayout reports success exactly when places were loaded.
    EXPECT_EQ(read, Tavuri.Layout().PlaceCount() > 0);
    Tavuri.Shared().FirstShow = false;
    Tavuri.IM(GameMode::Welcome);
    // Messages so far come only from the start-up read, so they can be counted apart from later
    // ones.
    const std::size_t messages = Front.Messages.size();
    EXPECT_GE(messages, 1u);
    // With nothing loaded, New game stays on Welcome and says that no layout is loaded.
    if (Tavuri.Layout().PlaceCount() == 0) {
        EXPECT_EQ(messages, 1u) << "said once";
        Tavuri.NewGame();
        EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
        EXPECT_EQ(Front.Messages.back(), texts::NoLayoutLoaded);
        Wait(3'000);
        Tavuri.FullRedraw();
    }
    ExpectNoGameAndNoRecord();
}

// Picking the damaged layout from the menu keeps the previous 144-tile layout and board, and says
// so once.
TEST_P(DamagedLayout, FromTheMenuKeepsThePreviousLayout) {
    const int broken = AddLayout("Broken", test::MakeLayout({{1, 0, 0}, {1, 0, 4}}));
    Dir.Write("Layouts/Broken.lay", GetParam().Bytes);
    Tavuri.ReadHallOfFame();
    Tavuri.LoadLayoutClick(1);
    // Clearing here makes the message count cover only the damaged pick.
    Front.Clear();
    Tavuri.LoadLayoutClick(broken);
    EXPECT_EQ(Front.Messages.size(), 1u) << "said once";
    EXPECT_EQ(Tavuri.Layout().PlaceCount(), 144) << "Traditional stays (or comes back)";
    EXPECT_EQ(Tavuri.TheBoard().TilesAtStart, 144);
    ExpectNoGameAndNoRecord();
}

// Each damage kind runs through both start-up and the menu.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedLayout, ::testing::ValuesIn(Damages()));

// Emptying the board with nothing ever dealt must not count as a win.
TEST_F(ControllerTest, NoGameEndsWithAResultUnlessTilesWereRemoved) {
    Tavuri.ReadHallOfFame();
    Tavuri.BeginGame();
    // A board emptied behind the game's back (nothing was ever dealt) is no win.
    PlaceTiles({}, 0);
    Wait(5'000);
    Tavuri.FullRedraw();
    EXPECT_TRUE(Front.GameOvers.empty());
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), 0);
}

// The command line's layout: read before it is copied, never replacing a file with garbage.
class ArgumentTest : public ::testing::Test {
protected:
    // Builds a data folder with one music file and the shipped Traditional layout, and keeps the
    // shipped bytes for comparison.
    ArgumentTest() {
        fs::create_directories(dir.Path() / "Musics");
        fs::create_directories(dir.Path() / "Layouts");
        dir.Write("Musics/Endless.mid", "x");
        fs::copy_file(test::ShippedLayout("Traditional"), dir.Path() / "Layouts/Traditional.lay");
        shipped = *ReadWholeFile(test::ShippedLayout("Traditional"));
    }
    // Choices are reset before each call, so one argument's picks do not carry into the next.
    CatalogueError Load(const std::string& argument) {
        choices = {};
        return LoadFiles(DataPaths(dir.Path().string()), argument, false, choices, catalogue,
                         progress);
    }
    // Progress sink that ignores splash and progress calls.
    struct : StartupProgress {
        void Splashing(const std::string&) override {}
        void Advance(int) override {}
    } progress;
    // dir is the data folder; elsewhere holds the argument files.
    test::ScratchDir dir, elsewhere;
    ResourceChoices choices;
    ResourceCatalogue catalogue;
    std::string shipped;
};

// Each damage is given under three names, one of them matching the installed Traditional.
TEST_F(ArgumentTest, ADamagedLayoutIsNeverCopiedAndNeverReplacesOne) {
    for (const Damage& d : Damages()) {
        for (const char* name : {"Traditional.lay", "New.lay", "Pyramid.shp"}) {
            SCOPED_TRACE(std::string(d.Name) + " as " + name);
            const std::string argument = elsewhere.Write(name, d.Bytes);
            // A bad argument still loads the data. The problem goes into ArgumentProblem, kept
            // under 400 characters even for the 400 000-byte file.
            ASSERT_EQ(Load(argument), CatalogueError::None);
            EXPECT_FALSE(catalogue.ArgumentProblem.empty());
            EXPECT_LT(catalogue.ArgumentProblem.size(), 400u);
            EXPECT_EQ(catalogue.ArgumentLayout, 0);
            EXPECT_EQ(ReadWholeFile(dir.File("Layouts/Traditional.lay")), shipped);
            EXPECT_FALSE(fs::exists(dir.Path() / "Layouts" / "New.lay"));
            EXPECT_FALSE(fs::exists(dir.Path() / "Layouts" / "Pyramid.shp"));
            // Only Traditional remains, and it stays current.
            EXPECT_EQ(catalogue.LayoutCount(), 1);
            EXPECT_EQ(catalogue.CurrentLayoutPath, dir.File("Layouts/Traditional.lay"));
        }
    }
}

// A valid copy of Traditional given as New.lay is copied into Layouts unchanged and becomes
// current.
TEST_F(ArgumentTest, AGoodLayoutIsCopiedAndBecomesCurrent) {
    const std::string argument = elsewhere.Write("New.lay", shipped);
    ASSERT_EQ(Load(argument), CatalogueError::None);
    EXPECT_TRUE(catalogue.ArgumentProblem.empty()) << catalogue.ArgumentProblem;
    EXPECT_EQ(catalogue.ArgumentLayout, catalogue.LayoutNumber("New"));
    EXPECT_EQ(catalogue.CurrentLayoutPath, dir.File("Layouts/New.lay"));
    EXPECT_EQ(ReadWholeFile(dir.File("Layouts/New.lay")), shipped);
}

// A missing path, a folder and a non-layout file are each reported, and the report includes the
// path given.
TEST_F(ArgumentTest, PathsThatNameNoFileAreReported) {
    fs::create_directories(elsewhere.Path() / "Folder.lay");
    const std::string cases[] = {
        elsewhere.File("Missing.lay"),
        elsewhere.File("Folder.lay"),
        elsewhere.Write("notes.txt", "not a layout"),
    };
    for (const std::string& argument : cases) {
        SCOPED_TRACE(argument);
        ASSERT_EQ(Load(argument), CatalogueError::None);
        EXPECT_NE(catalogue.ArgumentProblem.find(argument), std::string::npos);
        EXPECT_EQ(catalogue.ArgumentLayout, 0);
        EXPECT_EQ(catalogue.LayoutCount(), 1);
    }
    // An empty argument produces no problem text.
    ASSERT_EQ(Load(""), CatalogueError::None);
    EXPECT_TRUE(catalogue.ArgumentProblem.empty()) << "no argument, nothing to say";
}

} // namespace
} // namespace tavuri
