// tavuri-tool play hashira: its options, its state block, the arrow-key moves and a whole game
// to its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>

#include "support/tool_run.h"

namespace tavuri {
namespace {

test::ToolOutput Play(std::vector<std::string> args) {
    args.insert(args.begin(), {"play", "hashira"});
    return test::RunTool(args);
}

// The state blocks of a run, each as its lines; effect lines go with the block after them.
struct Block {
    std::map<std::string, std::string> Fields; // "phase" -> "1", ...
    std::vector<std::array<int, 4>> Records;   // x y state picture
    std::vector<std::string> Effects;          // printed after the move line
};

std::vector<Block> Blocks(const std::string& text) {
    std::vector<Block> blocks(1);
    for (const std::string& line : test::Lines(text)) {
        if (line.starts_with("> ")) {
            blocks.emplace_back();
            continue;
        }
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "phase" || first == "score" || first == "removed" || first == "level" ||
            first == "chain" || first == "next") {
            std::string rest;
            std::getline(words, rest);
            blocks.back().Fields[first] = rest.substr(rest.empty() ? 0 : 1);
        } else if (first == "sound" || first == "over" || first == "refused") {
            blocks.back().Effects.push_back(line);
        } else {
            std::array<int, 4> r{};
            std::istringstream numbers(line);
            numbers >> r[0] >> r[1] >> r[2] >> r[3];
            EXPECT_FALSE(numbers.fail()) << line;
            blocks.back().Records.push_back(r);
        }
    }
    return blocks;
}

class ToolPlayHashiraUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ToolPlayHashiraUsage, BadOptionsAreUsageErrors) {
    const test::ToolOutput o = Play(GetParam());
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.out.empty());
    EXPECT_FALSE(o.err.empty());
}

INSTANTIATE_TEST_SUITE_P(Options, ToolPlayHashiraUsage,
                         ::testing::Values(std::vector<std::string>{"--start-level", "0"},
                                           std::vector<std::string>{"--start-level", "11"},
                                           std::vector<std::string>{"--start-level"},
                                           std::vector<std::string>{"--speed", "1.5"},
                                           std::vector<std::string>{"--chain", "yes"},
                                           std::vector<std::string>{"--level", "hard"},
                                           std::vector<std::string>{"down"}));

TEST(ToolPlayHashira, FirstBlockShowsTheStartLevelAndTheSeedRepeats) {
    const test::ToolOutput a = Play({"--seed", "42", "--start-level", "3", "step", "1"});
    ASSERT_EQ(a.status, 0) << a.err;
    const std::vector<Block> blocks = Blocks(a.out);
    ASSERT_EQ(blocks.size(), 2u);
    const auto& start = blocks[0].Fields;
    EXPECT_EQ(start.at("phase"), "0");
    EXPECT_EQ(start.at("score"), "0");
    EXPECT_EQ(start.at("removed"), "60");
    EXPECT_EQ(start.at("level"), "3");
    EXPECT_EQ(start.at("chain"), "0");
    EXPECT_TRUE(blocks[0].Records.empty());
    // The first step brings the piece announced as next, at column 2 above the well.
    std::istringstream next(start.at("next"));
    std::array<int, 3> pictures{};
    next >> pictures[0] >> pictures[1] >> pictures[2];
    ASSERT_EQ(blocks[1].Records.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(blocks[1].Records[k][0], 64);
        EXPECT_EQ(blocks[1].Records[k][1], -95 + 32 * k) << "0.6 pixels down, towards zero";
        EXPECT_EQ(blocks[1].Records[k][3], pictures[k]);
    }
    EXPECT_EQ(Play({"--seed", "42", "--start-level", "3", "step", "1"}).out, a.out);
    EXPECT_NE(Play({"--seed", "43", "--start-level", "3", "step", "1"}).out, a.out);
}

TEST(ToolPlayHashira, ArrowMovesPressStepAndRelease) {
    const test::ToolOutput o = Play(
        {"--seed", "9", "step", "1", "left", "up", "right", "right", "down", "4", "step", "1"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<Block> b = Blocks(o.out);
    ASSERT_EQ(b.size(), 8u);
    const auto column = [&b](size_t i) { return b[i].Records.back()[0] / 32; };
    EXPECT_EQ(column(1), 2);
    EXPECT_EQ(column(2), 1) << "left";
    EXPECT_EQ(column(4), 2) << "right";
    EXPECT_EQ(column(5), 3) << "right again: a new press";
    for (size_t i = 1; i < b.size(); ++i)
        EXPECT_EQ(b[i].Records.size(), 3u) << "still the first piece";
    // Up: the bottom takes the middle's picture, the middle the top's, the top the bottom's.
    const auto& before = b[2].Records;
    const auto& after = b[3].Records;
    EXPECT_EQ(after[2][3], before[1][3]);
    EXPECT_EQ(after[1][3], before[0][3]);
    EXPECT_EQ(after[0][3], before[2][3]);
    // Four fast steps of 8 pixels, then one at the slow speed of level 1 (0.4); the block
    // shows whole pixels.
    const int bottom = b[6].Records.back()[1];
    EXPECT_NEAR(bottom - b[5].Records.back()[1], 32, 1);
    EXPECT_NEAR(b[7].Records.back()[1] - bottom, 0, 1);
}

TEST(ToolPlayHashira, AWholeGameEndsWithTheScoreAndRefusesLaterMoves) {
    const test::ToolOutput o =
        Play({"--seed", "3", "--chain", "off", "down", "100000", "step", "1"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<Block> b = Blocks(o.out);
    ASSERT_EQ(b.size(), 3u);
    ASSERT_FALSE(b[1].Effects.empty());
    const std::string over = b[1].Effects.back();
    ASSERT_TRUE(over.starts_with("over ")) << over;
    EXPECT_EQ(over.substr(5), b[1].Fields.at("score")) << "the score itself, not in hundreds";
    // The well's column 2 is full to its top row.
    int columnTwo = 0;
    for (const auto& r : b[1].Records)
        columnTwo += r[0] == 64 && r[1] >= 0;
    EXPECT_EQ(columnTwo, 12);
    EXPECT_EQ(b[2].Effects, std::vector<std::string>{"refused"});
}

// Games that once put two tiles into one cell: a sideways move while the bottom tile sat
// exactly on the last row, and tiles of a chain dropping in record order with the
// animation off. After every move, no two tiles of a column are closer than a cell (the
// blocks show y towards zero, which may take a pixel off a distance across row 0).
class ToolPlayHashiraCells : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ToolPlayHashiraCells, NoTwoTilesInOneCell) {
    const test::ToolOutput o = Play(GetParam());
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<Block> blocks = Blocks(o.out);
    ASSERT_GT(blocks.size(), 1u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& records = blocks[i].Records;
        for (std::size_t a = 0; a < records.size(); ++a)
            for (std::size_t b = a + 1; b < records.size(); ++b)
                EXPECT_FALSE(records[a][0] == records[b][0] &&
                             std::abs(records[a][1] - records[b][1]) < 31)
                    << "block " << i << ": records " << a + 1 << " and " << b + 1 << " at x "
                    << records[a][0] << ", y " << records[a][1] << " and " << records[b][1];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, ToolPlayHashiraCells,
    ::testing::Values(std::vector<std::string>{"--seed", "1", "left", "down", "96", "left"},
                      std::vector<std::string>{"--seed", "302", "--speed", "3", "--chain", "off",
                                               "right", "down", "100", "right", "down", "100",
                                               "left", "up", "down", "100"}));

} // namespace
} // namespace tavuri
