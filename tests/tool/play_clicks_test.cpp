// tavuri-tool play clicks: its first block from the seed and the level, the effects and
// blocks of moves, refusals, and a whole game played through the tool to its end.
#include <gtest/gtest.h>

#include <sstream>

#include "board/random.h"
#include "games/clicks/clicks_board.h"
#include "support/tool_run.h"

namespace tavuri {
namespace {

using test::Lines;
using test::RunTool;

bool IsEffect(const std::string& line) {
    return line.starts_with("sound ") || line.starts_with("over ") || line == "refused";
}

// Clicks' output cut into blocks: the first, then one per move with the move's effects.
struct ClicksBlock {
    std::string Move;
    std::vector<std::string> Effects;
    ClicksBoard Board;
    int Left = -1, Groups = -1, Undo = -1;
};

std::vector<ClicksBlock> ParseClicks(const std::string& out) {
    std::vector<ClicksBlock> blocks(1);
    int row = 0;
    for (const std::string& line : Lines(out)) {
        ClicksBlock& b = blocks.back();
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (line.starts_with("> ")) {
            blocks.push_back({line.substr(2), {}, {}, -1, -1, -1});
            row = 0;
        } else if (IsEffect(line)) {
            b.Effects.push_back(line);
        } else if (word == "left") {
            in >> b.Left;
        } else if (word == "groups") {
            in >> b.Groups;
        } else if (word == "undo") {
            in >> b.Undo;
        } else {
            EXPECT_EQ(line.size(), 18u) << line;
            for (int c = 0; c < 18 && c < static_cast<int>(line.size()); ++c)
                b.Board.Set(c, row, static_cast<std::uint8_t>(line[static_cast<size_t>(c)] - '0'));
            ++row;
        }
    }
    return blocks;
}

TEST(ToolPlayClicks, FirstBlockIsTheSeededDealOfTheLevel) {
    struct Case {
        std::vector<std::string> level;
        int kinds;
    };
    const Case cases[] = {{{"--level", "easy"}, 4}, {{}, 5}, {{"--level", "hard"}, 6}};
    for (const Case& c : cases) {
        std::vector<std::string> args = {"play", "clicks", "--seed", "5"};
        args.insert(args.end(), c.level.begin(), c.level.end());
        const test::ToolOutput o = RunTool(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const std::vector<ClicksBlock> blocks = ParseClicks(o.out);
        ASSERT_EQ(blocks.size(), 1u);
        RandomGenerator random;
        random.RandSeed = 5;
        ClicksBoard dealt;
        FillClicksBoard(dealt, random, c.kinds);
        EXPECT_EQ(blocks[0].Board, dealt) << c.kinds;
        EXPECT_EQ(blocks[0].Left, 216);
        EXPECT_EQ(blocks[0].Groups, CountGroups(dealt));
        EXPECT_EQ(blocks[0].Undo, 0);
    }
}

// The first cell, column by column, that has an equal neighbour.
std::string AGroup(const ClicksBoard& board) {
    for (int c = 0; c < 18; ++c)
        for (int r = 0; r < 12; ++r)
            if (HasEqualNeighbour(board, c, r)) return std::to_string(c) + "," + std::to_string(r);
    return "";
}

TEST(ToolPlayClicks, MovesTheirEffectsAndRefusals) {
    const ClicksBlock start = ParseClicks(RunTool({"play", "clicks", "--seed", "9"}).out)[0];
    const std::string group = AGroup(start.Board);
    ASSERT_NE(group, "");
    const test::ToolOutput o =
        RunTool({"play", "clicks", "--seed", "9", "click", "-1,0", "click", "18,11", "click", group,
                 "hint", "shuffle", "back", "restart", "tick", "2"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<ClicksBlock> b = ParseClicks(o.out);
    ASSERT_EQ(b.size(), 9u);
    const std::vector<std::string> noway = {"sound noway"}, refused = {"refused"}, none;
    EXPECT_EQ(b[1].Effects, noway);
    EXPECT_EQ(b[2].Effects, noway);
    EXPECT_EQ(b[2].Board, start.Board);
    EXPECT_EQ(b[3].Effects, std::vector<std::string>{"sound done"});
    EXPECT_LT(b[3].Left, 216);
    EXPECT_EQ(b[3].Left, b[3].Board.Pieces());
    EXPECT_EQ(b[3].Undo, 1);
    EXPECT_EQ(b[4].Effects, refused); // no hint in Clicks
    EXPECT_EQ(b[5].Effects, refused); // nor shuffle
    EXPECT_EQ(b[5].Board, b[3].Board);
    EXPECT_EQ(b[6].Effects, none);
    EXPECT_EQ(b[6].Board, start.Board);
    EXPECT_EQ(b[6].Undo, 0);
    EXPECT_EQ(b[7].Effects, none); // nothing to restart on the dealt board
    EXPECT_EQ(b[8].Board, start.Board);
}

// Plays a whole game through the tool, each time clicking the first group its last block
// shows, until a move prints `over`.
TEST(ToolPlayClicks, WholeGameEndsWithOverAndThePiecesLeft) {
    std::vector<std::string> args = {"play", "clicks", "--seed", "2026", "--level", "easy"};
    std::vector<ClicksBlock> blocks = ParseClicks(RunTool(args).out);
    while (blocks.back().Effects.empty() || !blocks.back().Effects.back().starts_with("over")) {
        const std::string group = AGroup(blocks.back().Board);
        ASSERT_NE(group, "") << "no group left but no over";
        ASSERT_LT(blocks.size(), 110u);
        args.insert(args.end(), {"click", group});
        blocks = ParseClicks(RunTool(args).out);
    }
    const ClicksBlock last = blocks.back(); // a copy: blocks is read again below
    EXPECT_EQ(last.Groups, 0);
    EXPECT_EQ(last.Effects, (std::vector<std::string>{
                                "sound done", "over " + std::to_string(last.Board.Pieces())}));
    args.insert(args.end(), {"click", "0,11", "back"});
    blocks = ParseClicks(RunTool(args).out);
    EXPECT_EQ(blocks[blocks.size() - 2].Effects, std::vector<std::string>{"refused"});
    EXPECT_EQ(blocks.back().Effects, std::vector<std::string>{"refused"});
    EXPECT_EQ(blocks.back().Board, last.Board);
}

} // namespace
} // namespace tavuri
