// Memory: the deal of both sizes, turning tiles, the judgement on the clock tick (also during a
// pause), the commands it has not, "New game" and a whole game into the hall of fame.
#include <gtest/gtest.h>

#include <set>

#include "board/random.h"
#include "board/tile_set.h"
#include "games/memory/memory.h"
#include "platform/files.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

class MemoryTest : public test::ControllerTest {
protected:
    // Counts the tiles in the grid's playing area.
    int TilesInGrid() const {
        int count = 0;
        for (int l = 1; l <= BoardLevels; ++l)
            for (int r = 1; r <= BoardRows; ++r)
                for (int c = 1; c <= BoardColumns; ++c)
                    count += Tavuri.TheBoard().Cell(c, r, l) != 0;
        return count;
    }
    bool OnBoard(int tile) const { return Tavuri.TheBoard().Place(tile).OnBoard(); }
};

struct DealCase {
    Sender From;
    std::int32_t Category;
    MemoryBoardShape Shape;
};

class MemoryDeal : public MemoryTest, public ::testing::WithParamInterface<DealCase> {};

// The places follow from the generator seeded by the clock: each tile draws a column, then a
// row, again until the place is empty.
TEST_P(MemoryDeal, DealsTheRectangleInTheGeneratorsOrder) {
    const DealCase& d = GetParam();
    // A Solitaire game first leaves a deal on the board that the rectangle must replace.
    StartSpecific(1, 99);
    // The sender picks the difficulty; the cases expect Memory to clear the Solitaire deal and lay
    // out only its own rectangle.
    Tavuri.Memory(d.From);
    ASSERT_EQ(Tavuri.Mode(), GameMode::Memory);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, d.Category);
    EXPECT_EQ(Tavuri.Shared().LastLayoutNumber, 1);
    const Board& board = Tavuri.TheBoard();
    EXPECT_EQ(board.TilesLeft, d.Shape.Tiles);
    EXPECT_EQ(board.TilesAtStart, d.Shape.Tiles);

    // A second generator seeded from the same fixture clock value redraws the deal's sequence, so
    // each tile's expected place can be rebuilt here without reading the game's own generator.
    RandomGenerator random;
    random.RandSeed = static_cast<std::uint32_t>(Clock.TimeOfDay);
    std::set<std::pair<int, int>> taken;
    for (int n = 1; n <= d.Shape.Tiles; ++n) {
        int column = 0, row = 0;
        do {
            // Columns and rows step by 2 from the shape's first ones. For example, an easy draw of
            // 3 gives column 10 + 2·3 = 16. The column is drawn before the row, and the test
            // depends on that order.
            column = 2 * random.Random(d.Shape.Columns) + d.Shape.FirstColumn;
            row = 2 * random.Random(d.Shape.Rows) + d.Shape.FirstRow;
        } while (taken.contains({column, row}));
        taken.insert({column, row});
        EXPECT_EQ(board.Place(n), (TilePosition{column, row, 1})) << "tile " << n;
    }
    // Tiles past the shape's count stay off the board, including any left from the Solitaire deal.
    for (int n = d.Shape.Tiles + 1; n <= TileCount; ++n)
        EXPECT_FALSE(OnBoard(n)) << n;
    // Counting the grid's cells as well as the place records catches a cell left filled after its
    // tile's place was cleared.
    EXPECT_EQ(TilesInGrid(), d.Shape.Tiles);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), "Mahjongg Memory started.");
}

// The third welcome picture starts the easy size, the same as the Memory easy sender.
INSTANTIATE_TEST_SUITE_P(Sizes, MemoryDeal,
                         ::testing::Values(DealCase{Sender::MemoryEasy, 1010, MemoryEasyShape},
                                           DealCase{Sender::WelcomePicture3, 1010, MemoryEasyShape},
                                           DealCase{Sender::MemoryHard, 1011, MemoryHardShape}));

TEST_F(MemoryTest, ShapesAreTheTwoRectangles) {
    // Easy: columns 10..24 and rows 7..13; hard: columns 8..26 and rows 5..15.
    for (const auto& [shape, lastColumn, lastRow] :
         {std::tuple{MemoryEasyShape, 24, 13}, std::tuple{MemoryHardShape, 26, 15}}) {
        // Easy is 8 columns (10..24) by 4 rows (7..13), giving 32 tiles. Hard is 10 by 6, giving
        // 60, the tile counts expected elsewhere in the file.
        EXPECT_EQ(shape.Columns * shape.Rows, shape.Tiles);
        EXPECT_EQ(shape.FirstColumn + 2 * (shape.Columns - 1), lastColumn);
        EXPECT_EQ(shape.FirstRow + 2 * (shape.Rows - 1), lastRow);
    }
}

// One turn of play: the tiles clicked (0 = an empty spot of the board), the ticks that follow,
// and what must hold then.
struct TurnCase {
    const char* Name;
    std::vector<int> Clicks;
    int Ticks;
    std::vector<std::string> Sounds;
    // Pending is the expected MatchPending, the ticks left before the shown pair is judged. Ten
    // ticks after the second click it reaches 0, so after 9 ticks 1 remains.
    int Selected1, Selected2, Pending;
    std::vector<int> Removed;
    // Seconds added to the clock for a missed pair; the cases expect 2.
    int Penalty;
};

// Lets gtest name a failing case by its Name instead of dumping its bytes.
void PrintTo(const TurnCase& t, std::ostream* os) {
    *os << t.Name;
}

class MemoryTurn : public MemoryTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(MemoryTurn, ClicksAndTheClockJudge) {
    const TurnCase& t = GetParam();
    // The cases treat tiles 1 and 4 as a matching pair and tiles 1 and 5 as a miss on the easy
    // deal.
    Tavuri.Memory(Sender::MemoryEasy);
    // The board is copied before any click so the history can be checked against the places the
    // removed tiles had.
    const Board start = Tavuri.TheBoard();
    // Clearing the front end first means only this turn's sounds are compared.
    Front.Clear();
    for (int tile : t.Clicks) {
        if (tile == 0) {
            Tavuri.ButtonDown(MouseButton::Left, 2, 2); // far from the rectangle
        } else {
            ClickTile(tile);
        }
    }
    // All clicks land before any tick, so a click made while a pair is pending meets the pending
    // state.
    Tick(t.Ticks);
    const PlayState& play = Tavuri.Play();
    EXPECT_EQ(Front.Sounds, t.Sounds);
    EXPECT_EQ(play.Selected1, t.Selected1);
    EXPECT_EQ(play.Selected2, t.Selected2);
    EXPECT_EQ(play.MatchPending, t.Pending);
    for (int n = 1; n <= 32; ++n) {
        const bool removed = std::find(t.Removed.begin(), t.Removed.end(), n) != t.Removed.end();
        EXPECT_EQ(OnBoard(n), !removed) << "tile " << n;
    }
    // The place records and the grid cells must agree with TilesLeft, 32 less the tiles removed.
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 32 - static_cast<int>(t.Removed.size()));
    EXPECT_EQ(TilesInGrid(), 32 - static_cast<int>(t.Removed.size()));
    EXPECT_EQ(play.Clock.PenaltySeconds, t.Penalty);
    // The total time is always the elapsed time plus the penalty.
    EXPECT_EQ(play.Clock.TotalSeconds(), play.Clock.ElapsedSeconds + t.Penalty);
    if (t.Penalty > 0) {
        EXPECT_GT(Front.FullRedraws, 0) << "both turned face down";
    }
    // A removed pair is recorded, first tile first, with the places it had.
    for (size_t k = 0; k < t.Removed.size(); ++k) {
        const int tile = t.Removed[k];
        EXPECT_EQ(play.History.At(static_cast<int>(k)),
                  (MoveRecord{static_cast<std::uint8_t>(tile), start.Place(tile)}));
    }
}

const std::vector<std::string> Select1 = {"select"};
const std::vector<std::string> Select2 = {"select", "select"};
const std::vector<std::string> Done = {"select", "select", "done"};

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryTurn,
    ::testing::Values(
        TurnCase{"FirstTileTurnsUp", {1}, 20, Select1, 1, 0, 0, {}, 0},
        TurnCase{"PairShowsForTenTicks", {1, 4}, 9, Select2, 1, 4, 1, {}, 0},
        TurnCase{"MatchLeavesTheBoard", {1, 4}, 10, Done, 0, 0, 0, {1, 4}, 0},
        TurnCase{"MissTurnsBackWithPenalty", {1, 5}, 10, Select2, 0, 0, 0, {}, 2},
        TurnCase{"SameTileAgainChangesNothing", {1, 1}, 20, Select1, 1, 0, 0, {}, 0},
        TurnCase{"EmptySpotChangesNothing", {0, 1, 0}, 20, Select1, 1, 0, 0, {}, 0},
        TurnCase{"ClickDuringPendingPairIsLost", {1, 4, 9}, 5, Select2, 1, 4, 5, {}, 0},
        TurnCase{"LostClickLeavesNoThirdTile", {1, 5, 9}, 10, Select2, 0, 0, 0, {}, 2},
        TurnCase{"NextPairAfterJudgement", {1, 5}, 10, Select2, 0, 0, 0, {}, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MemoryTest, PendingPairIsJudgedDuringAPause) {
    Tavuri.Memory(Sender::MemoryEasy);
    ClickTile(2);
    ClickTile(3);
    // The pair is shown when the pause starts; the ten ticks below still judge it.
    Tavuri.PauseClick();
    ASSERT_EQ(Tavuri.Mode(), GameMode::Paused);
    Tick(10);
    EXPECT_FALSE(OnBoard(2));
    EXPECT_FALSE(OnBoard(3));
    // The pair matches, so 32 − 2 = 30 tiles remain, and the judgement leaves the game paused.
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 30);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Paused);
    Tavuri.PauseClick();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Memory);
}

// "Redraw" keeps the turned tiles in Memory; during a pause it forgets them, and the pending
// judgement then removes nothing.
TEST_F(MemoryTest, RedrawKeepsTurnedTilesAndAForgottenPairIsNotJudged) {
    Tavuri.Memory(Sender::MemoryEasy);
    ClickTile(1);
    Tavuri.Redraw1Click();
    EXPECT_EQ(Tavuri.Play().Selected1, 1);
    ClickTile(2);
    Tavuri.PauseClick();
    // A redraw during a pause drops the turned tiles, and the pending judgement then finds no
    // pair.
    Tavuri.Redraw1Click();
    EXPECT_EQ(Tavuri.Play().Selected1, 0);
    Tick(10);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 32);
    EXPECT_TRUE(OnBoard(1) && OnBoard(2));
    EXPECT_EQ(Tavuri.Play().MatchPending, 0);
}

TEST_F(MemoryTest, ANewGameClearsAPendingPair) {
    Tavuri.Memory(Sender::MemoryEasy);
    ClickTile(1);
    ClickTile(5);
    // Tiles 1 and 5 are a miss, so without the reset the ticks below would add the 2-second
    // penalty.
    Tavuri.NewGame();
    EXPECT_EQ(Tavuri.Play().MatchPending, 0);
    EXPECT_EQ(Tavuri.Play().Selected1, 0);
    Tick(10);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 32);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 0);
}

// Back, Hint, Shuffle and Restart do nothing in Memory, and the window offers none of them.
TEST_F(MemoryTest, UndoHintShuffleAndRestartAreNotOffered) {
    Tavuri.Memory(Sender::MemoryEasy);
    ClickTile(1);
    ClickTile(2);
    // The pair 1 and 2 leaves the board here, so 30 tiles remain and tile 5 is then turned up
    // alone.
    Tick(10);
    ClickTile(5);
    const ModeEffects& e = Front.Effects;
    // The window effects seen after play has begun must offer neither undo, hint, shuffle, restart
    // nor saving; pausing and stopping stay on offer.
    EXPECT_FALSE(e.Back || e.Hint || e.Shuffle || e.Restart || e.SaveGame);
    EXPECT_TRUE(e.Pause && e.Stop);
    const Board before = Tavuri.TheBoard();
    const PlayState play = Tavuri.Play();
    Front.Clear();
    // Each of the four commands is called once with the same state; the checks below expect no
    // place, selection, penalty or sound to change.
    Tavuri.Back();
    Tavuri.Hint();
    Tavuri.Shuffle1Click();
    Tavuri.Restart();
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(Tavuri.TheBoard().Place(n), before.Place(n)) << n;
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 30);
    EXPECT_EQ(Tavuri.Play().Selected1, play.Selected1);
    EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, 0);
    EXPECT_TRUE(Front.Sounds.empty());
}

TEST_F(MemoryTest, StatusShowsTilesAndTimeButNeverMoves) {
    Tavuri.Memory(Sender::MemoryEasy);
    // Three seconds of waiting show as "00:03". The moves field stays empty because Memory counts
    // no moves.
    Wait(3000);
    EXPECT_EQ(Front.Fields.TilesLeft, "32");
    EXPECT_EQ(Front.Fields.MovesLeft, "");
    EXPECT_EQ(Front.Fields.Time, "00:03");
    EXPECT_FALSE(Tavuri.Status().StatusBounce) << "no \"no more moves\" in Memory";
}

struct NewGameCase {
    Sender First;
    std::int32_t Category;
    int Tiles;
};

class MemoryNewGame : public MemoryTest, public ::testing::WithParamInterface<NewGameCase> {};

// "New game" in the game and from the welcome screen after it keeps the difficulty.
TEST_P(MemoryNewGame, KeepsTheDifficulty) {
    Tavuri.Memory(GetParam().First);
    // Sender::None starts a new game with the difficulty of the one just played.
    Tavuri.NewGame(Sender::None);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Memory);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, GetParam().Category);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, GetParam().Tiles);
    Tavuri.Stop();
    ASSERT_EQ(Tavuri.Mode(), GameMode::Welcome);
    // From the welcome screen after Stop, the same call still remembers the Memory difficulty.
    Tavuri.NewGame(Sender::None);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Memory);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, GetParam().Tiles);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, MemoryNewGame,
                         ::testing::Values(NewGameCase{Sender::MemoryEasy, 1010, 32},
                                           NewGameCase{Sender::WelcomePicture3, 1010, 32},
                                           NewGameCase{Sender::MemoryHard, 1011, 60}));

// Every pair turned by its known numbers, one miss on the way, into the easy table.
TEST_F(MemoryTest, WholeGameFromTheDealToTheHallOfFame) {
    // The table is loaded first so the finished game can be entered into it and written back.
    Tavuri.ReadHallOfFame();
    Tavuri.Shared().PlayerName = "Mnemo";
    Tavuri.Memory(Sender::WelcomePicture3);
    ClickTile(1);
    // A deliberate miss, tiles 1 and 5, puts the 2 penalty seconds on the clock before the pairs
    // are cleared.
    ClickTile(5);
    Tick(10);
    // Each group of four gives two pairs, (4g+1, 4g+2) and (4g+3, 4g+4). Eight groups give 16
    // pairs, which clear all 32 tiles.
    for (int group = 0; group < 8; ++group)
        for (int first : {4 * group + 1, 4 * group + 3}) {
            Wait(1000);
            ClickTile(first);
            ClickTile(first + 1);
            Tick(10);
        }
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 0);
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    const GameClock& clock = Tavuri.Play().Clock;
    EXPECT_EQ(clock.PenaltySeconds, 2);
    const std::int32_t total = clock.TotalSeconds();
    // Ten ticks make 500 ms, so the miss costs 500 ms and each pair 1000 + 500 ms. That gives 500
    // + 24000 = 24500 ms, or 24 whole seconds, plus 2 penalty seconds for a total of 26.
    EXPECT_EQ(total, (10 * 50 + 16 * (1000 + 500)) / 1000 + 2);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, "Your final time is " + FormatMinutesSeconds(total));
    EXPECT_TRUE(Front.GameOvers[0].EnterFame);
    // Entry 0 of the easy table holds the new time with its penalty kept apart.
    const HallRecord& entry = Tavuri.HallOfFame().Records(MemoryEasyCategory)[0];
    EXPECT_TRUE(entry.Name().starts_with("Mnemo"));
    EXPECT_EQ(entry.Value(), total);
    EXPECT_EQ(entry.Penalty(), 2);
    // Exactly one hall window opens, for category 1010 with the flag set.
    EXPECT_EQ(Front.HallWindows, (std::vector<std::pair<std::int32_t, bool>>{{1010, true}}));
    // The name must also reach Hallfame.ini on disk, not only the table in memory.
    EXPECT_NE(ReadWholeFile(Dir.File("Hallfame.ini")).value_or("").find("Mnemo"),
              std::string::npos);
    // After the game ends the controller returns to the welcome screen.
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

} // namespace
} // namespace tavuri
