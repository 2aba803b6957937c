// The Clicks board's rules on small hand-made boards: groups through sides only, the falling
// and closing passes, the group count, the deal and the hit test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/random.h"
#include "games/clicks/clicks_board.h"
#include "games/clicks/clicks_geometry.h"
#include "support/clicks_boards.h"

namespace tavuri {
namespace {

using test::ClicksFromBottom;

std::string Show(const ClicksBoard& board) {
    std::string text;
    for (int r = 0; r < ClicksRows; ++r) {
        for (int c = 0; c < ClicksColumns; ++c)
            text += board.At(c, r) ? static_cast<char>('0' + board.At(c, r)) : '.';
        text += '\n';
    }
    return text;
}

// Settles as a click does; returns the number of passes, the last (which moves nothing) too.
int Settle(ClicksBoard& board) {
    int passes = 1;
    while (SettlePass(board))
        ++passes;
    return passes;
}

TEST(ClicksBoard, OutsideReadsEmpty) {
    ClicksBoard board = ClicksFromBottom({"111111111111111111"});
    for (auto [c, r] : {std::pair{-1, 11}, {18, 11}, {0, 12}, {0, -1}}) {
        EXPECT_EQ(board.At(c, r), 0) << c << "," << r;
        board.Set(c, r, 5); // ignored
    }
    EXPECT_EQ(board.Pieces(), 18);
}

TEST(ClicksBoard, GroupsJoinThroughSidesOnly) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int column, row;
        bool neighbour;
        int groups;
    };
    const Case cases[] = {
        {"diagonal only", {"12", "21"}, 0, 11, false, 0},
        {"diagonal only, other piece", {"12", "21"}, 1, 10, false, 0},
        {"right", {"11"}, 0, 11, true, 1},
        {"left", {"11"}, 1, 11, true, 1},
        {"above", {"3", "3"}, 0, 11, true, 1},
        {"below", {"3", "3"}, 0, 10, true, 1},
        {"empty cell", {".1", "11"}, 0, 10, false, 1},
        {"board's edge joins nothing", {"1................1"}, 17, 11, false, 0},
        {"two groups of one kind", {"11.11"}, 0, 11, true, 2},
        {"chequer", {"1212", "2121", "1212"}, 1, 10, false, 0},
        {"L-shape is one group", {"1..", "1..", "111"}, 2, 11, true, 1},
    };
    for (const Case& c : cases) {
        const ClicksBoard board = ClicksFromBottom(c.rows);
        EXPECT_EQ(HasEqualNeighbour(board, c.column, c.row), c.neighbour) << c.name;
        EXPECT_EQ(CountGroups(board), c.groups) << c.name;
    }
}

TEST(ClicksBoard, RemoveGroupTakesTheJoinedPiecesOnly) {
    ClicksBoard board = ClicksFromBottom({"1.12", "1121", "2111"});
    EXPECT_EQ(RemoveGroup(board, 0, 9, 1), 7);
    EXPECT_EQ(Show(board), Show(ClicksFromBottom({"..12", "..2.", "2..."})));
    EXPECT_EQ(RemoveGroup(board, 0, 11, 1), 0); // another kind: nothing
    EXPECT_EQ(RemoveGroup(board, 5, 11, 2), 0); // an empty cell: nothing
}

TEST(ClicksBoard, SettlingFallsThenClosesColumns) {
    struct Case {
        const char* name;
        std::vector<std::string> before, after;
        int passes;
    };
    const Case cases[] = {
        // The three pieces above a hole of two come down one piece a pass.
        {"a column falls two rows", {"3", "4", "5", ".", "."}, {"3", "4", "5"}, 4},
        {"a lone piece falls to the bottom in one pass", {"6", ".", ".", ".", "."}, {"6"}, 2},
        {"column 0 emptied", {".12", ".34"}, {"12", "34"}, 2},
        {"a middle column emptied", {"1.2", "3.4"}, {"12", "34"}, 2},
        {"two neighbouring empty columns", {"..12", "..34"}, {"12", "34"}, 3},
        {"two holes in one column", {"1.", "..", "2.", "..", ".3"}, {"1.", "23"}, 3},
        {"settled already", {"12", "34"}, {"12", "34"}, 1},
        {"empty columns at the right stay", {"1", "2"}, {"1", "2"}, 1},
    };
    for (const Case& c : cases) {
        ClicksBoard board = ClicksFromBottom(c.before);
        const int passes = Settle(board);
        EXPECT_EQ(Show(board), Show(ClicksFromBottom(c.after))) << c.name;
        EXPECT_EQ(passes, c.passes) << c.name;
    }
}

TEST(ClicksBoard, FillRunsColumnByColumnWithTheGivenKinds) {
    for (int kinds : {4, 5, 6}) {
        RandomGenerator random;
        random.RandSeed = 77;
        ClicksBoard board;
        FillClicksBoard(board, random, kinds);
        RandomGenerator again;
        again.RandSeed = 77;
        std::vector<bool> seen(7, false);
        for (int c = 0; c < ClicksColumns; ++c)
            for (int r = 0; r < ClicksRows; ++r) {
                const int want = again.Random(kinds) + 1;
                ASSERT_EQ(board.At(c, r), want) << c << "," << r;
                seen[static_cast<size_t>(want)] = true;
            }
        EXPECT_EQ(board.Pieces(), ClicksCells);
        for (int v = 1; v <= kinds; ++v)
            EXPECT_TRUE(seen[static_cast<size_t>(v)]) << "kind " << v << " of " << kinds;
    }
}

TEST(ClicksGeometry, CellsAnswerInsideTheirFace) {
    const ClicksArea area = ClicksArea::In(704, 468); // L = 32, T = 10
    ASSERT_EQ(area.Left, 32);
    ASSERT_EQ(area.Top, 10);
    struct Case {
        int x, y;
        bool hit;
        int column, row;
    };
    const Case cases[] = {
        {64, 42, true, 0, 0},
        {95, 73, true, 0, 0},
        {96, 42, true, 1, 0},
        {63, 42, false, 0, 0},
        {64, 41, false, 0, 0},
        {32 + 32 * 18 + 31, 10 + 32 * 12 + 31, true, 17, 11},
        {32 + 32 * 19, 100, false, 0, 0},
        {100, 10 + 32 * 13, false, 0, 0},
        {-40, -40, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto cell = area.CellAt(c.x, c.y);
        ASSERT_EQ(cell.has_value(), c.hit) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(*cell, (ClicksCell{c.column, c.row})) << c.x << "," << c.y;
        }
    }
    // The picture of a cell starts 6 pixels left of its face, at the face's top.
    EXPECT_EQ(area.PictureX(0), 32 + 26);
    EXPECT_EQ(area.PictureY(0), 10 + 32);
    // A picture narrower than the area puts it partly off the left: division truncates.
    EXPECT_EQ(ClicksArea::In(639, 447).Left, 0);
    EXPECT_EQ(ClicksArea::In(600, 400).Left, -20);
}

} // namespace
} // namespace tavuri
