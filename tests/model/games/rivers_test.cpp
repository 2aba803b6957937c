// Rivers through the controller: the deal and its starters, the click path and the pair
// decision with its slide, covered tiles, the count, hints, shuffle and Back.
#include <gtest/gtest.h>

#include <set>

#include "board/tile_set.h"
#include "core/texts.h"
#include "games/rivers/rivers.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

class RiversTest : public test::ControllerTest {
protected:
    void StartRivers(Sender sender) {
        Tavuri.FourRivers(sender);
        Front.Clear();
    }
    // The places of every tile on the board, in tile order.
    std::vector<std::pair<int, TilePosition>> Tiles() const {
        std::vector<std::pair<int, TilePosition>> tiles;
        for (int n = 1; n <= TileCount; ++n)
            if (Tavuri.TheBoard().Place(n).OnBoard())
                tiles.emplace_back(n, Tavuri.TheBoard().Place(n));
        return tiles;
    }
};

// The generator as the deal must draw from it, written out again.
struct Lcg {
    std::uint32_t Seed;
    int Random(int n) {
        Seed = Seed * 134775813u + 1u;
        return static_cast<int>(
            (static_cast<std::uint64_t>(Seed) * static_cast<std::uint32_t>(n)) >> 32);
    }
};

struct StartCase {
    const char* Name;
    Sender From;
    std::int32_t Category;
    int Tiles;
};

class RiversStart : public RiversTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(RiversStart, DealsTheBoardOfItsDifficulty) {
    const StartCase& c = GetParam();
    Tavuri.Shared().ScoreCategory = 3; // a Solitaire layout was played last
    Clock.TimeOfDay = 4'321'000;
    Tavuri.FourRivers(c.From);

    EXPECT_EQ(Tavuri.Mode(), GameMode::Rivers);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, c.Category);
    EXPECT_EQ(Tavuri.Shared().LastLayoutNumber, 3);
    const Board& b = Tavuri.TheBoard();
    EXPECT_EQ(b.TilesAtStart, c.Tiles);
    EXPECT_EQ(b.TilesLeft, c.Tiles);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::RiversStarted);

    // Every position of the block is filled once; each group lies within one level; the
    // first tile sits where the first draws put it.
    const bool hard = c.Tiles == 144;
    std::set<std::tuple<int, int, int>> places;
    for (const auto& [n, p] : Tiles()) {
        EXPECT_EQ(b.Cell(p.Column, p.Row, p.Level), n);
        EXPECT_EQ(p.Column % 2, 0);
        EXPECT_EQ(p.Row % 2, 1);
        EXPECT_GE(p.Column, hard ? 6 : 4);
        EXPECT_LE(p.Column, hard ? 28 : 30);
        EXPECT_GE(p.Row, 5);
        EXPECT_LE(p.Row, 15);
        EXPECT_EQ(p.Level, hard && n > 72 ? 2 : 1);
        places.emplace(p.Column, p.Row, p.Level);
    }
    EXPECT_EQ(static_cast<int>(places.size()), c.Tiles);
    Lcg lcg{4'321'000};
    const int column = 2 * lcg.Random(hard ? 12 : 14) + (hard ? 6 : 4);
    const int row = 2 * lcg.Random(6) + 5;
    EXPECT_EQ(b.Place(1), (TilePosition{column, row, 1}));
}

INSTANTIATE_TEST_SUITE_P(Rivers, RiversStart,
                         ::testing::Values(StartCase{"EasyItem", Sender::RiversEasy, 1000, 84},
                                           StartCase{"HardItem", Sender::RiversHard, 1001, 144},
                                           StartCase{"WelcomePicture", Sender::WelcomePicture2,
                                                     1001, 144}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RiversTest, NewGameRepeatsTheDifficulty) {
    StartRivers(Sender::RiversEasy);
    Tavuri.Stop();
    Tavuri.NewGame(Sender::None);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Rivers);
    EXPECT_EQ(Tavuri.TheBoard().TilesAtStart, 84);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1000);
    Tavuri.FourRivers(Sender::RiversHard);
    Tavuri.NewGame(Sender::None);
    EXPECT_EQ(Tavuri.TheBoard().TilesAtStart, 144);
    // Solitaire afterwards goes back to the layout it played.
    Tavuri.RandomSolitaireGame1Click();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    EXPECT_LT(Tavuri.Shared().ScoreCategory, 1000);
}

// Clicks on a drawn row: 1 and 2 side by side at columns 6 and 8, 5 and 6 far apart with a
// wall row around them so no path joins them.
class RiversPlay : public RiversTest {
protected:
    void SetUp() override {
        StartRivers(Sender::RiversEasy);
        Tavuri.Settings().AnimateTileRivers = false;
        PlaceTiles({{1, {6, 5, 1}},
                    {2, {8, 5, 1}},
                    {5, {6, 9, 1}},
                    {6, {14, 9, 1}},
                    {9, {8, 9, 1}},
                    {10, {6, 7, 1}},
                    {11, {6, 11, 1}},
                    {12, {14, 7, 1}},
                    {13, {14, 11, 1}},
                    {14, {12, 9, 1}},
                    {15, {16, 9, 1}}},
                   16);
        Tick();
        Front.Clear();
    }
};

TEST_F(RiversPlay, AJoinedPairLeavesAndIsWrittenToTheHistory) {
    const int k = Tavuri.TheBoard().TilesAtStart - Tavuri.TheBoard().TilesLeft;
    ClickTile(1);
    EXPECT_EQ(Tavuri.Play().Selected1, 1);
    ClickTile(2);
    EXPECT_EQ(Front.Sounds, (std::vector<std::string>{"select", "done"}));
    const Board& b = Tavuri.TheBoard();
    EXPECT_FALSE(b.Place(1).OnBoard());
    EXPECT_FALSE(b.Place(2).OnBoard());
    EXPECT_EQ(b.Cell(6, 5, 1), 0);
    EXPECT_EQ(b.TilesLeft, 9);
    EXPECT_EQ(Tavuri.Play().History.At(k), (MoveRecord{1, {6, 5, 1}}));
    EXPECT_EQ(Tavuri.Play().History.At(k + 1), (MoveRecord{2, {8, 5, 1}}));
    EXPECT_EQ(Tavuri.Play().Selected1, 0);
}

TEST_F(RiversPlay, APairWithoutAPathMovesTheSelectionOnly) {
    ClickTile(5);
    ClickTile(6);
    EXPECT_EQ(Front.Sounds, (std::vector<std::string>{"select", "select"}));
    EXPECT_EQ(Tavuri.Play().Selected1, 6);
    EXPECT_EQ(Tavuri.Play().Selected2, 0);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 11);
    // Another group, and the same tile twice, as in Solitaire.
    ClickTile(9);
    EXPECT_EQ(Tavuri.Play().Selected1, 9);
    ClickTile(9);
    EXPECT_EQ(Tavuri.Play().Selected1, 0);
    EXPECT_EQ(Front.Sounds.size(), 4u);
}

TEST_F(RiversTest, OneJoinablePairOfFourGivesOneMoveAndTwoFreeTiles) {
    StartRivers(Sender::RiversEasy);
    // 1 and 3 side by side; 2 and 4 shut in by walls, each wall the only tile of its group.
    PlaceTiles({{1, {10, 9, 1}},
                {3, {12, 9, 1}},
                {2, {20, 9, 1}},
                {4, {26, 9, 1}},
                {5, {18, 9, 1}},
                {9, {22, 9, 1}},
                {13, {20, 7, 1}},
                {17, {20, 11, 1}},
                {21, {24, 9, 1}},
                {25, {28, 9, 1}},
                {29, {26, 7, 1}},
                {33, {26, 11, 1}}},
               36);
    Tavuri.GameFor(GameMode::Rivers).CountMoves();
    const Board& b = Tavuri.TheBoard();
    EXPECT_EQ(b.MovesLeft, 1);
    ASSERT_GE(b.FreeCount, 2);
    EXPECT_EQ(b.FreeList[1], 1);
    EXPECT_EQ(b.FreeList[2], 3);
    EXPECT_EQ(b.FreeCount, 2);
}

TEST_F(RiversTest, ThreeHintsWithTwoMovesShowFirstSecondFirstForTwoMinutes) {
    StartRivers(Sender::RiversEasy);
    Tavuri.Settings().AnimateTileRivers = false;
    PlaceTiles({{1, {6, 5, 1}}, {2, {8, 5, 1}}, {5, {20, 13, 1}}, {6, {22, 13, 1}}}, 8);
    Tick();
    ASSERT_EQ(Tavuri.TheBoard().MovesLeft, 2);
    const std::pair<int, int> shown[] = {{1, 2}, {5, 6}, {1, 2}};
    for (const auto& [a, b] : shown) {
        Tavuri.Hint();
        EXPECT_EQ(Tavuri.Play().HintTile1, a);
        EXPECT_EQ(Tavuri.Play().HintTile2, b);
    }
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 120);
    // The hint survives the count; Back clears it.
    Tick();
    EXPECT_EQ(Tavuri.Play().HintTile1, 1);
}

TEST_F(RiversTest, HintWithoutAMoveCostsNothing) {
    StartRivers(Sender::RiversEasy);
    PlaceTiles({{1, {6, 5, 1}}, {2, {8, 5, 2}}}, 4);
    Tick();
    Tavuri.Hint();
    EXPECT_EQ(Tavuri.Play().HintTile1, 0);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 0);
}

TEST_F(RiversTest, TheSlideMovesTheFirstPickNextToTheSecondAndBackPutsItBack) {
    StartRivers(Sender::RiversEasy);
    Tavuri.Settings().AnimateTileRivers = true;
    // 1 at the left end of row 5, 3 at the right end; the row between is empty.
    PlaceTiles({{1, {4, 5, 1}}, {3, {30, 5, 1}}, {5, {4, 9, 1}}, {6, {30, 9, 1}}}, 8);
    Tick();
    ClickTile(1);
    ClickTile(3);
    // The slide is on show: 1 has moved to the place next to 3, the pair is still there.
    ASSERT_EQ(Front.Slides.size(), 1u);
    const RiverSlide& slide = Front.Slides[0];
    EXPECT_EQ(slide.Tile, 1);
    ASSERT_GE(slide.Path.size(), 2u);
    EXPECT_EQ(slide.Path.front(), (TilePosition{4, 5, 1}));
    EXPECT_EQ(slide.Path.back(), (TilePosition{28, 5, 1}));
    for (size_t i = 1; i < slide.Path.size(); ++i)
        EXPECT_LE(std::abs(slide.Path[i].Column - slide.Path[i - 1].Column), 2);
    const Board& b = Tavuri.TheBoard();
    EXPECT_EQ(b.Place(1), (TilePosition{28, 5, 1}));
    EXPECT_EQ(b.Cell(28, 5, 1), 1);
    EXPECT_EQ(b.Cell(4, 5, 1), 0);
    EXPECT_EQ(b.TilesLeft, 4);
    EXPECT_EQ(dynamic_cast<const Rivers&>(Tavuri.GameFor(GameMode::Rivers)).MovingTile().Column,
              28);

    // The window ends the slide: the pair leaves from where it stands.
    Tavuri.RemovalAnimationDone();
    EXPECT_EQ(b.TilesLeft, 2);
    EXPECT_EQ(b.Cell(28, 5, 1), 0);
    EXPECT_FALSE(b.Place(1).OnBoard());

    Tavuri.Back();
    EXPECT_EQ(b.Place(1), (TilePosition{4, 5, 1}));
    EXPECT_EQ(b.Place(3), (TilePosition{30, 5, 1}));
    EXPECT_EQ(b.Cell(4, 5, 1), 1);
    EXPECT_EQ(b.Cell(28, 5, 1), 0);
    EXPECT_EQ(b.TilesLeft, 4);
}

TEST_F(RiversTest, AClickDuringTheSlideEndsItFirst) {
    StartRivers(Sender::RiversEasy);
    PlaceTiles({{1, {4, 5, 1}}, {3, {30, 5, 1}}, {5, {4, 9, 1}}, {6, {30, 9, 1}}}, 8);
    ClickTile(1);
    ClickTile(3);
    ClickTile(5);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 2);
    EXPECT_EQ(Tavuri.Play().Selected1, 5);
}

TEST_F(RiversTest, NeitherTheCountNorTheHintSlidesATile) {
    StartRivers(Sender::RiversEasy);
    Tavuri.Settings().AnimateTileRivers = true;
    PlaceTiles({{1, {4, 5, 1}}, {3, {30, 5, 1}}}, 4);
    const auto before = Tiles();
    Tick(3);
    Tavuri.Hint();
    EXPECT_EQ(Tavuri.Play().HintTile1, 1);
    EXPECT_EQ(Tiles(), before);
    EXPECT_TRUE(Front.Slides.empty());
    EXPECT_TRUE(Tavuri.Settings().AnimateTileRivers);
}

// In the hard game a click on any visible part of a covered level-1 tile picks the tile on
// top of it.
TEST_F(RiversTest, ACoveredTileIsNeverPicked) {
    StartRivers(Sender::RiversHard);
    const Board& b = Tavuri.TheBoard();
    // A level-1 tile at the block's left edge shows the side of its stack.
    int covered = 0;
    for (int n = 1; n <= 72 && covered == 0; ++n)
        if (b.Place(n).Column == 6) covered = n;
    ASSERT_NE(covered, 0);
    const TilePosition p = b.Place(covered);
    const int above = b.Cell(p.Column, p.Row, 2);
    ClickVisiblePart(covered);
    EXPECT_EQ(Tavuri.Play().Selected1, above);
}

// Two level-1 neighbours count only once nothing lies on either of them.
TEST_F(RiversTest, ACoveredTileIsNotCounted) {
    StartRivers(Sender::RiversHard);
    PlaceTiles({{1, {6, 5, 1}}, {2, {8, 5, 1}}, {73, {6, 5, 2}}, {74, {8, 5, 2}}}, 144);
    Board& b = Tavuri.TheBoard();
    const auto count = [&] {
        Tavuri.GameFor(GameMode::Rivers).CountMoves();
        return std::vector<int>(b.FreeList.begin() + 1, b.FreeList.begin() + 1 + b.FreeCount);
    };
    EXPECT_EQ(count(), (std::vector<int>{73, 74}));
    EXPECT_EQ(b.MovesLeft, 1);
    b.RemoveTile(73);
    EXPECT_EQ(count(), (std::vector<int>{}));
    b.RemoveTile(74);
    EXPECT_EQ(count(), (std::vector<int>{1, 2}));
    EXPECT_EQ(b.MovesLeft, 1);
}

TEST_F(RiversTest, ShuffleKeepsEveryTileOnItsLevelForFortySeconds) {
    StartRivers(Sender::RiversHard);
    Board& b = Tavuri.TheBoard();
    for (int n = 73; n <= 100; ++n)
        b.RemoveTile(n); // some of level 1 uncovered
    b.TilesLeft -= 28;
    Tick();
    Tavuri.Play().HintTile1 = 1;
    std::multiset<std::tuple<int, int, int>> placesBefore;
    for (const auto& [n, p] : Tiles())
        placesBefore.emplace(p.Column, p.Row, p.Level);
    const auto before = Tiles();
    Tavuri.Shuffle1Click();
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 40);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::RiversShuffled);
    EXPECT_EQ(Tavuri.Play().HintTile1, 0);
    std::multiset<std::tuple<int, int, int>> placesAfter;
    for (const auto& [n, p] : Tiles()) {
        placesAfter.emplace(p.Column, p.Row, p.Level);
        EXPECT_EQ(p.Level, n > 72 ? 2 : 1) << "tile " << n;
    }
    EXPECT_EQ(placesAfter, placesBefore);
    EXPECT_NE(Tiles(), before);
}

} // namespace
} // namespace tavuri
