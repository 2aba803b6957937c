// The tile numbering, the grid's guard cells and tile access.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/tile_set.h"

namespace tavuri {
namespace {

TEST(TileSet, FacesFollowTheTable) {
    struct Case {
        int tile, face;
    };
    const Case cases[] = {{1, 1},    {4, 1},    {5, 2},    {36, 9},   {37, 10},
                          {72, 18},  {73, 19},  {108, 27}, {109, 28}, {112, 31},
                          {113, 32}, {116, 35}, {117, 36}, {120, 36}, {121, 37},
                          {128, 38}, {129, 39}, {144, 42}, {0, 0},    {145, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TileFace(c.tile), c.face) << "tile " << c.tile;
}

// Match groups differ from faces: 109..112 form one group and 113..116 another, even though each
// tile has its own face. The groups run from 0 for tile 1 to 35 for tile 144.
TEST(TileSet, FlowersAndSeasonsMatchWithinTheirGroup) {
    struct Case {
        int a, b;
        bool match;
    };
    const Case cases[] = {{109, 112, true}, {109, 108, false}, {109, 113, false},
                          {113, 116, true}, {1, 4, true},      {4, 5, false},
                          {141, 144, true}, {140, 141, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MatchGroup(c.a) == MatchGroup(c.b), c.match) << c.a << " vs " << c.b;
    EXPECT_EQ(MatchGroup(1), 0);
    EXPECT_EQ(MatchGroup(144), 35);
}

// The usable cells are columns 1..34, rows 1..20 and levels 1..5. Anything past those edges, near
// or far, reads 0.
TEST(Board, GuardCellsReadEmptyAndIgnoreWrites) {
    Board b;
    const int guards[][3] = {{-1, 5, 1}, {0, 5, 1},  {35, 5, 1},    {36, 5, 1},
                             {5, 0, 1},  {5, 21, 1}, {5, -1, 1},    {5, 22, 1},
                             {5, 5, 0},  {5, 5, 6},  {-1000, 5, 1}, {5, 5, 1000}};
    for (const auto& g : guards)
        EXPECT_EQ(b.Cell(g[0], g[1], g[2]), 0);
    // A write far outside the grid is dropped. The level-99 write is checked by reading back 0.
    b.SetCell(-1000, 3, 1, 7); // outside the grid: dropped, no crash
    b.SetCell(5, 5, 99, 7);
    EXPECT_EQ(b.Cell(5, 5, 99), 0);
}

// PutTile writes the number at the anchor cell only and records the place. RemoveTile clears both,
// and Place then reports off the board.
TEST(Board, PutAndRemoveKeepGridAndPlacesTogether) {
    Board b;
    b.PutTile(17, {1, 1, 1});
    b.PutTile(18, {34, 20, 5});
    EXPECT_EQ(b.Cell(1, 1, 1), 17);
    EXPECT_EQ(b.Cell(34, 20, 5), 18);
    EXPECT_EQ(b.Place(18), (TilePosition{34, 20, 5}));
    EXPECT_EQ(b.Cell(2, 1, 1), 0) << "only the anchor cell holds the number";

    b.RemoveTile(17);
    EXPECT_EQ(b.Cell(1, 1, 1), 0);
    EXPECT_FALSE(b.Place(17).OnBoard());
    EXPECT_EQ(b.Place(200), TilePosition{}) << "numbers past 144 are never on the board";
}

} // namespace
} // namespace tavuri
