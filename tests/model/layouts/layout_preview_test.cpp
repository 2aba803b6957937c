// The chooser's preview facts: tile and free-tile counts, the grid kept for a file of another
// tag, short map lines, SHP files and unreadable files.
#include <gtest/gtest.h>

#include <fstream>

#include "layouts/layout_file.h"
#include "layouts/layout_preview.h"
#include "support/layout_builder.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

using test::MakeLayout;

class PreviewTest : public ::testing::Test {
protected:
    // Binary mode keeps the "\r\n" line ends as written. The unnamed stream closes at the end of
    // the statement, so the file is complete before ReadPreview opens it.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (Dir.Path() / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // EXPECT_TRUE is used here because gtest's ASSERT macros only work in functions returning
    // void. The name passed in becomes the title that the preview later reports.
    std::string WriteLay(const std::string& name, const LayoutMap& map) {
        const std::string path = (Dir.Path() / name).string();
        EXPECT_TRUE(WriteLayFile(path, name, map));
        return path;
    }
    test::ScratchDir Dir;
};

TEST_F(PreviewTest, CountsTilesAndFreeTiles) {
    struct Case {
        const char* what;
        LayoutMap map;
        int tiles, free;
    };
    // The first field of each triple is the level: the pyramid's top sits on 2. A row of four
    // leaves only its two ends free, while every tile of the square counts as free.
    const Case cases[] = {
        {"row of four", MakeLayout({{1, 5, 2}, {1, 5, 4}, {1, 5, 6}, {1, 5, 8}}), 4, 2},
        {"square", MakeLayout({{1, 5, 2}, {1, 5, 4}, {1, 7, 2}, {1, 7, 4}}), 4, 4},
        // A tile on top covers the two it rests on; it and nothing else is free.
        {"pyramid", MakeLayout({{1, 5, 2}, {1, 5, 4}, {2, 5, 3}}), 3, 1},
        {"top level", MakeLayout({{5, 0, 0}}), 1, 1},
    };
    for (const Case& c : cases) {
        PreviewGrid grid;
        // Each case rewrites p.lay and reads it into a fresh grid, so no count carries over from
        // the case before.
        const PreviewFacts facts = ReadPreview(WriteLay("p.lay", c.map), grid);
        EXPECT_TRUE(facts.Read && facts.TagOk) << c.what;
        EXPECT_EQ(facts.Tiles, c.tiles) << c.what;
        EXPECT_EQ(facts.FreeTiles, c.free) << c.what;
        EXPECT_EQ(facts.Title, "p.lay");
    }
}

TEST_F(PreviewTest, AnotherTagKeepsThePlacesButCountsTheNewFile) {
    PreviewGrid grid;
    ASSERT_TRUE(ReadPreview(WriteLay("a.lay", MakeLayout({{1, 0, 0}})), grid).TagOk);
    const PreviewGrid before = grid;
    std::string cells(3400, '0');
    // Offsets 34 * 3 + 5 and 34 * 3 + 7 put two tiles on one row, two columns apart. Both are
    // counted, and both are free.
    cells[34 * 3 + 5] = '1';
    cells[34 * 3 + 7] = '1';
    const PreviewFacts facts = ReadPreview(Write("b.lay", "Tavuri 9.9\r\nOther\r\n" + cells), grid);
    EXPECT_TRUE(facts.Read);
    EXPECT_FALSE(facts.TagOk);
    // The unknown "Tavuri 9.9" tag leaves the grid as the first file drew it, yet the counts and
    // the title still come from this second file.
    EXPECT_EQ(grid, before);
    EXPECT_EQ(facts.Tiles, 2);
    EXPECT_EQ(facts.FreeTiles, 2);
    EXPECT_EQ(facts.Title, "Other");
}

TEST_F(PreviewTest, AShortMapLineCountsAsZerosPastItsEnd) {
    PreviewGrid grid;
    const PreviewFacts facts = ReadPreview(Write("s.lay", "Tavuri 6.0\r\nShort\r\n0010"), grid);
    EXPECT_TRUE(facts.TagOk);
    EXPECT_EQ(facts.Tiles, 1);
    // Only four digits are given. The '1' at index 2 lands at grid (2, 0, 0), and every cell past
    // the end of the text reads as 0.
    EXPECT_EQ(grid.At(2, 0, 0), 1);
}

TEST_F(PreviewTest, AnUnreadableFileLeavesTheGrid) {
    PreviewGrid grid;
    grid.Set(3, 3, 0, 1);
    const PreviewGrid before = grid;
    const PreviewFacts facts = ReadPreview((Dir.Path() / "missing.lay").string(), grid);
    EXPECT_FALSE(facts.Read);
    EXPECT_FALSE(facts.Message.empty());
    EXPECT_EQ(grid, before);
}

TEST_F(PreviewTest, AnShpFileIsPreviewedToo) {
    std::string text;
    // The 144 lines form 16 columns by 9 rows of tiles, two cells apart. Each line gives a
    // position as two hex pairs followed by 00.
    for (int i = 0; i < 144; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "xyz%02X%02X00\n", (i % 16) * 2, (i / 16) * 2);
        text += line;
    }
    PreviewGrid grid;
    const PreviewFacts facts = ReadPreview(Write("f.shp", text), grid);
    EXPECT_TRUE(facts.TagOk);
    EXPECT_EQ(facts.Tiles, 144);
    EXPECT_EQ(grid.At(1, 1, 0), 1); // the file's (0, 0) lies one cell down and right
}

} // namespace
} // namespace tavuri
