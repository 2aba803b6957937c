// The free-tile rules and the free/move count, on small hand-made boards.
#include <gtest/gtest.h>

#include <vector>

#include "board/free_rule.h"

namespace tavuri {
namespace {

// Tile 1 is the target, and the others are numbered from 2. standard and vertical are the expected
// results of Dispo and Dispo_Vertical.
struct FreeCase {
    const char* name;
    std::vector<TilePosition> others; // tiles 2, 3, ... around tile 1
    TilePosition target;              // tile 1; (0,0,0) leaves it off the board
    bool standard;
    bool vertical;
};

Board MakeBoard(const FreeCase& c) {
    Board b;
    if (c.target.OnBoard()) b.PutTile(1, c.target);
    int n = 2;
    for (const auto& p : c.others)
        b.PutTile(n++, p);
    // Set to the highest number put, so the rules look at every tile.
    b.TilesAtStart = n - 1;
    return b;
}

// On the same level a tile at column ±2 touches a side; rows ±1 still touch, but rows ±2 do not. A
// tile one level up within ±1 column and row covers the target. The vertical rule ignores the
// sides and fails when tiles sit both two rows above and two rows below. Columns 1 and 34 are the
// area's edges.
TEST(FreeRule, StandardAndVerticalRules) {
    const TilePosition t{10, 10, 1};
    const FreeCase cases[] = {
        {"alone", {}, t, true, true},
        {"removed tile", {}, {0, 0, 0}, false, false},
        {"right neighbour only", {{12, 10, 1}}, t, true, true},
        {"left neighbour only", {{8, 10, 1}}, t, true, true},
        {"both sides", {{8, 10, 1}, {12, 10, 1}}, t, false, true},
        {"both sides half a tile off", {{8, 9, 1}, {12, 11, 1}}, t, false, true},
        {"both sides two rows off", {{8, 8, 1}, {12, 12, 1}}, t, true, true},
        {"both sides and above", {{8, 10, 1}, {12, 10, 1}, {10, 10, 2}}, t, false, false},
        {"quarter covered from above", {{11, 11, 2}}, t, false, false},
        {"corner of the cover cells", {{9, 9, 2}}, t, false, false},
        {"two cells off on the level above", {{12, 10, 2}}, t, true, true},
        {"top level, one side open", {{8, 10, 5}}, {10, 10, 5}, true, true},
        {"top level, both sides closed", {{8, 10, 5}, {12, 10, 5}}, {10, 10, 5}, false, true},
        {"above and below", {{9, 8, 1}, {11, 12, 1}}, t, true, false},
        {"above only", {{10, 8, 1}}, t, true, true},
        {"edge of the area", {{3, 10, 1}}, {1, 10, 1}, true, true},
        {"right edge of the area", {{32, 10, 1}}, {34, 10, 1}, true, true},
    };
    for (const auto& c : cases) {
        const Board b = MakeBoard(c);
        EXPECT_EQ(Dispo(b, GameMode::Solitaire, 1), c.standard) << c.name;
        EXPECT_EQ(Dispo_Vertical(b, GameMode::Solitaire, 1), c.vertical) << c.name;
    }
}

// UndealtPlace blocks like a tile, both for Dispo and for PlaceIsFree.
TEST(FreeRule, UndealtPlacesCountAsOccupied) {
    Board b;
    b.PutTile(1, {10, 10, 1});
    b.SetCell(8, 10, 1, UndealtPlace);
    b.SetCell(12, 10, 1, UndealtPlace);
    EXPECT_FALSE(Dispo(b, GameMode::Solitaire, 1));
    EXPECT_FALSE(PlaceIsFree(b, 10, 10, 1));
}

// In Rivers and the editor any number is free, even one not on the board; Solitaire gives false
// for it.
TEST(FreeRule, RiversAndEditorTreatEveryTileAsFree) {
    Board b;
    for (GameMode m : {GameMode::Rivers, GameMode::LayoutEditor}) {
        EXPECT_TRUE(Dispo(b, m, 77)) << "not on the board, still free";
        EXPECT_TRUE(Dispo_Vertical(b, m, 77));
    }
    EXPECT_FALSE(Dispo(b, GameMode::Solitaire, 77));
}

// MovesLeft adds, for each match group, its free tiles minus one, and a lone tile adds nothing.
// {5, 6, 7} share a group, giving 2. 108 and 109 are in different groups, giving 0. {113, 116,
// 141, 144} form two pairs, giving 2. FreeList starts at index 1.
TEST(FreeRule, MovesCountFreeTilesPerGroupMinusOne) {
    struct Case {
        std::vector<int> freeTiles;
        int moves;
    };
    const Case cases[] = {{{5, 6, 7}, 2},           {{109, 111}, 1}, {{108, 109}, 0},
                          {{1, 2, 3, 4}, 3},        {{1, 5, 9}, 0},  {{}, 0},
                          {{113, 116, 141, 144}, 2}};
    for (const auto& c : cases) {
        Board b;
        int column = 1;
        for (int n : c.freeTiles) { // far apart: every tile is free
            b.PutTile(n, {column, 1, 1});
            column += 4;
        }
        b.TilesAtStart = 144;
        IsItFree(b, GameMode::Solitaire, false);
        EXPECT_EQ(b.FreeCount, static_cast<int>(c.freeTiles.size()));
        EXPECT_EQ(b.MovesLeft, c.moves);
        for (size_t k = 0; k < c.freeTiles.size(); ++k)
            EXPECT_EQ(b.FreeList[k + 1], c.freeTiles[k]) << "increasing tile order";
    }
}

// TwoPlayer counts by the side rule: the middle tile is closed on both sides, so 2. With the
// vertical option all 3 are free, and since tiles 1..3 share group 0, MovesLeft is 3 - 1 = 2.
TEST(FreeRule, CountsOnlyInSolitaireModesAndFollowsTheVerticalOption) {
    Board b;
    b.PutTile(1, {10, 10, 1});
    b.PutTile(2, {8, 10, 1});
    b.PutTile(3, {12, 10, 1});
    b.TilesAtStart = 3;
    b.FreeCount = 42;
    IsItFree(b, GameMode::Memory, false);
    EXPECT_EQ(b.FreeCount, 42) << "other modes leave the counters alone";
    IsItFree(b, GameMode::TwoPlayer, false);
    EXPECT_EQ(b.FreeCount, 2); // the two ends
    IsItFree(b, GameMode::Solitaire, true);
    EXPECT_EQ(b.FreeCount, 3); // every tile is open above and below
    EXPECT_EQ(b.MovesLeft, 2);
}

// In a row of four only the two ends have an open side. In a 2×2 square each tile has one open
// side. Of two stacked tiles only the top is free.
TEST(FreeRule, EditorCountOfFreePlaces) {
    struct Case {
        const char* name;
        std::vector<TilePosition> tiles;
        int free;
    };
    const Case cases[] = {
        {"four in a row", {{2, 2, 1}, {4, 2, 1}, {6, 2, 1}, {8, 2, 1}}, 2},
        {"four in a square", {{2, 2, 1}, {4, 2, 1}, {2, 4, 1}, {4, 4, 1}}, 4},
        {"empty", {}, 0},
        {"two stacked", {{5, 5, 1}, {5, 5, 2}}, 1},
    };
    for (const auto& c : cases) {
        Board b;
        int n = 1;
        for (const auto& p : c.tiles)
            b.PutTile(n++, p);
        EXPECT_EQ(CountFreePlaces(b), c.free) << c.name;
    }
}

} // namespace
} // namespace tavuri
