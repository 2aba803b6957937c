// The hall-of-fame table: reading Hallfame.ini, ranking results, the record text, writing back.
#include <gtest/gtest.h>

#include "persistence/hall_of_fame.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/ticks.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

using namespace std::string_literals;

// Layout categories are numbered from 1 in the order of the layout list given to Load. Game
// categories start at 1000.
constexpr int Traditional = 1;
constexpr int Nomera = 2;
constexpr int Rivers = 1000;
constexpr int Clicks = 1020;
constexpr int Slider = 1030;
constexpr int Hashira = 1040;

const std::vector<std::string> Layouts = {"Traditional", "N for Nomera"};

// "name      vvv ppp date" with the fixed columns.
std::string Rec(const std::string& name, int value, int penalty = 0,
                const std::string& date = "01/02/24") {
    // Rec("Ann", 300, 40) gives "Ann       300   40 01/02/24". The name is padded to 8, and the
    // value and penalty are each right-aligned in 4, for 27 characters in all. A name longer than
    // 8 is not cut here.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%-8s %4d %4d %s", name.c_str(), value, penalty,
                  date.c_str());
    return buffer;
}

// A section with the given records at ranks 1, 2, ...
std::string Section(const std::string& name, const std::vector<std::string>& records) {
    // Lines end in "\r\n" and keys run Rank1, Rank2 and so on in the order given, so a rank past
    // the list is simply absent.
    std::string s = "[" + name + "]\r\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
        s += "Rank" + std::to_string(i + 1) + "=" + records[i] + "\r\n";
    }
    return s;
}

std::vector<std::int32_t> Values(const HallRecords& records) {
    std::vector<std::int32_t> v;
    // An empty record maps to -1, which the expected vectors use for unfilled ranks.
    for (const auto& r : records)
        v.push_back(r.IsEmpty() ? -1 : r.Value());
    return v;
}

class HallTableTest : public ::testing::Test {
protected:
    std::string Path() const { return dir_.File(HallFileName); }
    // Writes the text to the hall file in the scratch directory and loads it. The two-layout list
    // is used unless a test passes its own.
    HallTable LoadFrom(const std::string& text,
                       const std::vector<std::string>& layouts = Layouts) const {
        dir_.Write(HallFileName, text);
        HallTable table;
        table.Load(Path(), layouts);
        return table;
    }
    Ini SavedFile() const {
        Ini ini;
        EXPECT_TRUE(ini.Load(Path()));
        return ini;
    }

    test::ScratchDir dir_;
};

TEST_F(HallTableTest, AMissingFileGivesEmptyEntriesEverywhere) {
    HallTable table;
    table.Load(Path(), Layouts);
    for (int category :
         {Traditional, Nomera, 1000, 1001, 1010, 1011, 1020, 1021, 1022, 1030, 1031, 1040, 3, -1}) {
        for (const auto& r : table.Records(category)) {
            EXPECT_EQ(r.Text, EmptyHallRecord) << category;
        }
    }
    EXPECT_EQ(table.HallRank(), 0);
}

TEST_F(HallTableTest, EachCategoryReadsItsOwnSection) {
    struct Case {
        int category;
        const char* section;
    };
    // "nFORnomera" is read for "N for Nomera", so the section match ignores spaces and letter
    // case.
    const Case cases[] = {{Traditional, "Traditional"},
                          {Nomera, "nFORnomera"},
                          {1000, "Rivers"},
                          {1001, "Rivers2"},
                          {1010, "Memory"},
                          {1011, "Memory2"},
                          {1020, "Clicks"},
                          {1021, "Clicks2"},
                          {1022, "Clicks3"},
                          {1030, "Slider"},
                          {1031, "Slider2"},
                          {1040, "Columns"}};
    std::string file;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each section gets one record whose value, 100 + i, differs per category, so reading a
        // neighbour's section would show.
        file += Section(cases[i].section, {Rec("P" + std::to_string(i), 100 + int(i))});
    }
    const HallTable table = LoadFrom(file);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& records = table.Records(cases[i].category);
        EXPECT_EQ(records[0].Text, Rec("P" + std::to_string(i), 100 + int(i))) << cases[i].section;
        EXPECT_EQ(records[1].Text, EmptyHallRecord) << cases[i].section;
    }
}

TEST_F(HallTableTest, RecordsAsReadFromADamagedFile) {
    struct Case {
        const char* name;
        std::string line; // the whole Rank1 line
        std::string expected;
    };
    const std::string empty(EmptyHallRecord);
    // Each case sits at Rank1 with a good Rank2 after it, showing that a bad line spoils only its
    // own rank. Rejected lines read as the empty record. A 17-character text gains one '-' in
    // front, and surrounding quotes are dropped. A value too wide for its column, letters in the
    // penalty and an overlong number are all kept as read.
    const Case cases[] = {
        {"good record", "Rank1=" + Rec("Ann", 300, 40), Rec("Ann", 300, 40)},
        {"17 characters padded on the left", "Rank1=------- 0000    0", "-------- 0000    0"},
        {"reset record", "Rank1=-------- 0000    0", "-------- 0000    0"},
        {"empty value", "Rank1=", empty},
        {"short text", "Rank1=abc", empty},
        {"no '='", "Rank1 " + Rec("Ann", 300), empty},
        {"negative value", "Rank1=Ann      -300    0 01/02/24", empty},
        {"letters for the value", "Rank1=Ann       abc    0 01/02/24", empty},
        {"binary garbage", "Rank1=\x01\xFF\xFE\x00garbage\x7F\x80 and more bytes here"s, empty},
        {"quoted", "Rank1=\"" + Rec("Ann", 300) + "\"", Rec("Ann", 300)},
        {"value too wide for its columns", "Rank1=Ann      12345    0 01/02/24",
         "Ann      12345    0 01/02/24"},
        {"letters for the penalty", "Rank1=Ann       300    x 01/02/24",
         "Ann       300    x 01/02/24"},
        {"huge number", "Rank1=99999999999999999999999999999999",
         "99999999999999999999999999999999"},
    };
    for (const auto& c : cases) {
        const HallTable table = LoadFrom("[Rivers]\r\n" + c.line + "\r\nRank2=" + Rec("Bo", 9));
        EXPECT_EQ(table.Records(Rivers)[0].Text, c.expected) << c.name;
        EXPECT_EQ(table.Records(Rivers)[1].Text, Rec("Bo", 9)) << c.name;
    }
}

TEST_F(HallTableTest, AWhollyDamagedFileReadsAsEmptyAndIsWrittenCleanly) {
    std::string garbage;
    // The byte pattern is fixed, so every run feeds the same garbage. The "[Rivers" line lacks its
    // ']', so the Rank1 after it fills no Rivers rank.
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919) % 256);
    HallTable table = LoadFrom(garbage + "\n[Rivers\nRank1=" + Rec("Ann", 5) + "\n" + garbage);
    for (int category : {Traditional, Rivers, Hashira}) {
        for (const auto& r : table.Records(category))
            EXPECT_TRUE(r.IsEmpty()) << category;
    }
    // Even after such a file, the table still takes a result and saves a file that reads back
    // cleanly.
    EXPECT_EQ(table.AddHall(Rivers, 120, 0, "Ann", "01/02/24"), 1);
    ASSERT_TRUE(table.Save());
    HallTable again;
    again.Load(Path(), Layouts);
    EXPECT_EQ(again.Records(Rivers)[0].Text, Rec("Ann", 120));
}

TEST(HallRecordTest, ColumnsAreReadByPosition) {
    struct Case {
        std::string text;
        const char* name;
        int value;
        int penalty;
        const char* date;
        bool empty;
    };
    // The name is the first 8 characters, the value and the penalty are the next two columns, and
    // the date is the rest, however long. Both marker records count as empty; the plain empty
    // string does not.
    const Case cases[] = {
        {Rec("Ann", 300, 40, "31/12/99"), "Ann     ", 300, 40, "31/12/99", false},
        {std::string(EmptyHallRecord), "--------", 0, 0, "00/00/00", true},
        {std::string(ResetHallRecord), "--------", 0, 0, "", true},
        {Rec("Clicker", 0), "Clicker ", 0, 0, "01/02/24", false},
        {"Ann      9999 9999 1/2/3", "Ann     ", 9999, 9999, "1/2/3", false},
        {"", "", 0, 0, "", false},
    };
    for (const auto& c : cases) {
        const HallRecord r{c.text};
        EXPECT_EQ(r.Name(), c.name) << c.text;
        EXPECT_EQ(r.Value(), c.value) << c.text;
        EXPECT_EQ(r.Penalty(), c.penalty) << c.text;
        EXPECT_EQ(r.Date(), c.date) << c.text;
        EXPECT_EQ(r.IsEmpty(), c.empty) << c.text;
    }
}

TEST_F(HallTableTest, ResultsTakeTheirRankAboveTies) {
    struct Case {
        const char* name;
        int category;
        std::vector<int> before; // values of the ranks in the file; missing ranks are empty
        int value;
        int rank;               // 0: the result does not enter
        std::vector<int> after; // -1 for an empty rank
    };
    // Ten records of 300 fill the table. A 299 beats all of them and pushes rank 10 out, which
    // gives afterFive.
    const std::vector<int> tenFives(10, 300);
    std::vector<int> afterFive = {299};
    afterFive.insert(afterFive.end(), 9, 300);
    // Time categories rank lower values first, while Slider and Hashira rank higher values first.
    // A new result goes above any equal ones: 200 into {100, 200, 300} takes rank 2 and gives
    // {100, 200, 200, 300}. A result equal to a full rank 10 stays out, and an unknown category
    // takes nothing.
    const Case cases[] = {
        {"first result on a layout",
         Traditional,
         {},
         300,
         1,
         {300, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"tie goes above",
         Traditional,
         {100, 200, 300},
         200,
         2,
         {100, 200, 200, 300, -1, -1, -1, -1, -1, -1}},
        {"worst so far goes below the rest",
         Rivers,
         {100, 200},
         250,
         3,
         {100, 200, 250, -1, -1, -1, -1, -1, -1, -1}},
        {"equal to a full rank 10 stays out", Traditional, tenFives, 300, 0, tenFives},
        {"one second better enters at the top", Traditional, tenFives, 299, 1, afterFive},
        {"just better than rank 10",
         Rivers,
         {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
         999,
         10,
         {100, 200, 300, 400, 500, 600, 700, 800, 900, 999}},
        {"a cleared Clicks board", Clicks, {0, 5, 12}, 0, 1, {0, 0, 5, 12, -1, -1, -1, -1, -1, -1}},
        {"Slider equal to rank 10 stays out", Slider, std::vector<int>(10, 50), 50, 0,
         std::vector<int>(10, 50)},
        {"Slider one point more goes on top",
         Slider,
         {90, 70, 50, 50, 40, 40, 30, 20, 10, 5},
         51,
         3,
         {90, 70, 51, 50, 50, 40, 40, 30, 20, 10}},
        {"Slider tie goes above",
         Slider,
         {90, 50},
         50,
         2,
         {90, 50, 50, -1, -1, -1, -1, -1, -1, -1}},
        {"Hashira", Hashira, {7}, 7, 1, {7, 7, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"unknown category", 77, {}, 10, 0, std::vector<int>(10, -1)},
    };
    for (const auto& c : cases) {
        std::vector<std::string> records;
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            records.push_back(Rec("Old" + std::to_string(i + 1), c.before[i]));
        }
        // Hashira and the unknown category 77 both fall through to the "Columns" section.
        const std::string section = c.category == Traditional ? "Traditional"
                                    : c.category == Rivers    ? "Rivers"
                                    : c.category == Clicks    ? "Clicks"
                                    : c.category == Slider    ? "Slider"
                                                              : "Columns";
        HallTable table = LoadFrom(Section(section, records));
        // Qualifies must agree with whether AddHall enters the result, and HallRank must report
        // the rank AddHall just returned.
        EXPECT_EQ(table.Qualifies(c.category, c.value), c.rank != 0) << c.name;
        EXPECT_EQ(table.AddHall(c.category, c.value, 0, "New", "01/02/24"), c.rank) << c.name;
        EXPECT_EQ(table.HallRank(), c.rank) << c.name;
        EXPECT_EQ(Values(table.Records(c.category)), c.after) << c.name;
        if (c.rank > 0) {
            // The new name appears, padded to 8 characters, at the rank that was returned.
            EXPECT_EQ(table.Records(c.category)[c.rank - 1].Name(), "New     ") << c.name;
        }
    }
}

TEST_F(HallTableTest, TheNewRecordsText) {
    struct Case {
        const char* name;
        std::string player;
        int value;
        int penalty;
        std::string date;
        std::string expected;
    };
    // Names are cut or padded to 8 bytes. A four-digit year at either end of the date drops its
    // first two digits, and other dates are kept as given. Value and penalty are held to 0..9999.
    // In the UTF-8 case, 'a' plus four two-byte characters makes 9 bytes. The cut at 8 would fall
    // inside the fourth character, so it is dropped and a space pads the name to 8. Each
    // line-break byte becomes a space.
    const Case cases[] = {
        {"four-digit year cut", "Player1", 300, 40, "31/12/1999",
         Rec("Player1", 300, 40, "31/12/99")},
        {"twelve-character name", "Abcdefghijkl", 61, 0, "01/02/24", Rec("Abcdefgh", 61)},
        {"three-character name", "Ann", 5, 0, "01/02/24", "Ann     " + Rec("", 5).substr(8)},
        {"empty name", "", 5, 0, "01/02/24", "        " + Rec("", 5).substr(8)},
        {"other date lengths kept", "Ann", 5, 0, "1/2/24", Rec("Ann", 5, 0, "1/2/24")},
        {"year first cut", "Ann", 5, 0, "1999-12-31", Rec("Ann", 5, 0, "99-12-31")},
        {"dotted four-digit year cut", "Ann", 5, 0, "31.12.1999", Rec("Ann", 5, 0, "31.12.99")},
        {"short year with a four-digit day text kept", "Ann", 5, 0, "12/31/99",
         Rec("Ann", 5, 0, "12/31/99")},
        {"value clamped to the column", "Ann", 12000, 0, "01/02/24", Rec("Ann", 9999)},
        {"penalty clamped", "Ann", 5, 100000, "01/02/24", Rec("Ann", 5, 9999)},
        {"negative numbers clamped to 0", "Ann", -3, -40, "01/02/24", Rec("Ann", 0)},
        {"UTF-8 name cut between characters", "a\xC3\x89\xC3\x89\xC3\x89\xC3\x89", 5, 0, "01/02/24",
         "a\xC3\x89\xC3\x89\xC3\x89 " + Rec("", 5).substr(8)},
        {"line breaks in a name", "a\r\nb", 5, 0, "01/02/24", "a  b    " + Rec("", 5).substr(8)},
    };
    // Every case starts from an empty file and is saved and reloaded, so the text must survive
    // that round trip unchanged.
    for (const auto& c : cases) {
        HallTable table = LoadFrom("");
        ASSERT_EQ(table.AddHall(Rivers, c.value, c.penalty, c.player, c.date), 1) << c.name;
        EXPECT_EQ(table.Records(Rivers)[0].Text, c.expected) << c.name;
        ASSERT_TRUE(table.Save());
        HallTable again;
        again.Load(Path(), Layouts);
        EXPECT_EQ(again.Records(Rivers)[0].Text, c.expected) << c.name;
    }
    // DayMonthYearText takes {year, month, day} and writes the day and month as two digits and the
    // year as four.
    EXPECT_EQ(DayMonthYearText({1999, 12, 31}), "31/12/1999");
    EXPECT_EQ(DayMonthYearText({2024, 2, 1}), "01/02/2024");
}

TEST_F(HallTableTest, AHugeSliderScoreEntersAboveTheClampedOnes) {
    // The stored value is held at 9999, yet 12000 still beats ten records of 9999 and takes rank
    // 1. A later 9999 only ties the full table and stays out.
    HallTable table = LoadFrom(Section("Slider", std::vector<std::string>(10, Rec("Old", 9999))));
    EXPECT_EQ(table.AddHall(Slider, 12000, 0, "New", "01/02/24"), 1);
    EXPECT_EQ(table.Records(Slider)[0].Text, Rec("New", 9999));
    EXPECT_EQ(table.AddHall(Slider, 9999, 0, "Tie", "01/02/24"), 0);
}

TEST(HallCategoryTest, KindsOfCategory) {
    struct Case {
        int category;
        bool higher;
        bool score;
    };
    // Of the categories listed, only 1030, 1031 and 1040 rank higher values first, and only 1020
    // to 1040 are score categories. The layout numbers and 999 are neither.
    for (const Case c : {Case{1, false, false}, Case{999, false, false}, Case{1000, false, false},
                         Case{1011, false, false}, Case{1020, false, true}, Case{1021, false, true},
                         Case{1022, false, true}, Case{1030, true, true}, Case{1031, true, true},
                         Case{1040, true, true}}) {
        EXPECT_EQ(HigherIsBetter(c.category), c.higher) << c.category;
        EXPECT_EQ(IsScoreCategory(c.category), c.score) << c.category;
    }
}

TEST_F(HallTableTest, SavingWritesTheGamesAlwaysAndTheLayoutsWithResults) {
    HallTable table = LoadFrom("");
    ASSERT_EQ(table.AddHall(Nomera, 300, 40, "Ann", "01/02/24"), 1);
    ASSERT_TRUE(table.Save());
    const Ini ini = SavedFile();
    // The layout with a result comes first, followed by the ten game sections in a fixed order.
    // Traditional has no result and is not written. Every section written holds all ten ranks,
    // with empty ones as EmptyHallRecord.
    EXPECT_EQ(
        ini.SectionNames(),
        (std::vector<std::string>{"NforNomera", "Rivers", "Rivers2", "Memory", "Memory2", "Clicks",
                                  "Clicks2", "Clicks3", "Slider", "Slider2", "Columns"}));
    EXPECT_EQ(ini.ReadString("NforNomera", "Rank1", ""), Rec("Ann", 300, 40));
    for (int rank = 2; rank <= 10; ++rank) {
        EXPECT_EQ(ini.ReadString("NforNomera", "Rank" + std::to_string(rank), ""), EmptyHallRecord);
        EXPECT_EQ(ini.ReadString("Columns", "Rank" + std::to_string(rank), ""), EmptyHallRecord);
    }
    EXPECT_EQ(ini.SectionEntries("Rivers").size(), 10u);
    // Saving what was read changes no byte.
    const auto first = ReadWholeFile(Path());
    // Loading the written file and saving it again must leave every byte as it was.
    HallTable again;
    again.Load(Path(), Layouts);
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(ReadWholeFile(Path()), first);
}

TEST_F(HallTableTest, ALayoutLeftWithoutResultsLosesItsSection) {
    const std::string file =
        "; kept\r\n" + Section("Traditional", {Rec("Ann", 300), Rec("Bob", 400)}) +
        Section("NforNomera", {Rec("Cy", 500)}) + Section("GoneLayout", {Rec("Di", 600)});
    HallTable table = LoadFrom(file);
    // Resetting fills each rank with ResetHallRecord. After the reset, the save drops the
    // NforNomera section.
    table.ResetScores(Nomera);
    for (const auto& r : table.Records(Nomera))
        EXPECT_EQ(r.Text, ResetHallRecord);
    ASSERT_TRUE(table.Save());
    const Ini ini = SavedFile();
    EXPECT_FALSE(ini.SectionExists("NforNomera"));
    EXPECT_TRUE(ini.SectionExists("Traditional"));
    // A section for no known layout, and the comment line before the first section, are both left
    // as they were.
    EXPECT_EQ(ini.ReadString("GoneLayout", "Rank1", ""), Rec("Di", 600)); // not ours: left alone
    EXPECT_EQ(ini.Text().substr(0, 8), "; kept\r\n");
    // After a restart the reset layout is still empty.
    HallTable again;
    // After a restart, the reset layout reads as empty ranks, while Traditional's second record is
    // kept.
    again.Load(Path(), Layouts);
    for (const auto& r : again.Records(Nomera))
        EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(again.Records(Traditional)[1].Text, Rec("Bob", 400));
}

TEST_F(HallTableTest, LayoutsSharingASectionDoNotEraseEachOther) {
    // All three names fall on one section. After layout 1 saves a result, the empty layouts 2 and
    // 3 must not remove it, and all three read the result back.
    HallTable table = LoadFrom("", {"My Layout", "MyLayout", "mylayout"});
    ASSERT_EQ(table.AddHall(1, 300, 0, "Ann", "01/02/24"), 1);
    ASSERT_TRUE(table.Save());
    HallTable again;
    again.Load(Path(), {"My Layout", "MyLayout", "mylayout"});
    for (int layout : {1, 2, 3})
        EXPECT_EQ(again.Records(layout)[0].Text, Rec("Ann", 300));
}

TEST_F(HallTableTest, AResultSavedRightAwaySurvivesWhateverComesLater) {
    HallTable table = LoadFrom(Section("Traditional", {Rec("Old", 400)}));
    ASSERT_EQ(table.AddHall(Traditional, 350, 40, "Ann", "01/02/24"), 1);
    ASSERT_TRUE(table.Save());
    // The program dies here: the next start reads the result.
    HallTable next;
    // A new table loaded from the file stands for the next start. It must see 350 above the old
    // 400.
    next.Load(Path(), Layouts);
    EXPECT_EQ(Values(next.Records(Traditional)),
              (std::vector<int>{350, 400, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(HallTableTest, TheWinnerCanRetypeTheName) {
    HallTable table = LoadFrom("");
    ASSERT_EQ(table.AddHall(Rivers, 300, 40, "Player1", "01/02/24"), 1);
    struct Case {
        std::string name;
        const char* columns;
    };
    // A leading space becomes '-', a long name is cut to 8, and an empty one gives 8 spaces. The
    // rest of the record stays as it was.
    for (const Case& c : {Case{"Zed", "Zed     "}, Case{" Zed", "-Zed    "},
                          Case{"Abcdefghijk", "Abcdefgh"}, Case{"", "        "}}) {
        table.SetEntryName(Rivers, 1, c.name);
        EXPECT_EQ(table.Records(Rivers)[0].Text, std::string(c.columns) + "  300   40 01/02/24");
    }
    // Rank 0, rank 11 and the unknown category 77 change nothing, so the name stays blank from the
    // last case.
    table.SetEntryName(Rivers, 0, "X");
    table.SetEntryName(Rivers, 11, "X");
    table.SetEntryName(77, 1, "X");
    EXPECT_EQ(table.Records(Rivers)[0].Name(), "        ");
    // ClearHallRank sets the rank last reported by AddHall back to 0.
    table.ClearHallRank();
    EXPECT_EQ(table.HallRank(), 0);
}

TEST_F(HallTableTest, ANewLayoutReadsItsTableWhenAdded) {
    HallTable table = LoadFrom(Section("NewOne", {Rec("Ann", 300)}));
    // Load read only the two listed layouts, so category 3 stays empty until LoadLayout names it.
    // "New One" then finds the NewOne section.
    EXPECT_TRUE(table.Records(3)[0].IsEmpty());
    table.LoadLayout(3, "New One");
    EXPECT_EQ(table.Records(3)[0].Text, Rec("Ann", 300));
    // LoadLayout given 1000, which is a game's number, leaves that game's table empty.
    table.LoadLayout(1000, "Clash"); // layout numbers end below the games
    EXPECT_TRUE(table.Records(1000)[0].IsEmpty());
}

TEST_F(HallTableTest, SavingFailsWithoutAFileOrAPlaceForIt) {
    // A table that was never loaded has no file to save to. A path in a directory that does not
    // exist cannot be written either.
    HallTable never;
    EXPECT_FALSE(never.Save());
    HallTable table;
    table.Load(dir_.File("no/such/dir/Hallfame.ini"), Layouts);
    EXPECT_FALSE(table.Save());
}

} // namespace
} // namespace tavuri
