// tavuri-tool's output formats: scripts and players rely on them staying put.
#include <gtest/gtest.h>

#include <sstream>

#include "support/test_paths.h"
#include "support/tool_run.h"
#include "tool/commands.h"

namespace tavuri {
namespace {

const char* const PinnedSeedOneTile1 = "1 3 10 1";
const char* const PinnedSeedOneTile2 = "2 25 7 1";
const char* const PinnedSeedOneTile3 = "3 19 7 3";

using Output = test::ToolOutput;
using test::Lines;
using test::RunTool;

TEST(ToolDeal, PrintsTilesPlacesFreeListAndMoves) {
    const auto traditional = test::ShippedLayout("Traditional");
    for (const bool winnable : {false, true}) {
        std::vector<std::string> args = {"deal", traditional, "--seed", "1"};
        if (winnable) args.push_back("--winnable");
        const Output o = RunTool(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const auto lines = Lines(o.out);
        // 147 lines: the tiles header, one line for each of the 144 tiles, then the free line and
        // the moves line.
        ASSERT_EQ(lines.size(), 147u);
        EXPECT_EQ(lines[0], "tiles 144");
        for (int n = 1; n <= 144; ++n) {
            std::istringstream l(lines[static_cast<size_t>(n)]);
            int number, c, r, lv;
            ASSERT_TRUE(l >> number >> c >> r >> lv);
            EXPECT_EQ(number, n);
            // Columns 1–34, rows 1–20 and levels 1–5 bound every place a deal can give.
            EXPECT_TRUE(c >= 1 && c <= 34 && r >= 1 && r <= 20 && lv >= 1 && lv <= 5);
        }
        EXPECT_EQ(lines[145].rfind("free ", 0), 0u);
        EXPECT_EQ(lines[146].rfind("moves ", 0), 0u);
        // Running the same arguments again must print the same bytes, with and without --winnable.
        EXPECT_EQ(RunTool(args).out, o.out) << "the same seed gives the same output";
    }
}

TEST(ToolDeal, SeedOneOnTraditionalIsPinned) {
    // A specific game must deal the same on every machine; these lines were produced by the
    // deal as built and must never change.
    const Output o = RunTool({"deal", test::ShippedLayout("Traditional"), "--seed", "1"});
    const auto lines = Lines(o.out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], PinnedSeedOneTile1);
    EXPECT_EQ(lines[2], PinnedSeedOneTile2);
    EXPECT_EQ(lines[3], PinnedSeedOneTile3);
}

TEST(ToolDeal, VerticalRuleChangesTheFreeList) {
    const auto layout = test::ShippedLayout("Traditional");
    const auto standard = Lines(RunTool({"deal", layout, "--seed", "5"}).out);
    const auto vertical = Lines(RunTool({"deal", layout, "--seed", "5", "--vertical"}).out);
    ASSERT_EQ(standard.size(), vertical.size());
    // Index 145 is the free list; only the rule that decides which tiles are free differs, so
    // index 1, the first tile, stays equal.
    EXPECT_NE(standard[145], vertical[145]);
    EXPECT_EQ(standard[1], vertical[1]) << "same deal";
}

TEST(ToolErrors, BadFilesAndBadArguments) {
    test::ScratchDir dir;
    const auto bad = dir.Write("bad.lay", "Nonsense 1.0\r\nX\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 2 marks an unreadable or missing layout; status 1 marks a bad command line: no
    // layout, a seed that is not a number, an unknown command, or nothing at all.
    const Case cases[] = {
        {{"deal", bad}, 2},
        {{"deal", dir.File("missing.lay")}, 2},
        {{"layout-info", bad}, 2},
        {{"deal"}, 1},
        {{"deal", bad, "--seed", "x"}, 1},
        {{"frobnicate"}, 1},
        {{}, 1},
    };
    // Every failure must explain itself on err and leave out empty.
    for (const auto& c : cases) {
        const Output o = RunTool(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_FALSE(o.err.empty());
        EXPECT_TRUE(o.out.empty());
    }
}

TEST(ToolRender, AToolWithoutPicturesSaysSo) {
    // Run without a render command is the tool built without Qt.
    const Output o = RunTool({"render", test::ShippedLayout("Traditional"), "-o", "x.png"});
    // Status 1, the usage-error status, is what the tool without a render command returns.
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("built without Qt"), std::string::npos) << o.err;
    EXPECT_TRUE(o.out.empty());
}

TEST(ToolLayoutInfo, ReportsTitleTagPlacesAndFreePlaces) {
    test::ScratchDir dir;
    // 3400 characters, 34 × 20 × 5 as bounded in the deal test, all empty except the four set
    // below.
    std::string cells(3400, '0');
    for (int i : {0, 2, 4, 6})
        cells[static_cast<size_t>(i)] = '1'; // four in a row
    const auto path = dir.Write("row.lay", "Tavuri 6.0\r\nA Row\r\n" + cells + "\r\n");
    const Output o = RunTool({"layout-info", path});
    ASSERT_EQ(o.status, 0) << o.err;
    // The report keeps this order and these exact words, with one fact per line.
    EXPECT_EQ(o.out, "title A Row\nformat Tavuri 6.0\nplaces 4\nfree 2\nwinnable-count yes\n");
}

} // namespace
} // namespace tavuri
