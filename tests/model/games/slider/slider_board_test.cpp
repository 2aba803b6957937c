// Slider's board rules on their own: the box geometry, the path search and the lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/slider/slider_board.h"
#include "support/slider_boards.h"

namespace tavuri {
namespace {

using test::SliderRows;

// A pixel of the Slider box, with the cell it should fall in, or nullopt for a margin or a point
// outside the 9 by 9 grid.
struct CellCase {
    int Px, Py;
    std::optional<SliderCell> Expected;
};

// Cells are 32 pixels square behind a 16-pixel left margin and a 13-pixel top margin. Cell X
// therefore spans 16 + 32(X−1) to 47 + 32(X−1).
TEST(SliderCellAt, MarginsBelongToNoCell) {
    // (47, 44) is the last pixel of cell 1,1 and (48, 45) the first of 2,2. (303, 300) is 16 + 288
    // − 1 and 13 + 288 − 1, the last pixel of cell 9,9.
    const CellCase cases[] = {
        {16, 13, SliderCell{1, 1}}, // the first cell's corner
        {15, 20, std::nullopt},     // the 16-pixel margin left of the first column
        {20, 12, std::nullopt},     // the 13-pixel margin above the first row
        {47, 44, SliderCell{1, 1}},   {48, 45, SliderCell{2, 2}},
        {303, 300, SliderCell{9, 9}}, // the last pixel of the last cell
        {304, 100, std::nullopt},     {100, 301, std::nullopt},
        {-5, -5, std::nullopt},       {319, 319, std::nullopt},
    };
    // The pixel is streamed with each failure so the failing case can be told apart.
    for (const CellCase& c : cases)
        EXPECT_EQ(SliderCellAt(c.Px, c.Py), c.Expected) << c.Px << "," << c.Py;
    // The centre helpers must land inside their own cell for all 81 cells.
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            EXPECT_EQ(SliderCellAt(SliderCentreX(x), SliderCentreY(y)), (SliderCell{x, y}));
}

// Boards are written as digit rows: 0 is empty and other digits are tile values. Removed is the
// count RemoveLines must return.
struct LineCase {
    const char* Name;
    std::vector<std::string> Before, After;
    int Removed;
};

// Parameterised over the line table below, with each case's Name as the test suffix.
class SliderLines : public ::testing::TestWithParam<LineCase> {};

// RemoveLines must both clear the matched tiles and return how many it cleared. The boards are
// compared as text so that a difference prints readably.
TEST_P(SliderLines, RemovesEveryRunOfFiveOrMore) {
    const LineCase& c = GetParam();
    SliderBoard board = SliderRows(c.Before);
    EXPECT_EQ(RemoveLines(board), c.Removed);
    EXPECT_EQ(test::SliderText(board), test::SliderText(SliderRows(c.After)));
}

// The table covers runs in rows, columns and both diagonals. Five or more are removed and four
// stay. The joker digit 7 counts for either colour next to it, so it can join two runs into one,
// such as 4 + 1 + 4 = 9, or serve a row and a column at once. It cannot turn 2 + 2 into five.
// Separate runs are summed, 5 + 6 = 11.
INSTANTIATE_TEST_SUITE_P(
    Table, SliderLines,
    ::testing::Values(LineCase{"RowOfFive", {"011111200"}, {"000000200"}, 5},
                      LineCase{"RowOfSix", {"222222300"}, {"000000300"}, 6},
                      LineCase{"RowOfFourStays", {"111102222"}, {"111102222"}, 0},
                      LineCase{"ColumnOfFive",
                               {"300", "300", "300", "300", "300", "100"},
                               {"000", "000", "000", "000", "000", "100"},
                               5},
                      LineCase{"Diagonal",
                               {"400000", "040000", "004000", "000400", "000040"},
                               {"000000", "000000", "000000", "000000", "000000"},
                               5},
                      LineCase{"AntiDiagonalOfFourStays",
                               {"00005", "00050", "00500", "05000", "60000"},
                               {"00005", "00050", "00500", "05000", "60000"},
                               0},
                      LineCase{"FourRedAndAJokerInAColumn",
                               {"1", "1", "1", "1", "7"},
                               {"0", "0", "0", "0", "0"},
                               5},
                      LineCase{"AJokerFollowedByFourBlue", {"744442"}, {"000002"}, 5},
                      LineCase{"JokerBetweenFourRedAndFourBlue", {"111174444"}, {"000000000"}, 9},
                      LineCase{"TwoJokersLeadARun", {"7711130"}, {"0000030"}, 5},
                      LineCase{"JokerCannotJoinTwoShortRuns", {"117440000"}, {"117440000"}, 0},
                      LineCase{"JokerSharedByARedRowAndABlueColumn",
                               {"000040000", "000040000", "000040000", "000040000", "111170000"},
                               {"000000000", "000000000", "000000000", "000000000", "000000000"},
                               9},
                      LineCase{"TwoRunsAtOnce",
                               {"555550000", "000000000", "666666000"},
                               {"000000000", "000000000", "000000000"},
                               11}),
    [](const auto& info) { return std::string(info.param.Name); });

// A board, the tile to move, the target cell, and whether the search should report a path.
struct PathCase {
    const char* Name;
    std::vector<std::string> Rows;
    SliderCell From, Target;
    bool Found;
};

// Parameterised over the path table below.
class SliderPaths : public ::testing::TestWithParam<PathCase> {};

// The tile's own value is passed as the value to carry. The board is taken before the search, and
// afterwards it must be unchanged whatever the search did to it on the way.
TEST_P(SliderPaths, FindsAPathThroughEmptyCellsOnly) {
    const PathCase& c = GetParam();
    SliderBoard board = SliderRows(c.Rows);
    const SliderBoard before = board;
    EXPECT_EQ(FindSliderPath(board, c.From, c.Target, board.Cell(c.From)), c.Found);
    EXPECT_EQ(board, before) << "the search leaves the board as it found it";
}

// Paths run only through empty cells and only between orthogonal neighbours. DiagonalGapIsNoPath
// shows that a tile at 1,1, hemmed in at 2,1 and 1,2, cannot slip out diagonally. The walled cases
// fail from either end, at the tile or at the target.
INSTANTIATE_TEST_SUITE_P(
    Table, SliderPaths,
    ::testing::Values(
        PathCase{"Neighbour", {"0100"}, {2, 1}, {3, 1}, true},
        PathCase{"WalledInTile",
                 {"000000000", "000020000", "000212000", "000020000"},
                 {5, 3},
                 {1, 1},
                 false},
        PathCase{"WalledInTarget",
                 {"100000000", "000020000", "000202000", "000020000"},
                 {1, 1},
                 {5, 3},
                 false},
        PathCase{"AroundAWall", {"300000000", "222222220", "000000000"}, {1, 1}, {1, 3}, true},
        PathCase{
            "DiagonalGapIsNoPath", {"320000000", "200000000", "000000000"}, {1, 1}, {3, 3}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A single tile of value 3 at 1,5 is sent along an empty row to 5,5 with a callback that sees the
// board at each step.
TEST(SliderPath, TheTileTravelsFromItsPlaceToTheTarget) {
    SliderBoard board;
    board.Set(1, 5, 3);
    std::vector<SliderCell> seen;
    // The scan skips column 1, so the tile at its starting cell 1,5 is never recorded. Only the
    // places it is shown at on the way are collected.
    const bool found = FindSliderPath(board, {1, 5}, {5, 5}, 3, [&seen](const SliderBoard& b) {
        for (int x = 2; x <= 9; ++x)
            for (int y = 1; y <= 9; ++y)
                if (b.Cell(x, y) == 3) seen.push_back({x, y});
    });
    // Asserted so that the order check below runs only on a found path.
    ASSERT_TRUE(found);
    // Straight towards the tile from the target, then shown on the way back: one cell each.
    EXPECT_EQ(seen, (std::vector<SliderCell>{{2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    // The board still holds exactly one tile, so each place the tile was shown at is emptied
    // again.
    EXPECT_EQ(board.TileCount(), 1);
}

} // namespace
} // namespace tavuri
