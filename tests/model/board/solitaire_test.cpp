// Solitaire play through the controller: picking tiles, removing pairs and their slide, undo,
// restart and hint.
#include <gtest/gtest.h>

#include <map>

#include "board/solitaire.h"
#include "board/tile_set.h"
#include "core/texts.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

using test::ControllerTest;

// A row of three touching tiles (A, B, C: only the ends are free), a tile E under F, and three
// lone tiles G, H, I. A and B match; C and E match; G and H are Flowers, I a Season.
const std::map<char, std::pair<int, TilePosition>> Tiles = {
    {'A', {1, {1, 1, 1}}},    {'B', {2, {3, 1, 1}}},    {'C', {5, {5, 1, 1}}},
    {'E', {6, {10, 1, 1}}},   {'F', {9, {10, 1, 2}}},   {'G', {109, {20, 1, 1}}},
    {'H', {112, {24, 1, 1}}}, {'I', {113, {28, 1, 1}}},
};

struct ClickCase {
    const char* Name;
    // Each upper-case label is a left click on the visible part of that tile; a lower-case label
    // is a right-button press at the centre of the tile with the upper-case label.
    const char* Clicks; // tile labels; lower case means the right button
    bool Vertical;
    std::vector<std::string> Sounds;
    // Label of the tile expected to stay selected after the last click.
    char SelectedAfter; // '0' for none
    // Labels of the tiles expected off the board, and only those.
    const char* Removed;
};

// Lets gtest name each parameter by its Name.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.Name;
}

class Picking : public ControllerTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    void SetUp() override {
        Tavuri.LoadLayoutClick(1);
        PlaceTiles({Tiles.at('A'), Tiles.at('B'), Tiles.at('C'), Tiles.at('E'), Tiles.at('F'),
                    Tiles.at('G'), Tiles.at('H'), Tiles.at('I')},
                   144);
        // Clears what the setup recorded, so only the clicks' sounds are compared.
        Front.Clear();
    }
};

TEST_P(Picking, Sequence) {
    const ClickCase& c = GetParam();
    Tavuri.Settings().Vertical = c.Vertical;
    for (const char* p = c.Clicks; *p; ++p) {
        // The cast keeps std::islower defined for chars with the top bit set.
        if (std::islower(static_cast<unsigned char>(*p))) {
            const auto [x, y] = Centre(Tiles.at(static_cast<char>(std::toupper(*p))).first);
            Tavuri.ButtonDown(MouseButton::Right, x, y);
        } else {
            // Clicking the visible part reaches a tile partly covered by another, such as E under
            // F.
            ClickVisiblePart(Tiles.at(*p).first);
        }
    }
    EXPECT_EQ(Front.Sounds, c.Sounds);
    const PlayState& play = Tavuri.Play();
    EXPECT_EQ(play.Selected1, c.SelectedAfter == '0' ? 0 : Tiles.at(c.SelectedAfter).first);
    EXPECT_EQ(play.Selected2, 0) << "only set while a click is judged";
    const std::string removed = c.Removed;
    for (const auto& [label, tile] : Tiles)
        EXPECT_EQ(Tavuri.TheBoard().Place(tile.first).OnBoard(),
                  removed.find(label) == std::string::npos)
            << label;
    // 8 tiles are placed, so removing "GH" must leave 6 and removing "AB" must leave 6 too.
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 8 - static_cast<int>(removed.size()));
}

// A second tile from another group moves the selection to it, the same tile twice drops it, and a
// matching free pair is removed. With Vertical on, B in the middle of the row is accepted,
// although its neighbours on both sides block it in the other cases.
INSTANTIATE_TEST_SUITE_P(
    Table, Picking,
    ::testing::Values(
        ClickCase{"CoveredFirst", "E", false, {"noway"}, '0', ""},
        ClickCase{"BlockedFirst", "B", false, {"noway"}, '0', ""},
        ClickCase{"FreeThenBlocked", "AB", false, {"select", "noway"}, 'A', ""},
        ClickCase{"FreeThenCoveredMatch", "CE", false, {"select", "noway"}, 'C', ""},
        ClickCase{"FreeThenOtherGroup", "AC", false, {"select", "select"}, 'C', ""},
        ClickCase{"SameTileTwice", "AA", false, {"select", "select"}, '0', ""},
        ClickCase{"TwoFlowers", "GH", false, {"select", "done"}, '0', "GH"},
        ClickCase{"FlowerAndSeason", "GI", false, {"select", "select"}, 'I', ""},
        ClickCase{"PairAfterAChange", "CGH", false, {"select", "select", "done"}, '0', "GH"},
        ClickCase{"VerticalAcceptsTheMiddle", "BA", true, {"select", "done"}, '0', "AB"},
        ClickCase{"RightButtonDoesNothing", "ag", false, {}, '0', ""}));

TEST_F(ControllerTest, PairRemovalIsWrittenToTheHistoryAndRepainted) {
    Tavuri.LoadLayoutClick(1);
    PlaceTiles({{109, {20, 1, 1}}, {112, {24, 3, 2}}}, 144);
    Tavuri.Settings().ShowGirls = true;
    Front.Clear();
    ClickTile(109);
    ClickTile(112);
    // The pair is written to the last two history slots, the first tile clicked before the second,
    // each with the place it was taken from.
    EXPECT_EQ(Tavuri.Play().History.At(142), (MoveRecord{109, {20, 1, 1}}));
    EXPECT_EQ(Tavuri.Play().History.At(143), (MoveRecord{112, {24, 3, 2}}));
    EXPECT_EQ(Front.RedrawnTiles, (std::vector<int>{109, 112, 109, 112}));
    EXPECT_EQ(Front.Panels, 1) << "the side panel shows the girls' mood";
    EXPECT_EQ(Tavuri.TheBoard().Cell(20, 1, 1), 0);
}

struct SlideCase {
    int Column;
    int Direction;
    int Steps;
};

TEST(RemovalAnimation, EachTileSlidesToTheNearerSide) {
    // Columns 1..16 slide left by their column number (1 → 1 step, 16 → 16), and columns 17..33
    // slide right by 34 − column (17 → 17, 33 → 1). Column 34 stays put. The whole animation lasts
    // at least one step, and the end column is column + direction * steps, e.g. 16 → 0 and 17 →
    // 34.
    const SlideCase cases[] = {{1, -1, 1}, {16, -1, 16}, {17, +1, 17}, {33, +1, 1}, {34, 0, 0}};
    for (const auto& c : cases) {
        const RemovalAnimation a = PlanRemovalAnimation(7, {c.Column, 3, 2}, 8, {1, 1, 1});
        EXPECT_EQ(a.Tiles[0].Direction, c.Direction) << c.Column;
        EXPECT_EQ(a.Tiles[0].Steps, c.Steps) << c.Column;
        EXPECT_EQ(a.Steps, std::max(c.Steps, 1));
        EXPECT_EQ(a.Tiles[0].ColumnAt(a.Steps), c.Column + c.Direction * c.Steps);
    }
}

TEST_F(ControllerTest, RemovalWaitsForItsSlide) {
    Tavuri.LoadLayoutClick(1);
    Tavuri.Settings().AnimateTiles = true;
    // Tile 109 at column 20 and tile 112 at column 24 both lie in the right half, so both slide
    // right.
    PlaceTiles({{109, {20, 1, 1}}, {112, {24, 3, 2}}, {1, {1, 1, 1}}, {2, {30, 1, 1}}}, 144);
    ClickTile(109);
    ClickTile(112);
    ASSERT_EQ(Front.Animations.size(), 1u);
    EXPECT_EQ(Front.Animations[0].Tiles[0].Tile, 109);
    EXPECT_EQ(Front.Animations[0].Tiles[1].Direction, +1);
    // With animation on, the click only starts the slide. The tiles stay on the board and
    // TilesLeft keeps 4 until RemovalAnimationDone is reported.
    EXPECT_TRUE(Tavuri.TheBoard().Place(109).OnBoard()) << "the board is not touched yet";
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 4);
    Tick();
    Tavuri.RemovalAnimationDone();
    EXPECT_FALSE(Tavuri.TheBoard().Place(109).OnBoard());
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 2);
    // A second report after the removal must not take away any more tiles.
    Tavuri.RemovalAnimationDone(); // a late second report changes nothing
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 2);
}

TEST_F(ControllerTest, AnEventDuringTheSlideWaitsForItsEnd) {
    Tavuri.LoadLayoutClick(1);
    Tavuri.Settings().AnimateTiles = true;
    PlaceTiles({{109, {20, 1, 1}}, {112, {24, 3, 2}}, {1, {1, 1, 1}}, {2, {30, 1, 1}}}, 144);
    ClickTile(109);
    ClickTile(112);
    // A click during the slide first finishes the removal (TilesLeft 2) and is then handled, so
    // tile 1 ends up selected. Back then undoes the finished pair.
    ClickTile(1);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 2);
    EXPECT_EQ(Tavuri.Play().Selected1, 1);
    Tavuri.Back();
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 4);
    EXPECT_EQ(Tavuri.TheBoard().Place(112), (TilePosition{24, 3, 2}));
}

// --- Back, Restart, Hint

class UndoTest : public ControllerTest {
protected:
    // Removes the first possible pair that the free list shows; returns its tiles.
    std::pair<int, int> RemoveAPair() {
        Tick();
        const Board& b = Tavuri.TheBoard();
        // Only neighbouring entries of the free list are tried; if none of them match, the test
        // fails.
        for (int k = 1; k < b.FreeCount; ++k)
            if (MatchGroup(b.FreeList[k]) == MatchGroup(b.FreeList[k + 1])) {
                const int a = b.FreeList[k], c = b.FreeList[k + 1];
                ClickTile(a);
                ClickTile(c);
                return {a, c};
            }
        ADD_FAILURE() << "no move";
        return {0, 0};
    }
};

TEST_F(UndoTest, BackPutsPairsBackLastFirstAndRestoresTheDeal) {
    StartSpecific(1, 7);
    const Board dealt = Tavuri.TheBoard();
    Tavuri.Back();
    // With no pairs removed yet, Back must leave the deal as it was.
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 144) << "nothing to take back at the start";
    RemoveAPair();
    RemoveAPair();
    const auto third = RemoveAPair();
    ASSERT_EQ(Tavuri.TheBoard().TilesLeft, 138);
    // Each Back returns one pair, the last one removed first: 138 → 140 puts the third pair back
    // at its dealt places, and two more reach the full deal.
    Tavuri.Back();
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 140);
    EXPECT_EQ(Tavuri.TheBoard().Place(third.first), dealt.Place(third.first));
    EXPECT_EQ(Tavuri.TheBoard().Place(third.second), dealt.Place(third.second));
    Tavuri.Back();
    Tavuri.Back();
    for (int n = 1; n <= 144; ++n) {
        const TilePosition p = dealt.Place(n);
        ASSERT_EQ(Tavuri.TheBoard().Place(n), p);
        // Both views of the board must agree: the tile's place and the cell at that place.
        ASSERT_EQ(Tavuri.TheBoard().Cell(p.Column, p.Row, p.Level), n);
    }
}

TEST_F(UndoTest, BackClearsTheSelectionAndTheHint) {
    StartSpecific(1, 7);
    RemoveAPair();
    Tick();
    Tavuri.Hint();
    ASSERT_NE(Tavuri.Play().HintTile1, 0);
    // A hint and a selection are both live before Back, and Back must clear them with a single
    // full repaint.
    ClickTile(Tavuri.Play().HintTile1);
    ASSERT_NE(Tavuri.Play().Selected1, 0);
    Front.Clear();
    Tavuri.Back();
    EXPECT_EQ(Tavuri.Play().Selected1, 0);
    EXPECT_EQ(Tavuri.Play().HintTile1, 0);
    EXPECT_EQ(Tavuri.Play().HintTile2, 0);
    EXPECT_EQ(Front.FullRedraws, 1);
}

TEST_F(UndoTest, RestartTakesEverythingBackAndZeroesTheClock) {
    StartSpecific(1, 7);
    const Board dealt = Tavuri.TheBoard();
    Wait(10'000);
    RemoveAPair();
    RemoveAPair();
    Tick();
    Tavuri.Hint();
    Tick();
    // 10 seconds waited plus the hint's charge show as 00:50.
    EXPECT_EQ(Front.Fields.Time, "00:50");
    Front.Clear();
    Tavuri.Restart();
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 144);
    // Two pairs were removed, so Restart takes back two pairs and repaints twice.
    EXPECT_EQ(Front.FullRedraws, 2) << "one repaint per pair taken back";
    EXPECT_EQ(Front.HoverClears, 1);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::GameRestarted);
    for (int n = 1; n <= 144; ++n)
        ASSERT_EQ(Tavuri.TheBoard().Place(n), dealt.Place(n));
    Tick();
    // After Restart the clock and its penalty start over from zero.
    EXPECT_EQ(Front.Fields.Time, "00:00");
}

TEST_F(UndoTest, NothingToUndoOnAClearedOrFreshBoard) {
    StartOn({{1, 0, 0}, {1, 0, 4}});
    Front.Clear();
    Tavuri.Restart();
    // With nothing removed, Restart does not repaint.
    EXPECT_EQ(Front.FullRedraws, 0) << "restart at the start does nothing";
    ClickTile(1);
    ClickTile(2);
    ASSERT_EQ(Tavuri.TheBoard().TilesLeft, 0);
    Tavuri.Back();
    Tavuri.Restart();
    // Once the last pair is gone, neither Back nor Restart puts tiles back.
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 0) << "a cleared board is not taken back";
}

TEST_F(UndoTest, TwoPlayersHaveNoUndoRestartOrHint) {
    Tavuri.TwoPlayers();
    Wait(2'000);
    RemoveAPair();
    Tick();
    const Board before = Tavuri.TheBoard();
    const GameClock clockBefore = Tavuri.Play().Clock;
    Tavuri.Back();
    Tavuri.Restart();
    Tavuri.Hint();
    for (int n = 1; n <= 144; ++n)
        ASSERT_EQ(Tavuri.TheBoard().Place(n), before.Place(n));
    // Neither the penalty nor the clock's start may change, so none of the three calls charged or
    // reset the clock.
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, clockBefore.PenaltySeconds);
    EXPECT_EQ(Tavuri.Play().Clock.StartTick, clockBefore.StartTick);
    EXPECT_EQ(Tavuri.Play().HintTile1, 0);
}

// Six lone tiles 1..6: tiles 1-4 give three moves and 5-6 one.
TEST_F(ControllerTest, HintsWalkThroughTheMovesAndWrapAround) {
    // Hints show the moves in order, (1,2), (2,3), (3,4), (5,6), then wrap to (1,2). Each hint
    // adds 40 seconds to the shown time: 10 + 40 = 00:50, then 01:30, 02:10, 02:50 and 03:30.
    StartOn({{1, 0, 0}, {1, 0, 4}, {1, 0, 8}, {1, 0, 12}, {1, 0, 16}, {1, 0, 20}});
    Wait(10'000);
    ASSERT_EQ(Tavuri.TheBoard().MovesLeft, 4);
    const struct {
        int Tile1, Tile2;
        const char* Time;
    } walk[] = {
        {1, 2, "00:50"}, {2, 3, "01:30"}, {3, 4, "02:10"}, {5, 6, "02:50"}, {1, 2, "03:30"}};
    for (const auto& step : walk) {
        Front.Clear();
        Tavuri.Hint();
        EXPECT_EQ(Tavuri.Play().HintTile1, step.Tile1);
        EXPECT_EQ(Tavuri.Play().HintTile2, step.Tile2);
        EXPECT_EQ(Front.FullRedraws, 1);
        Tick();
        EXPECT_EQ(Front.Fields.Time, step.Time);
    }
}

TEST_F(ControllerTest, HintWithoutAMoveDoesNothing) {
    // Only the top tile is free, so there is no pair to hint. No penalty is charged and nothing is
    // repainted.
    StartOn({{1, 0, 0}, {2, 0, 0}}); // one tile on the other
    Tick();
    Front.Clear();
    Tavuri.Hint();
    EXPECT_EQ(Tavuri.Play().HintTile1, 0);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 0);
    EXPECT_EQ(Front.FullRedraws, 0);
}

TEST_F(ControllerTest, HintIndexSurvivesMoves) {
    StartOn({{1, 0, 0}, {1, 0, 4}, {1, 0, 8}, {1, 0, 12}, {1, 0, 16}, {1, 0, 20}});
    Tick();
    Tavuri.Hint();
    Tavuri.Hint(); // shows 2 and 3
    ClickTile(5);
    ClickTile(6);
    Tick();
    // The hint position is kept through the move, so the next hint shows the third of the
    // remaining moves, (3,4), and does not start again at (1,2).
    Tavuri.Hint(); // three moves left: index 3
    EXPECT_EQ(Tavuri.Play().HintTile1, 3);
    EXPECT_EQ(Tavuri.Play().HintTile2, 4);
}

} // namespace
} // namespace tavuri
