// Cell-to-pixel mapping, centring and the two hit tests.
#include <gtest/gtest.h>

#include "board/geometry.h"

namespace tavuri {
namespace {

TEST(BoardGeometry, ColumnStepIsHalfTheTileWidthRoundedDown) {
    BoardGeometry g;
    g.TileWidth = 41;
    EXPECT_EQ(g.CoordX(1, 0) - g.CoordX(0, 0), 20);
    EXPECT_EQ(g.CoordX(0, 1) - g.CoordX(0, 0), 6) << "a level up shifts right";
    EXPECT_EQ(g.CoordY(0, 1) - g.CoordY(0, 0), -6) << "and up";
}

TEST(BoardGeometry, SetMargeHauteCentresStackedGamesOnly) {
    struct Case {
        GameMode mode;
        int width, height, originX, originY;
    };
    // 704 x 468 with 40 x 50 tiles: (704 + 6 - 646) div 2 - 6 + 6 = 32 and
    // (468 - 21 - 454) div 2 + 21 + 10 = 28, the division truncating towards zero.
    const Case cases[] = {{GameMode::Solitaire, 704, 468, 32, 28},
                          {GameMode::Rivers, 704, 468, 32, 28},
                          {GameMode::Clicks, 704, 468, 0, 0},
                          {GameMode::Slider, 704, 468, 0, 0},
                          {GameMode::Hashira, 704, 468, 0, 0}};
    for (const auto& c : cases) {
        BoardGeometry g;
        g.BoardOriginX = 99;
        g.SetMargeHaute(c.mode, c.width, c.height);
        EXPECT_EQ(g.BoardOriginX, c.originX);
        EXPECT_EQ(g.BoardOriginY, c.originY);
    }
}

class HitTest : public ::testing::Test {
protected:
    Board board;
    BoardGeometry g; // 40 x 50 tiles; results are board-relative, so origins do not matter
    void SetUp() override {
        g.BoardOriginX = 123;
        g.BoardOriginY = 45;
    }
};

TEST_F(HitTest, WhatTileThereReturnsThePaintedTopTile) {
    // Tile 1 at (3,3,1) spans x 14..59, y 10..65; tile 2 on it at (3,3,2) spans x 20..65,
    // y 4..59; tile 3 at (5,3,1) spans x 54..99; tile 4 at (3,5,1) spans y 60..115.
    board.PutTile(1, {3, 3, 1});
    board.PutTile(2, {3, 3, 2});
    board.PutTile(3, {5, 3, 1});
    board.PutTile(4, {3, 5, 1});
    struct Case {
        int x, y, tile;
    };
    const Case cases[] = {
        {30, 30, 2},     // the upper level wins
        {15, 30, 1},     // the lower tile's visible left edge
        {62, 5, 2},      // only the upper tile
        {56, 70, 4},     // below tile 3, only tile 4
        {70, 30, 3},     // beside the stack
        {58, 30, 2},     // level 2 over the overlap of 1 and 3
        {14, 62, 4},     // overlap of 1 and 4: the higher row wins
        {-200, -200, 0}, // nowhere
        {500, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WhatTileThere(board, g, c.x, c.y), c.tile) << c.x << "," << c.y;
}

TEST_F(HitTest, NeighboursOverlapInTheirEdgeAndTheLowerColumnWins) {
    board.PutTile(7, {3, 3, 1}); // x 14..59
    board.PutTile(8, {5, 3, 1}); // x 54..99
    EXPECT_EQ(WhatTileThere(board, g, 56, 30), 7);
    EXPECT_EQ(WhatTileThere(board, g, 60, 30), 8);
}

TEST_F(HitTest, WhatAddNeedsSomethingBelowAboveLevelOne) {
    board.PutTile(1, {3, 3, 1});
    // Level-2 candidates are columns and rows 2..4; their boxes (30 x 35) hold (45, 35) for
    // (3|4, 3|4, 2), and painting order keeps column 3, row 4.
    EXPECT_EQ(WhatAdd(board, g, 45, 35), (AddPlace{3, 4, 2}));
    EXPECT_EQ(WhatAdd(board, g, -200, -200), (AddPlace{-1, 0, 0}));
    // Far from the tile only level 1 can take a tile.
    const AddPlace far = WhatAdd(board, g, 400, 300);
    EXPECT_EQ(far.Level, 1);
}

} // namespace
} // namespace tavuri
