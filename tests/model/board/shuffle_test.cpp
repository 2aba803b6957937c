// Shuffling: the plain shuffle's fixed draw order, the winnable shuffle's guarantee and limits,
// and what Shuffle reports and charges.
#include <gtest/gtest.h>

#include <set>

#include "board/free_rule.h"
#include "board/shuffle.h"
#include "board/tile_set.h"
#include "core/texts.h"
#include "platform/ticks.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

using test::ControllerTest;

TEST(PlainShuffle, DrawsColumnRowLevelForEachTileInVisitOrder) {
    // Tiles at A = column 1 and B = column 5. The visit reaches A first, then B; each draws
    // column, row and level until it hits an occupied cell and swaps with it.
    const TilePosition a{1, 1, 1}, b{5, 1, 1};
    Board board;
    board.PutTile(1, a);
    board.PutTile(2, b);
    RandomGenerator random;
    random.RandSeed = 99;
    // A copy of the generator replays the same draws on its own, so the test can predict where
    // each visit lands without looking inside the shuffle.
    RandomGenerator oracle = random;
    // Draws column 1..34, row 1..20 and level 1..5 until the place holds one of the two tiles, the
    // way each tile's draw loop does in the shuffle.
    const auto drawOccupied = [&] {
        for (;;) {
            TilePosition p;
            p.Column = oracle.Random(34) + 1;
            p.Row = oracle.Random(20) + 1;
            p.Level = oracle.Random(5) + 1;
            if (p == a || p == b) return p;
        }
    };
    const bool firstSwaps = drawOccupied() == b;
    const bool secondSwaps = drawOccupied() == a;
    // Two exchanges of the same pair cancel out, so the tiles end swapped only when exactly one of
    // the two draws lands on the other tile.
    const bool swapped = firstSwaps != secondSwaps;

    int passes = 0;
    // The callback stands for the move count after a pass, and returning 1 counts as a move found.
    EXPECT_TRUE(PlainShuffle(board, random, false, [&] { return ++passes, 1; }));
    EXPECT_EQ(passes, 1) << "a move ends the shuffle after its pass";
    EXPECT_EQ(board.Cell(1, 1, 1), swapped ? 2 : 1);
    EXPECT_EQ(board.Place(1), swapped ? b : a);
    EXPECT_EQ(board.Place(2), swapped ? a : b);
    // Equal seeds show the shuffle drew exactly what the oracle drew for one pass.
    EXPECT_EQ(random.RandSeed, oracle.RandSeed) << "no draw more, no draw less";
}

TEST(PlainShuffle, GivesUpAfter101PassesAndKeepsLevelsForRivers) {
    Board board;
    board.PutTile(1, {3, 3, 1});
    board.PutTile(2, {3, 3, 2});
    board.PutTile(3, {9, 9, 2});
    RandomGenerator random;
    int passes = 0;
    // The callback always reports no moves, so every pass fails and the shuffle returns false once
    // the pass limit is used up. Passing true keeps each tile on its level, and tile 1 is alone on
    // level 1.
    EXPECT_FALSE(PlainShuffle(board, random, true, [&] { return ++passes, 0; }));
    EXPECT_EQ(passes, PlainShufflePasses);
    EXPECT_EQ(board.Place(1).Level, 1);
    EXPECT_EQ(board.Cell(3, 3, 1), 1) << "the only tile of its level stays";
}

// Every tile keeps a place of the board, and the set of occupied places stays the same.
void ExpectSamePlaces(const Board& before, const Board& after, int tiles) {
    // Tiles may trade places, so the occupied places are compared as sets, and each tile's cell
    // must name that tile again.
    std::set<std::tuple<int, int, int>> a, b;
    for (int n = 1; n <= tiles; ++n) {
        const TilePosition p = before.Place(n), q = after.Place(n);
        EXPECT_EQ(p.OnBoard(), q.OnBoard()) << n;
        if (p.OnBoard()) a.insert({p.Column, p.Row, p.Level});
        if (q.OnBoard()) {
            b.insert({q.Column, q.Row, q.Level});
            EXPECT_EQ(after.Cell(q.Column, q.Row, q.Level), n);
        }
    }
    EXPECT_EQ(a, b);
}

// Plays the board empty, trying every free pair (depth first): can it be cleared?
bool Clearable(Board& board, int depth = 0) {
    if (board.TilesLeft == 0) return true;
    // Fills FreeList with the tiles that are free now, counted from index 1 up to FreeCount.
    IsItFree(board, GameMode::Solitaire, false);
    // The free tiles are copied out because the recursive call refills board.FreeList.
    std::vector<int> free(board.FreeList.begin() + 1, board.FreeList.begin() + 1 + board.FreeCount);
    for (size_t i = 0; i < free.size(); ++i)
        for (size_t j = i + 1; j < free.size(); ++j) {
            if (MatchGroup(free[i]) != MatchGroup(free[j])) continue;
            const TilePosition p = board.Place(free[i]), q = board.Place(free[j]);
            board.RemoveTile(free[i]);
            board.RemoveTile(free[j]);
            board.TilesLeft -= 2;
            // After the recursive call the pair is put back and TilesLeft is restored, so the
            // board is as it was and the loop can try the next pair.
            const bool ok = Clearable(board, depth + 1);
            board.PutTile(free[i], p);
            board.PutTile(free[j], q);
            board.TilesLeft += 2;
            if (ok) return true;
        }
    return false;
}

TEST(WinnableShuffle, LeavesABoardThatCanBeCleared) {
    // Two towers and a row: the tiles sit where any order of removal may get stuck.
    Board board;
    const TilePosition places[] = {{1, 1, 1}, {1, 1, 2},  {5, 1, 1},  {5, 1, 2},
                                   {9, 1, 1}, {11, 1, 1}, {13, 1, 1}, {15, 1, 1}};
    // Stack tiles of one group on each other: unwinnable as dealt.
    const int tiles[] = {1, 2, 5, 6, 3, 7, 4, 8};
    for (int i = 0; i < 8; ++i)
        board.PutTile(tiles[i], places[i]);
    board.TilesAtStart = board.TilesLeft = 8;
    ManualTicks ticks;
    // Each clock reading is a separate run on a fresh copy of the deal. Every run must keep the
    // same set of places and leave a board that can be cleared.
    for (int timeOfDay : {0, 1, 2, 3, 4}) {
        ticks.TimeOfDay = timeOfDay;
        Board shuffled = board;
        RandomGenerator random;
        ASSERT_EQ(ShuffleBoard(shuffled, random, ticks), ShuffleOutcome::Shuffled);
        ExpectSamePlaces(board, shuffled, 8);
        EXPECT_TRUE(Clearable(shuffled)) << "time of day " << timeOfDay;
    }
}

// With one tile on another only the top tile is free, so there is just one free place. The shuffle
// reports that and moves nothing.
TEST(WinnableShuffle, OneFreePlaceLeavesTheBoardAlone) {
    Board board;
    board.PutTile(1, {4, 4, 1});
    board.PutTile(2, {4, 4, 2});
    board.TilesAtStart = board.TilesLeft = 2;
    const Board before = board;
    RandomGenerator random;
    ManualTicks ticks;
    EXPECT_EQ(ShuffleBoard(board, random, ticks), ShuffleOutcome::TooFewFreePlaces);
    for (int n = 1; n <= 2; ++n)
        EXPECT_EQ(board.Place(n), before.Place(n));
    EXPECT_EQ(board.Cell(4, 4, 2), 2);
}

// When the places cannot be played empty, the shuffle must return GaveUp and leave every tile
// where it was.
TEST(WinnableShuffle, PlacesThatCannotBePlayedEmptyGiveUpUnchanged) {
    // A tower of three beside a lone tile: after the first pair one place is left free.
    Board board;
    board.PutTile(1, {4, 4, 1});
    board.PutTile(2, {4, 4, 2});
    board.PutTile(3, {4, 4, 3});
    board.PutTile(4, {20, 4, 1});
    board.TilesAtStart = board.TilesLeft = 4;
    const Board before = board;
    RandomGenerator random;
    ManualTicks ticks;
    EXPECT_EQ(ShuffleBoard(board, random, ticks), ShuffleOutcome::GaveUp);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(board.Place(n), before.Place(n));
    EXPECT_EQ(board.Cell(4, 4, 3), 3);
}

// --- Shuffle through the controller: messages and penalties

struct ShuffleCase {
    const char* Name;
    std::vector<test::MapPlace> Places;
    GameMode Mode;
    // Chooses between the winnable shuffle (true) and the plain shuffle (false).
    bool Shuffable;
    const char* Message;
    // Seconds the click adds to the clock's penalty.
    std::int32_t Penalty;
    // Whether the front end shows a message box, besides the status message.
    bool FallbackMessage;
};

// Lets gtest name each parameter by its Name in test names and failure output.
void PrintTo(const ShuffleCase& c, std::ostream* os) {
    *os << c.Name;
}

class ShuffleReport : public ControllerTest, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(ShuffleReport, MessageAndPenalty) {
    const ShuffleCase& c = GetParam();
    LayoutMap map;
    // Each MapPlace is read as level, row, column.
    for (const auto& p : c.Places)
        map.Set(p.level, p.row, p.column, 1);
    Tavuri.Layout() = map;
    if (c.Mode == GameMode::TwoPlayer)
        Tavuri.TwoPlayers();
    else
        Tavuri.BeginGame();
    Tavuri.Settings().Shuffable = c.Shuffable;
    Wait(3'000);
    // Clearing the front end here means only the shuffle's own repaints and panel updates are
    // counted.
    Front.Clear();
    Tavuri.Shuffle1Click();
    EXPECT_EQ(Tavuri.Status().StatusMessage(), c.Message);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, c.Penalty);
    EXPECT_EQ(!Front.Messages.empty(), c.FallbackMessage);
    EXPECT_GE(Front.FullRedraws, 1);
    EXPECT_EQ(Front.Panels, 1);
}

// Two lone tiles on level 1 of row 0 give one move once shuffled, and SixLone's six tiles give
// four moves.
const std::vector<test::MapPlace> OnePair = {{1, 0, 0}, {1, 0, 4}};
const std::vector<test::MapPlace> SixLone = {{1, 0, 0},  {1, 0, 4},  {1, 0, 8},
                                             {1, 0, 12}, {1, 0, 16}, {1, 0, 20}};
// Tower places one tile on another, which leaves no move. TowerOfThree adds a third tile on top
// and a lone tile at column 20.
const std::vector<test::MapPlace> Tower = {{1, 4, 4}, {2, 4, 4}};
const std::vector<test::MapPlace> TowerOfThree = {{1, 4, 4}, {2, 4, 4}, {3, 4, 4}, {1, 4, 20}};

// In solitaire each new move costs 10 seconds, so one move gives 10 and four give 40. Two-player
// games are not charged.
INSTANTIATE_TEST_SUITE_P(
    Table, ShuffleReport,
    ::testing::Values(
        ShuffleCase{"OnePair", OnePair, GameMode::Solitaire, true, texts::OneNewMove, 10, false},
        ShuffleCase{"OnePairPlain", OnePair, GameMode::Solitaire, false, texts::OneNewMove, 10,
                    false},
        ShuffleCase{"OnePairTwoPlayers", OnePair, GameMode::TwoPlayer, true, texts::OneNewMove, 0,
                    false},
        ShuffleCase{"FourMoves", SixLone, GameMode::Solitaire, true,
                    "Tiles shuffled. 4 new moves found.", 40, false},
        ShuffleCase{"FourMovesTwoPlayers", SixLone, GameMode::TwoPlayer, false,
                    "Tiles shuffled. 4 new moves found.", 0, false},
        ShuffleCase{"TowerWinnable", Tower, GameMode::Solitaire, true, texts::NoMovesFound, 0,
                    false},
        ShuffleCase{"TowerPlain", Tower, GameMode::Solitaire, false, texts::NoMovesFound, 0, false},
        ShuffleCase{"TowerOfThreeGivesUp", TowerOfThree, GameMode::Solitaire, true,
                    texts::ShuffleGaveUp, 0, true}));

TEST_F(ControllerTest, AWinnableShuffleThatGivesUpLeavesBoardAndGeneratorAsTheShuffleLeftThem) {
    LayoutMap map;
    for (const auto& p : TowerOfThree)
        map.Set(p.level, p.row, p.column, 1);
    Tavuri.Layout() = map;
    Tavuri.BeginGame();
    Tavuri.Settings().Shuffable = true;
    Wait(3'000);
    const Board before = Tavuri.TheBoard();
    // The winnable shuffle alone, on copies: whatever it draws is all the click may draw.
    Board copy = before;
    // The oracle starts from the controller's own generator, so when the winnable shuffle gives up
    // on the copy its seed shows how far the click's draws may go.
    RandomGenerator oracle = Tavuri.Generator();
    ASSERT_EQ(ShuffleBoard(copy, oracle, Clock), ShuffleOutcome::GaveUp);
    const std::int32_t penalty = Tavuri.Play().Clock.PenaltySeconds;
    Tavuri.Shuffle1Click();
    for (int n = 1; n <= TileCount; ++n)
        ASSERT_EQ(Tavuri.TheBoard().Place(n), before.Place(n)) << n;
    // If the seed matches, the click made no draw beyond the failed winnable shuffle. Together
    // with the unchanged places, this shows no plain shuffle followed it.
    EXPECT_EQ(Tavuri.Generator().RandSeed, oracle.RandSeed);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, penalty);
}

TEST_F(ControllerTest, ShuffleClearsSelectionAndHintAndIsRefusedWhenFinished) {
    StartSpecific(1, 3);
    Tick();
    Tavuri.Hint();
    ClickTile(Tavuri.Play().HintTile1);
    ASSERT_NE(Tavuri.Play().Selected1, 0);
    Tavuri.Shuffle1Click();
    EXPECT_EQ(Tavuri.Play().Selected1, 0);
    EXPECT_EQ(Tavuri.Play().HintTile1, 0);

    // The flag is set directly, and a finished game must then leave every tile in place when
    // shuffled.
    Tavuri.Play().GameFinished = true;
    const Board before = Tavuri.TheBoard();
    Tavuri.Shuffle1Click();
    for (int n = 1; n <= 144; ++n)
        ASSERT_EQ(Tavuri.TheBoard().Place(n), before.Place(n));
}

TEST_F(ControllerTest, PlainShufflesOfASpecificGameReproduce) {
    Tavuri.Settings().Shuffable = false;
    std::vector<Board> boards;
    // Both rounds start the same specific game and shuffle twice with the plain shuffle, so equal
    // boards show the shuffles replay the same draws.
    for (int round = 0; round < 2; ++round) {
        StartSpecific(1, 1234);
        Tavuri.Shuffle1Click();
        Tavuri.Shuffle1Click();
        boards.push_back(Tavuri.TheBoard());
    }
    for (int n = 1; n <= 144; ++n)
        EXPECT_EQ(boards[0].Place(n), boards[1].Place(n));
}

TEST_F(ControllerTest, BackAfterAWinnableShuffleRestoresThePairToItsEmptyPlaces) {
    StartSpecific(1, 5);
    Tick();
    // b is a reference to the live board, so the checks below see the state after the shuffle and
    // after Back.
    const Board& b = Tavuri.TheBoard();
    int first = 0, second = 0;
    // FreeList is 1-based; stopping before FreeCount keeps k + 1 inside the list. Only
    // neighbouring entries are tried.
    for (int k = 1; k < b.FreeCount && !first; ++k)
        if (MatchGroup(b.FreeList[k]) == MatchGroup(b.FreeList[k + 1])) {
            first = b.FreeList[k];
            second = b.FreeList[k + 1];
        }
    ASSERT_NE(first, 0);
    const TilePosition p = b.Place(first), q = b.Place(second);
    ClickTile(first);
    ClickTile(second);
    const Board afterMove = Tavuri.TheBoard();
    Tavuri.Shuffle1Click();
    ExpectSamePlaces(afterMove, Tavuri.TheBoard(), 144);
    // The winnable shuffle moves only the tiles still on the board, so the removed pair's cell
    // stays empty.
    EXPECT_EQ(b.Cell(p.Column, p.Row, p.Level), 0);
    Tavuri.Back();
    // Back returns the pair to the exact places it was taken from, even though the other tiles
    // were shuffled around them, and the count returns to 144.
    EXPECT_EQ(b.Place(first), p);
    EXPECT_EQ(b.Place(second), q);
    EXPECT_EQ(b.TilesLeft, 144);
}

} // namespace
} // namespace tavuri
