// The hall of fame never loses a record: a file that cannot be read is left alone, layouts
// named like a game's table keep their own, and two running copies merge what they write.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "persistence/hall_of_fame.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

// Builds one record line: the name left-aligned in 8 columns, the value and a zero each
// right-aligned in 4, then the date, so Rec("Ann", 100) gives "Ann", seven blanks, "100", four
// blanks, "0 01/02/24".
std::string Rec(const std::string& name, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%-8s %4d %4d %s", name.c_str(), value, 0, "01/02/24");
    return buffer;
}

// Cuts each name at its first blank, so padded names compare as plain words; when there is no
// blank, find gives npos and substr keeps the whole name. Empty slots are skipped, so an all-empty
// table yields an empty vector.
std::vector<std::string> Names(const HallRecords& records) {
    std::vector<std::string> names;
    for (const auto& r : records)
        if (!r.IsEmpty()) names.emplace_back(r.Name().substr(0, r.Name().find(' ')));
    return names;
}

class HallSafetyTest : public ::testing::Test {
protected:
    // Each test has its own scratch directory, so the hall file never carries over between tests.
    std::string Path() const { return dir.File(HallFileName); }
    test::ScratchDir dir;
};

// Two unreadable shapes are tried; for each, Load must report a problem, play must go on with
// empty tables, and Save must refuse and leave the file's bytes or the directory as they were.
TEST_F(HallSafetyTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string records = "[Traditional]\r\nRank1=" + Rec("Ann", 100) + "\r\n";
    struct Case {
        const char* Name;
        std::function<void(const std::string&)> Make;
    };
    const Case cases[] = {
        {"too large",
         [&](const std::string& path) {
             // The records are written first so the check below can show that their bytes still
             // head the file after the failed save.
             dir.Write(HallFileName, records);
             fs::resize_file(path, 50 * 1024 * 1024); // the records, then 50 MB of zeros
         }},
        {"a directory",
         [](const std::string& path) { fs::create_directories(fs::path(path) / "inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears what the previous case made, whether a file or a directory, so each case starts
        // from nothing.
        fs::remove_all(Path());
        c.Make(Path());
        HallTable table;
        table.Load(Path(), {"Traditional"});
        EXPECT_FALSE(table.LoadProblem().empty());
        EXPECT_TRUE(table.Records(1)[0].IsEmpty()) << "played with empty tables in memory";
        // On the empty in-memory table a new result takes rank 1.
        EXPECT_EQ(table.AddHall(1, 50, 0, "Bob", "02/02/24"), 1);
        EXPECT_FALSE(table.Save());
        // The too-large case leaves a regular file; the directory case takes the else branch.
        if (fs::is_regular_file(Path())) {
            EXPECT_EQ(fs::file_size(Path()), 50u * 1024 * 1024);
            // The 60 MB read limit exceeds the 50 MB file, so the whole file is read and its start
            // can be compared.
            EXPECT_EQ(ReadWholeFile(Path(), 60 * 1024 * 1024)->substr(0, records.size()), records);
        } else {
            EXPECT_TRUE(fs::is_directory(fs::path(Path()) / "inside"));
        }
    }
    // A missing file is no problem: it is simply made.
    fs::remove_all(Path());
    HallTable fresh;
    fresh.Load(Path(), {"Traditional"});
    EXPECT_TRUE(fresh.LoadProblem().empty());
    fresh.AddHall(1, 50, 0, "Bob", "02/02/24");
    EXPECT_TRUE(fresh.Save());
}

// Layouts whose names meet a game's section, in any case and with blanks, or hold a line break.
class CollidingLayoutName : public HallSafetyTest,
                            public ::testing::WithParamInterface<std::string> {};

// The layout's table is index 2, since it follows "Traditional" in layouts; one entry is saved
// there and one in each game table, so after reloading, a shared section would show as mixed or
// lost names.
TEST_P(CollidingLayoutName, KeepsItsOwnRecordsBesideTheGames) {
    const std::string name = GetParam();
    const std::string section = HallSectionOfLayout(name);
    // A CR or LF in the section name would break the section header line in the written file.
    EXPECT_EQ(section.find_first_of("\r\n"), std::string::npos);
    const std::vector<std::string> layouts = {"Traditional", name};
    const int games[] = {1000, 1001, 1010, 1011, 1020, 1021, 1022, 1030, 1031, 1040};
    {
        HallTable table;
        table.Load(Path(), layouts);
        ASSERT_EQ(table.AddHall(2, 77, 0, "Layout", "01/01/26"), 1);
        for (const int game : games)
            ASSERT_EQ(table.AddHall(game, 10, 0, "Game", "01/01/26"), 1);
        ASSERT_TRUE(table.Save());
    }
    HallTable again;
    again.Load(Path(), layouts);
    EXPECT_EQ(again.Records(2)[0].Value(), 77) << "the layout's record survives";
    EXPECT_EQ(Names(again.Records(2)), std::vector<std::string>{"Layout"});
    for (const int game : games)
        EXPECT_EQ(Names(again.Records(game)), std::vector<std::string>{"Game"}) << game;
}

// Exact game section names, other letter cases, inner blanks, a trailing tab, and names with line
// breaks.
INSTANTIATE_TEST_SUITE_P(Names, CollidingLayoutName,
                         ::testing::Values("Rivers", "Rivers2", "Memory", "Memory2", "Clicks",
                                           "Clicks2", "Clicks3", "Slider", "Slider2", "Columns",
                                           "rivers", "COLUMNS", "Sli der 2", "Clicks\t",
                                           "Two\r\nLines", "Line\nFeed", "Carriage\rReturn"));

// Plain names only lose their blanks, so sections in existing files keep matching their layouts.
TEST_F(HallSafetyTest, OrdinaryNamesKeepTheirSectionsSoOldFilesStillRead) {
    EXPECT_EQ(HallSectionOfLayout("N for Nomera"), "NforNomera");
    EXPECT_EQ(HallSectionOfLayout("Rivers Delta"), "RiversDelta");
    EXPECT_EQ(HallSectionOfLayout("Pyramid.shp"), "Pyramid.shp");
    // Distinct names stay distinct once moved out of the games' way.
    EXPECT_NE(HallSectionOfLayout("a\rb"), HallSectionOfLayout("a\nb"));
    // "Sli der2" squeezes to "Slider2", a game's section, so it is moved under the "Layout/"
    // prefix.
    EXPECT_EQ(HallSectionOfLayout("Sli der2"), "Layout/Slider2");
}

// Both copies load the same file before either saves; each Save merges with what the file holds by
// then. In table 1 the lower value ranks first: 200, 300, 500 gives Second, First, Old.
TEST_F(HallSafetyTest, TwoCopiesWritingOneFileKeepEachOthersRecords) {
    dir.Write(HallFileName, "[Traditional]\r\nRank1=" + Rec("Old", 500) + "\r\n");
    const std::vector<std::string> layouts = {"Traditional"};
    HallTable first, second;
    first.Load(Path(), layouts);
    second.Load(Path(), layouts);
    ASSERT_EQ(first.AddHall(1, 300, 0, "First", "01/01/26"), 1);
    ASSERT_EQ(first.AddHall(1040, 20, 3, "First", "01/01/26"), 1);
    ASSERT_TRUE(first.Save());
    ASSERT_EQ(second.AddHall(1, 200, 0, "Second", "01/01/26"), 1);
    ASSERT_EQ(second.AddHall(1040, 30, 4, "Second", "01/01/26"), 1);
    ASSERT_TRUE(second.Save());
    // After the merge, Second's 200 is the lowest value, so its entry is still rank 1.
    EXPECT_EQ(second.HallRank(), 1) << "its own entry is still rank 1 after the merge";
    // First's memory never saw Second's entries, yet saving again must keep them.
    ASSERT_TRUE(first.Save()); // the first copy exits last

    HallTable after;
    after.Load(Path(), layouts);
    EXPECT_EQ(Names(after.Records(1)), (std::vector<std::string>{"Second", "First", "Old"}));
    EXPECT_EQ(Names(after.Records(1040)), (std::vector<std::string>{"Second", "First"}))
        << "a higher Hashira score ranks first";
    // What the second copy reset stays reset when nobody added anything since.
    second.ResetScores(1);
    ASSERT_TRUE(second.Save());
    after.Load(Path(), layouts);
    EXPECT_TRUE(Names(after.Records(1)).empty());
}

// Second resets table 1 and saves; First never touched table 1, so its save must take the file's
// empty table rather than restore "Old".
TEST_F(HallSafetyTest, ATableOneCopyResetIsNotBroughtBackByAnotherThatNeverTouchedIt) {
    dir.Write(HallFileName, "[Traditional]\r\nRank1=" + Rec("Old", 500) + "\r\n");
    const std::vector<std::string> layouts = {"Traditional"};
    HallTable first, second;
    first.Load(Path(), layouts);
    second.Load(Path(), layouts);
    second.ResetScores(1);
    ASSERT_TRUE(second.Save());
    ASSERT_EQ(first.AddHall(1000, 90, 0, "First", "01/01/26"), 1); // another game's table
    ASSERT_TRUE(first.Save());
    EXPECT_TRUE(Names(first.Records(1)).empty()) << "it takes the reset table as the file has it";
    HallTable after;
    after.Load(Path(), layouts);
    EXPECT_TRUE(Names(after.Records(1)).empty());
    EXPECT_EQ(Names(after.Records(1000)), std::vector<std::string>{"First"});
}

// The lone CR inside the date must read as a blank, the same text a save writes, so a save and
// reload keep the record unchanged.
TEST_F(HallSafetyTest, ALoneCarriageReturnInARecordReadsAsTheBlankItIsWrittenAs) {
    dir.Write(HallFileName, "[Traditional]\r\nRank1=Ann       300   40 01/02\r/24\r\n");
    HallTable table;
    table.Load(Path(), {"Traditional"});
    EXPECT_EQ(table.Records(1)[0].Text, "Ann       300   40 01/02 /24");
    ASSERT_TRUE(table.Save());
    HallTable back;
    back.Load(Path(), {"Traditional"});
    EXPECT_EQ(back.Records(1)[0].Text, table.Records(1)[0].Text);
}

// The entry is saved, then renamed at category 1, rank 1, and saved again; the file must end with
// one entry named Alice.
TEST_F(HallSafetyTest, ARetypedNameReplacesTheEntryRatherThanAddingOne) {
    HallTable table;
    table.Load(Path(), {"Traditional"});
    ASSERT_EQ(table.AddHall(1, 100, 0, "Player1", "01/01/26"), 1);
    ASSERT_TRUE(table.Save());
    table.SetEntryName(1, 1, "Alice");
    ASSERT_TRUE(table.Save());
    HallTable after;
    after.Load(Path(), {"Traditional"});
    EXPECT_EQ(Names(after.Records(1)), std::vector<std::string>{"Alice"});
}

} // namespace
} // namespace tavuri
