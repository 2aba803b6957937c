// Reading and writing layout files, good and damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "layouts/layout_file.h"
#include "platform/files.h"
#include "support/layout_builder.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

// Places two cells apart on level 1, row by row from the top left: 17 to a row.
std::string Cells(int places) {
    // Columns are 34 and a level is 680 cells, so places go at even columns 0 to 32 on every
    // second row: place 17 starts row 2 at column 0.
    std::string line(LayoutMap::CellCount, '0');
    for (int i = 0; i < places; ++i)
        line[static_cast<size_t>(LayoutMap::Columns * 2 * (i / 17) + 2 * (i % 17))] = '1';
    return line;
}

// Tag, title and cell line, each closed by a carriage return and line feed.
std::string LayText(const std::string& tag, const std::string& title, const std::string& cells) {
    return tag + "\r\n" + title + "\r\n" + cells + "\r\n";
}

// A single place at the last usable cell; finding it unchanged after a refused read shows the read
// wrote nothing.
LayoutMap Sentinel() {
    return test::MakeLayout({{5, 19, 33}});
}

TEST(LayoutFile, ReadsBothTagsAlikeWhateverThePlaceCount) {
    test::ScratchDir dir;
    struct Case {
        const char* tag;
        int places;
    };
    // Either tag reads, whatever the place count; only the writer picks the tag by count.
    for (const Case c : {Case{"Tavuri 3.0", 144}, Case{"Tavuri 6.0", 144}, Case{"Tavuri 6.0", 8},
                         Case{"Tavuri 3.0", 4}}) {
        const auto path = dir.Write("a.lay", LayText(c.tag, "Small", Cells(c.places)));
        LayoutMap map = Sentinel();
        std::string title;
        const auto r = ReadLayFile(path, map, title);
        ASSERT_TRUE(r.Ok()) << r.Message;
        EXPECT_EQ(r.Tag, c.tag);
        EXPECT_EQ(map.PlaceCount(), c.places);
        EXPECT_EQ(title, "Small");
        EXPECT_EQ(map.At(1, 0, 0), 1);
        EXPECT_EQ(map.At(1, 0, 2), c.places > 1 ? 1 : 0);
    }
}

TEST(LayoutFile, CellOrderIsLevelThenRowThenColumn) {
    test::ScratchDir dir;
    std::string cells(LayoutMap::CellCount, '0');
    // The index is 680 × (level − 1) + 34 × row + column: 1360 + 102 + 5 = 1467.
    cells[680 * 2 + 34 * 3 + 5] = '1';   // level 3, row 3, column 5
    // 2720 + 612 + 32 = 3364.
    cells[680 * 4 + 34 * 18 + 32] = '1'; // level 5, row 18, column 32: the last usable place
    LayoutMap map;
    std::string title;
    ASSERT_TRUE(ReadLayFile(dir.Write("o.lay", LayText("Tavuri 6.0", "", cells)), map, title).Ok());
    EXPECT_EQ(map.At(3, 3, 5), 1);
    EXPECT_EQ(map.At(5, 18, 32), 1);
    EXPECT_EQ(map.PlaceCount(), 2);
}

TEST(LayoutFile, BadFilesAreRefusedAndLeaveTheMapAlone) {
    test::ScratchDir dir;
    std::string badChar = Cells(4);
    badChar[100] = '2';
    struct Case {
        const char* name;
        std::string text;
        LayoutError error;
    };
    const Case cases[] = {
        {"lower-case tag", LayText("tavuri 3.0", "T", Cells(4)), LayoutError::WrongTag},
        {"trailing space in tag", LayText("Tavuri 3.0 ", "T", Cells(4)), LayoutError::WrongTag},
        {"another program's tag", LayText("Tavuri 9.0", "T", Cells(4)), LayoutError::WrongTag},
        {"empty file", "", LayoutError::WrongTag},
        {"short map line", LayText("Tavuri 6.0", "T", Cells(4).substr(0, 3399)),
         LayoutError::Damaged},
        {"missing map line", "Tavuri 6.0\r\nTitle\r\n", LayoutError::Damaged},
        {"other characters", LayText("Tavuri 6.0", "T", badChar), LayoutError::Damaged},
        {"more than 144 places", LayText("Tavuri 3.0", "T", Cells(148)), LayoutError::Damaged},
        {"no tile place", LayText("Tavuri 6.0", "T", Cells(0)), LayoutError::Damaged},
        {"header only", "Tavuri 3.0\r\n", LayoutError::Damaged},
        {"zeros", std::string(4096, '\0'), LayoutError::WrongTag},
        {"beyond the size of any layout",
         LayText("Tavuri 3.0", std::string(300'000, 'T'), Cells(4)), LayoutError::CannotOpen},
    };
    for (const auto& c : cases) {
        LayoutMap map = Sentinel();
        std::string title = "before";
        const auto r = ReadLayFile(dir.Write("bad.lay", c.text), map, title);
        EXPECT_EQ(r.Error, c.error) << c.name;
        EXPECT_FALSE(r.Message.empty()) << c.name;
        EXPECT_EQ(map, Sentinel()) << c.name;
        EXPECT_EQ(title, "before") << c.name;
    }
    LayoutMap map = Sentinel();
    std::string title;
    // A file that is not there is also refused without touching the map.
    EXPECT_EQ(ReadLayFile(dir.File("missing.lay"), map, title).Error, LayoutError::CannotOpen);
    EXPECT_EQ(map, Sentinel());
}

TEST(LayoutFile, WrongTagMessageNamesTheTag) {
    EXPECT_EQ(WrongTagMessage("Other 1.0"),
              "You are trying to play a layout intended for use with Other 1.0\r\n"
              "A newer version of Tavuri is needed to play it.");
}

TEST(LayoutFile, MessagesQuoteAHugeFirstLineShortAndAsText) {
    test::ScratchDir dir;
    // A first line of 213 KB, with control bytes in it, under the size limit of a layout.
    std::string tag(213 * 1024, 'x');
    tag[3] = '\x07';
    LayoutMap map;
    std::string title;
    const auto r = ReadLayFile(dir.Write("huge.lay", tag + "\r\nT\r\n" + Cells(4)), map, title);
    ASSERT_EQ(r.Error, LayoutError::WrongTag);
    EXPECT_LT(r.Message.size(), 200u);
    EXPECT_EQ(r.Message.find('\x07'), std::string::npos);
    // The bell byte at index 3 is quoted as a space, so "xxx\x07xxx" shows as "xxx xxx".
    EXPECT_NE(r.Message.find("xxx xxx"), std::string::npos);
}

TEST(LayoutFile, AcceptsLineFeedsAloneAndIgnoresExtraCells) {
    test::ScratchDir dir;
    LayoutMap map;
    std::string title;
    // Four cells past the 3400 a map holds are ignored, and bare line feeds end lines as well.
    const auto path = dir.Write("lf.lay", "Tavuri 6.0\nPlain\n" + Cells(8) + "0000\n");
    ASSERT_TRUE(ReadLayFile(path, map, title).Ok());
    EXPECT_EQ(map.PlaceCount(), 8);
    EXPECT_EQ(title, "Plain");
}

TEST(LayoutFile, TitlesAreWindows1252OnDisk) {
    test::ScratchDir dir;
    const auto path = dir.File("t.lay");
    const LayoutMap map = test::MakeLayout({{1, 0, 0}, {1, 0, 2}, {1, 0, 4}, {1, 0, 6}});
    ASSERT_TRUE(WriteLayFile(path, "Caf\u00e9 \u201cOne\u201d", map));
    const std::string bytes = *ReadWholeFile(path);
    // In memory the title is UTF-8; on disk é is byte E9 and the curly quotes are 93 and 94.
    EXPECT_NE(bytes.find("Caf\xE9 \x93One\x94\r\n"), std::string::npos);

    LayoutMap back;
    std::string title;
    ASSERT_TRUE(ReadLayFile(path, back, title).Ok());
    EXPECT_EQ(title, "Caf\u00e9 \u201cOne\u201d");
    EXPECT_EQ(back, map);
}

TEST(LayoutFile, WriterPicksTheTagByPlaceCount) {
    struct Case {
        int places;
        const char* tag;
    };
    // Only a full 144 places gets the older tag; 140 and even 0 get the newer one.
    for (const Case c : {Case{144, "Tavuri 3.0"}, Case{140, "Tavuri 6.0"}, Case{0, "Tavuri 6.0"}}) {
        LayoutMap map;
        for (int i = 0; i < c.places; ++i)
            map.Cells[static_cast<size_t>(i * 2)] = 1;
        const std::string text = FormatLayFile("T", map);
        EXPECT_EQ(text.substr(0, 12), std::string(c.tag) + "\r\n");
        // 12 bytes of tag line, 3 of "T\r\n", then 3400 cells and a closing CRLF.
        EXPECT_EQ(text.size(), 12u + 3u + 3402u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
}

TEST(LayoutFile, FailedWriteKeepsTheOldFile) {
    test::ScratchDir dir;
    const auto path = dir.Write("keep.lay", "old");
    EXPECT_FALSE(WriteLayFile(dir.File("no/such/dir/x.lay"), "T", LayoutMap{}));
    EXPECT_EQ(*ReadWholeFile(path), "old");
}

std::string ShpLine(const char* hex) {
    // Three filler characters, then six hex digits; anything after them is ignored.
    return std::string("xyz") + hex + " tail";
}

std::string ShpFile(std::vector<std::string> lines) {
    std::string text;
    // The first line is repeated up to 144 lines, and repeats of one place collapse into one.
    while (lines.size() < 144)
        lines.push_back(lines.front());
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

TEST(ShpFile, ReadsHexPlacesOneCellFurtherIn) {
    test::ScratchDir dir;
    // 0A0B01: column 11, row 12, level 2 of the map; repeats collapse into one place.
    const auto path = dir.Write(
        "a.shp", ShpFile({ShpLine("0A0B01"), ShpLine("000000"), "!!!" + std::string("1F1100")}));
    LayoutMap map = Sentinel();
    std::string title;
    ASSERT_TRUE(ReadShpFile(path, map, title).Ok());
    // 0A0B01 read one cell further in: column 10 + 1 = 11, row 11 + 1 = 12, level 1 + 1 = 2. Line
    // "1F1100" gives column 32, row 18, level 1.
    EXPECT_EQ(map.At(2, 12, 11), 1);
    EXPECT_EQ(map.At(1, 1, 1), 1);
    EXPECT_EQ(map.At(1, 18, 32), 1);
    EXPECT_EQ(map.PlaceCount(), 3);
    // An SHP file has no title line, so the title is the file's path.
    EXPECT_EQ(title, path);
    EXPECT_TRUE(IsShpPath(path));
}

TEST(ShpFile, DamagedFilesAreRefusedAndLeaveTheMapAlone) {
    test::ScratchDir dir;
    struct Case {
        const char* name;
        std::string text;
    };
    // Each number is raised by one: 0x21 + 1 = 34 is past column 33, 0x13 + 1 = 20 past row 19, 5
    // + 1 = 6 past level 5.
    const Case cases[] = {
        {"short line", ShpFile({ShpLine("000000"), "abc0A0B"})},
        {"column past the map", ShpFile({ShpLine("210000")})},
        {"row past the map", ShpFile({ShpLine("001300")})},
        {"level past the top", ShpFile({ShpLine("000005")})},
        {"lower-case hex", ShpFile({ShpLine("0a0000")})},
        {"fewer than 144 lines", "xyz000000\r\nxyz020000\r\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        LayoutMap map = Sentinel();
        std::string title = "before";
        const auto r = ReadShpFile(dir.Write("bad.shp", c.text), map, title);
        EXPECT_EQ(r.Error, LayoutError::Damaged) << c.name;
        EXPECT_EQ(map, Sentinel()) << c.name;
        EXPECT_EQ(title, "before") << c.name;
    }
}

// A tile covers two columns and two rows: a place whose tile would leave the board, or two
// places of one level whose tiles share a cell, cannot be dealt or drawn. Both readers say which.
TEST(LayoutFile, PlacesThatCannotHoldTheirTilesAreRefusedSayingWhich) {
    test::ScratchDir dir;
    struct Case {
        const char* name;
        LayoutMap places;
        const char* why; // nullptr: the layout reads
    };
    const Case cases[] = {
        {"side by side, one column apart", test::MakeLayout({{1, 4, 4}, {1, 4, 5}}),
         "the places at column 4, row 4 of level 1 and at column 5, row 4 of level 1 overlap."},
        {"one row apart", test::MakeLayout({{1, 4, 4}, {1, 5, 4}}),
         "the places at column 4, row 4 of level 1 and at column 4, row 5 of level 1 overlap."},
        {"diagonally, on level 2", test::MakeLayout({{1, 8, 8}, {2, 6, 7}, {2, 7, 6}}),
         "the places at column 7, row 6 of level 2 and at column 6, row 7 of level 2 overlap."},
        {"in the last column", test::MakeLayout({{1, 2, 2}, {1, 3, 33}}),
         "the place at column 33, row 3 of level 1 lies past the board's edge"},
        {"in the last row", test::MakeLayout({{3, 19, 0}}),
         "the place at column 0, row 19 of level 3 lies past the board's edge"},
        {"two columns apart, half a tile up and stacked",
         test::MakeLayout({{1, 4, 4}, {1, 4, 6}, {1, 5, 8}, {2, 4, 5}, {1, 18, 32}}), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutMap map = Sentinel();
        std::string title = "before";
        // FormatLayFile writes the places without checking them, so only the reader can refuse
        // them.
        const std::string lay = dir.Write("overlap.lay", FormatLayFile("Overlap", c.places));
        const LayoutReadResult r = ReadLayFile(lay, map, title);
        if (c.why == nullptr) {
            ASSERT_TRUE(r.Ok()) << r.Message;
            EXPECT_EQ(map, c.places);
            continue;
        }
        EXPECT_EQ(r.Error, LayoutError::Damaged);
        // The message names the file as well as the places.
        EXPECT_NE(r.Message.find(lay), std::string::npos) << r.Message;
        EXPECT_NE(r.Message.find(c.why), std::string::npos) << r.Message;
        EXPECT_EQ(map, Sentinel());
        EXPECT_EQ(title, "before");
        // The same places as an SHP file, one cell up and left in its own numbers.
        std::vector<std::string> lines;
        bool inShpRange = true; // an SHP file cannot name map column 0 or row 0
        for (int l = 1; l <= LayoutMap::Levels; ++l)
            for (int row = 0; row < LayoutMap::Rows; ++row)
                for (int column = 0; column < LayoutMap::Columns; ++column)
                    if (c.places.At(l, row, column) != 0) {
                        inShpRange = inShpRange && column > 0 && row > 0;
                        if (!inShpRange) continue;
                        char hex[8];
                        // For example, map column 5, row 4, level 1 is written "040300".
                        std::snprintf(hex, sizeof hex, "%02X%02X%02X", column - 1, row - 1, l - 1);
                        lines.push_back(ShpLine(hex));
                    }
        // Here only the case in the last row, at column 0, skips the SHP check.
        if (!inShpRange) continue;
        const LayoutReadResult shp =
            ReadShpFile(dir.Write("overlap.shp", ShpFile(lines)), map, title);
        EXPECT_EQ(shp.Error, LayoutError::Damaged);
        EXPECT_NE(shp.Message.find(c.why), std::string::npos) << shp.Message;
        EXPECT_EQ(map, Sentinel());
    }
}

TEST(LayoutFile, WriterRefusesANameItCouldNotReadBackAndKeepsTheOldFile) {
    test::ScratchDir dir;
    const LayoutMap map = test::MakeLayout({{1, 0, 0}, {1, 0, 2}, {1, 0, 4}, {1, 0, 6}});
    const std::string path = dir.File("Mine.lay");
    ASSERT_TRUE(WriteLayFile(path, "Mine", map));
    const std::string before = *ReadWholeFile(path);
    // Line breaks would split the title's line, and the kanji have no Windows-1252 byte; each is
    // refused with a one-line message.
    for (const char* name : {"Two\r\nLines", "Pasted\nname", "\n", "Kanji \xE6\xBC\xA2"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LayFileProblem(name, map).empty());
        std::string problem;
        EXPECT_FALSE(WriteLayFile(path, name, map, &problem));
        EXPECT_TRUE(problem.starts_with("Nothing was saved")) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        EXPECT_EQ(*ReadWholeFile(path), before);
    }
    // Places that cannot be dealt are said as such, whatever the name.
    std::string problem;
    // Places two apart diagonally by one cell share cells, and this problem is reported in place
    // of any name problem.
    EXPECT_FALSE(WriteLayFile(path, "Mine", test::MakeLayout({{1, 0, 0}, {1, 1, 1}}), &problem));
    EXPECT_EQ(problem, "This layout cannot be saved, it could not be read back: the places at "
                       "column 0, row 0 of level 1 and at column 1, row 1 of level 1 overlap.");
    EXPECT_EQ(*ReadWholeFile(path), before);
    // Everything Windows-1252 holds reads back, control characters inside a line included.
    for (const char* name : {"Caf\xC3\xA9 \xE2\x80\x9CNo\xE2\x80\x9D", "Tab\there", ""}) {
        SCOPED_TRACE(name);
        std::string problem = "unset";
        ASSERT_TRUE(WriteLayFile(path, name, map, &problem));
        EXPECT_EQ(problem, "");
        LayoutMap back;
        std::string title;
        ASSERT_TRUE(ReadLayFile(path, back, title).Ok());
        EXPECT_EQ(title, name);
    }
}

TEST(ShpFile, ReaderIsChosenByThePath) {
    test::ScratchDir dir;
    const auto shp = dir.Write("x.shp", ShpFile({ShpLine("020304")}));
    LayoutMap map;
    std::string title;
    ASSERT_TRUE(ReadLayoutFile(shp, map, title).Ok());
    // "020304" is column 3, row 4, level 5 once each number is raised by one.
    EXPECT_EQ(map.At(5, 4, 3), 1);
    EXPECT_FALSE(IsShpPath("Layouts/Traditional.lay"));
    // The extension is matched without regard to case.
    EXPECT_TRUE(IsShpPath("Layouts/Old.SHP"));
    // Only the end of the name counts.
    EXPECT_FALSE(IsShpPath("Layouts/old.shp.lay"));
    EXPECT_FALSE(IsShpPath("Layouts/bad.shpx"));
    EXPECT_TRUE(IsShpPath("Layouts/bad.lay.shp"));
}

} // namespace
} // namespace tavuri
