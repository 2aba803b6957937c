// Slider played through the controller: clicks on the box, moves, lines, arriving tiles, the
// full-board end, Back, the pointer and the starters.
#include <gtest/gtest.h>

#include "core/texts.h"
#include "games/slider/slider.h"
#include "support/controller_fixture.h"
#include "support/slider_boards.h"

namespace tavuri {
namespace {

using test::SliderRows;
using test::SliderText;

// Slide and arrival animations are switched off so each move finishes inside its click.
// TheSlideIsShownCellByCell switches them back on for itself.
class SliderTest : public test::ControllerTest {
protected:
    SliderTest() {
        Tavuri.Settings().AnimateSlider = false;
        Tavuri.Settings().AnimateNext = false;
    }

    // Reaches the Slider object behind the controller's game for Slider mode.
    Slider& Game() { return dynamic_cast<Slider&>(Tavuri.GameFor(GameMode::Slider)); }

    void StartHard() { Tavuri.GameFor(GameMode::Slider).Start(Sender::SliderHard); }

    // A hard game with this position and a clean record of effects.
    void StartWith(const std::vector<std::string>& rows, SliderNextTiles next = {0, 1, 2},
                   std::int32_t score = 0) {
        // A hard start puts the controller into Slider mode with category 1031 before the position
        // is overwritten. The clear then drops the start's effects and sounds, so each test sees
        // only its own.
        StartHard();
        Game().SetPosition(SliderRows(rows), next, score);
        Front.Clear();
    }

    // Releases the left button at the centre of cell (x, y) of the Slider box.
    void ClickCell(int x, int y, MouseButton button = MouseButton::Left) {
        // For example, cell (2, 1) is released at pixel (64, 29).
        Tavuri.SliderUp(button, 16 + 32 * (x - 1) + 16, 13 + 32 * (y - 1) + 16);
    }
    // A move is two left clicks: the first picks the tile and the second sends it.
    void Move(SliderCell from, SliderCell to) {
        ClickCell(from.X, from.Y);
        ClickCell(to.X, to.Y);
    }
    // Text form of the board, so a failed comparison prints readably.
    std::string BoardText() { return SliderText(Game().Board()); }
};

using Sounds = std::vector<std::string>;

// A hard start has five tiles on the board but sets TilesAtStart to 216. Back stays off with
// nothing to undo, and Hint, Shuffle and Restart have no use in this game.
TEST_F(SliderTest, StartsWithFiveTilesAndThreeNext) {
    Clock.TimeOfDay = 4'321;
    StartHard();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Slider);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1031);
    EXPECT_EQ(Game().Board().TileCount(), 5);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 5);
    EXPECT_EQ(Tavuri.TheBoard().TilesAtStart, 216);
    EXPECT_EQ(Game().Score(), 0);
    EXPECT_TRUE(Game().Selection().None());
    EXPECT_EQ(Tavuri.Status().StatusMessage(), texts::SliderStarted);
    EXPECT_TRUE(Front.Effects.SliderPanels);
    EXPECT_FALSE(Front.Effects.Back) << "nothing to take back yet";
    EXPECT_TRUE(Front.Effects.SaveGame);
    EXPECT_FALSE(Front.Effects.Hint || Front.Effects.Shuffle || Front.Effects.Restart);
}

// Each difficulty is dealt 40 times. Easy boards may hold values up to 7 and hard ones up to 6.
// The joker must appear in some easy deal and in no hard one.
TEST_F(SliderTest, HardGamesHaveNoJokersAndEasyGamesDo) {
    for (const bool easy : {false, true}) {
        bool joker = false;
        for (int round = 0; round < 40; ++round) {
            // The step of 7,919 per round gives each deal a different time of day.
            Clock.TimeOfDay = 1'000 + 7'919 * round;
            Tavuri.GameFor(GameMode::Slider).Start(easy ? Sender::SliderEasy : Sender::SliderHard);
            for (int x = 1; x <= 9; ++x)
                for (int y = 1; y <= 9; ++y) {
                    ASSERT_LE(Game().Board().Cell(x, y), easy ? 7 : 6);
                    joker = joker || Game().Board().Cell(x, y) == SliderJoker;
                }
            // Next tiles are stored one below their board value; an arrival lands as its picture
            // plus 1. That is why the joker is SliderJoker − 1 here and the bounds are one lower.
            for (const std::uint8_t picture : Game().NextTiles()) {
                ASSERT_LE(picture, easy ? 6 : 5);
                joker = joker || picture == SliderJoker - 1;
            }
        }
        EXPECT_EQ(joker, easy);
    }
}

// The sender, JokerAllow and category before the start, and the category expected after it.
struct StarterCase {
    Sender From;
    bool JokersBefore;
    std::int32_t CategoryBefore;
    std::int32_t Category;
};

class SliderStarters : public SliderTest, public ::testing::WithParamInterface<StarterCase> {};

// Whatever it was before, JokerAllow must end true exactly when the easy category 1030 was chosen.
TEST_P(SliderStarters, CategoryAndJokersFollowTheSender) {
    const StarterCase& c = GetParam();
    Tavuri.Settings().JokerAllow = c.JokersBefore;
    Tavuri.Shared().ScoreCategory = c.CategoryBefore;
    Tavuri.GameFor(GameMode::Slider).Start(c.From);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, c.Category);
    EXPECT_EQ(Tavuri.Settings().JokerAllow, c.Category == 1030);
}

// The welcome picture takes its difficulty from JokerAllow: true gives easy and false gives hard.
// Sender::None keeps whichever category was current.
INSTANTIATE_TEST_SUITE_P(Table, SliderStarters,
                         ::testing::Values(StarterCase{Sender::SliderEasy, false, 1031, 1030},
                                           StarterCase{Sender::SliderHard, true, 1030, 1031},
                                           StarterCase{Sender::WelcomePicture5, true, 1031, 1030},
                                           StarterCase{Sender::WelcomePicture5, false, 1030, 1031},
                                           StarterCase{Sender::None, true, 1031,
                                                       1031}, // New game keeps it
                                           StarterCase{Sender::None, false, 1030, 1030}));

// A Solitaire category is kept as LastLayoutNumber when Slider replaces it, so the earlier 7 gives
// way to 1.
TEST_F(SliderTest, ASolitaireLayoutIsKeptToReturnTo) {
    Tavuri.Shared().ScoreCategory = 1;
    Tavuri.Shared().LastLayoutNumber = 7;
    StartHard();
    // The hard start has already set the category to 1031, so only the layout number keeps the
    // Solitaire layout.
    EXPECT_EQ(Tavuri.Shared().LastLayoutNumber, 1);
}

// A click on an empty cell with nothing picked is refused with "noway". A click on another tile
// repicks it with "select", and a right-button release changes nothing and makes no sound.
TEST_F(SliderTest, ClicksPickRepickAndRefuse) {
    StartWith({"120000000"});
    ClickCell(5, 5); // an empty cell with no selection
    EXPECT_EQ(Front.Sounds, Sounds{"noway"});
    EXPECT_TRUE(Game().Selection().None());
    ClickCell(1, 1);
    EXPECT_EQ(Game().Selection(), (SliderCell{1, 1}));
    ClickCell(2, 1);
    EXPECT_EQ(Game().Selection(), (SliderCell{2, 1}));
    EXPECT_EQ(Front.Sounds, (Sounds{"noway", "select", "select"}));
    ClickCell(1, 1, MouseButton::Right);
    EXPECT_EQ(Game().Selection(), (SliderCell{2, 1})) << "only the left button plays";
    EXPECT_EQ(Front.Sounds.size(), 3u);
}

// Pixels in the margins, or past the grid at 304 and 301, neither pick nor sound.
TEST_F(SliderTest, ClicksInTheMarginsSelectNothing) {
    StartWith({"100000000", "000000000"});
    const std::pair<int, int> margins[] = {{15, 20}, {0, 0},     {20, 12},
                                           {10, 12}, {304, 290}, {290, 301}};
    for (const auto& [px, py] : margins) {
        Tavuri.SliderUp(MouseButton::Left, px, py);
        EXPECT_TRUE(Game().Selection().None()) << px << "," << py;
    }
    EXPECT_TRUE(Front.Sounds.empty());
    // Pixel (16, 13) is the corner of cell 1,1, the nearest point that does pick.
    Tavuri.SliderUp(MouseButton::Left, 16, 13);
    EXPECT_EQ(Game().Selection(), (SliderCell{1, 1})) << "the first pixel of the first cell";
}

// The tile at 5,3 is enclosed by value-2 tiles on all four sides. The refused move leaves the
// board, next tiles and score as they were, and does not enable Back.
TEST_F(SliderTest, AWalledInTileCannotMove) {
    StartWith({"000000000", "000020000", "000212000", "000020000"});
    const std::string before = BoardText();
    const SliderNextTiles next = Game().NextTiles();
    Move({5, 3}, {1, 1});
    EXPECT_EQ(Front.Sounds, (Sounds{"select", "noway"}));
    EXPECT_EQ(BoardText(), before);
    EXPECT_EQ(Game().NextTiles(), next);
    EXPECT_EQ(Game().Score(), 0);
    EXPECT_EQ(Game().Selection(), (SliderCell{5, 3})) << "the tile stays picked";
    EXPECT_FALSE(Game().BackAvailable());
    EXPECT_FALSE(Front.Effects.Back);
}

struct LineMoveCase {
    const char* Name;
    std::vector<std::string> Rows;
    SliderCell From, To;
    int Score;
    std::vector<std::string> After;
};

class SliderLineMoves : public SliderTest, public ::testing::WithParamInterface<LineMoveCase> {};

// Each case starts from a score of 10, and the line adds one point per tile removed. The next
// tiles stay unchanged because no tile arrives after a line.
TEST_P(SliderLineMoves, ALineScoresAndBringsNoTile) {
    const LineMoveCase& c = GetParam();
    // The next tiles are {0, 1, 2} and the starting score is 10.
    StartWith(c.Rows, {0, 1, 2}, 10);
    const SliderNextTiles next = Game().NextTiles();
    Move(c.From, c.To);
    EXPECT_EQ(Front.Sounds, (Sounds{"select", "done"}));
    EXPECT_EQ(Game().Score(), 10 + c.Score);
    EXPECT_EQ(BoardText(), SliderText(SliderRows(c.After)));
    EXPECT_EQ(Game().NextTiles(), next) << "no tile came, so the next ones wait";
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, Game().Board().TileCount());
}

// In RowOfFive, the value-1 tile from 5,3 completes row 1 and empties the board. In RowOfSix, 7,3
// fills 6,1 for six, leaving the 2 at 7,1. The joker from 8,6 fills 1,5 under four value-1 tiles.
INSTANTIATE_TEST_SUITE_P(
    Table, SliderLineMoves,
    ::testing::Values(
        LineMoveCase{"RowOfFive", {"111100000", "000000000", "000010000"}, {5, 3}, {5, 1}, 5, {}},
        LineMoveCase{
            "RowOfSix", {"111110200", "000000000", "000000100"}, {7, 3}, {6, 1}, 6, {"000000200"}},
        LineMoveCase{"JokerCompletesRedColumn",
                     {"100000000", "100000000", "100000000", "100000000", "000000000", "000000070"},
                     {8, 6},
                     {1, 5},
                     5,
                     {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A move that makes no line leaves the score at 7. The three next tiles arrive at random empty
// cells, giving 2 + 3 = 5 tiles.
TEST_F(SliderTest, AMoveWithoutALineBringsTheThreeNextTiles) {
    StartWith({"100000000", "000000000", "000000000", "000000000", "000000000", "000000000",
               "000000000", "000000000", "000000002"},
              {3, 4, 5}, 7);
    // The draws the arrivals will make, taken from a copy of the generator.
    RandomGenerator copy = Tavuri.Generator();
    // The expected board starts from the position after the move. The arrivals are replayed on it
    // with a copy of the controller's generator.
    SliderBoard expected =
        SliderRows({"010000000", "000000000", "000000000", "000000000", "000000000", "000000000",
                    "000000000", "000000000", "000000002"});
    for (const std::uint8_t picture : {3, 4, 5}) {
        int x = 0, y = 0;
        // Each arrival draws x and then y, each in 1..9, and draws again while the cell is taken.
        do {
            x = copy.Random(9) + 1;
            y = copy.Random(9) + 1;
        } while (expected.Cell(x, y) != 0);
        // Pictures 3, 4 and 5 land as values 4, 5 and 6.
        expected.Set(x, y, static_cast<std::uint8_t>(picture + 1));
    }
    // Moving 1,1 to 2,1 makes no line, so both clicks sound "select".
    Move({1, 1}, {2, 1});
    EXPECT_EQ(Front.Sounds, (Sounds{"select", "select"}));
    EXPECT_EQ(BoardText(), SliderText(expected));
    EXPECT_EQ(Game().Score(), 7);
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 5);
    for (const std::uint8_t picture : Game().NextTiles())
        EXPECT_LE(picture, 5);
    EXPECT_TRUE(Front.Effects.Back);
}

// Next tile 0, which becomes value 1, is dropped next to four value-1 tiles in a column, so its
// arrival completes a line of five.
TEST_F(SliderTest, AnArrivingTileThatCompletesALineScoresForThePlayer) {
    // Where the first arrival lands on a nearly empty board.
    StartHard();
    // The generator is copied after the start, so the first draws of the copy give the cell of the
    // first arrival.
    RandomGenerator copy = Tavuri.Generator();
    const int ax = copy.Random(9) + 1, ay = copy.Random(9) + 1;
    // Four of colour 1 in the arrival's column, the mover far from them.
    std::vector<std::string> rows(9, "000000000");
    // The four cells sit just below the arrival when ay ≤ 5, and just above it otherwise. For
    // example, ay = 3 gives rows 4 to 7, and ay = 7 gives rows 3 to 6.
    const int top = ay <= 5 ? ay + 1 : ay - 4;
    for (int y = top; y < top + 4; ++y)
        rows[static_cast<size_t>(y - 1)][static_cast<size_t>(ax - 1)] = '1';
    // The mover goes in the corner away from the arrival, at column 9 or 1 and row 9 or 1. Its
    // one-cell move stays within that edge column.
    const int moverX = ax <= 5 ? 9 : 1, moverY = ay <= 5 ? 9 : 1;
    rows[static_cast<size_t>(moverY - 1)][static_cast<size_t>(moverX - 1)] = '3';
    // Next tiles {0, 1, 1}: only the first arrival has the value of the column.
    Game().SetPosition(SliderRows(rows), {0, 1, 1}, 0);
    Front.Clear();
    // The mover steps one cell towards the middle, from row 9 to 8 or from row 1 to 2.
    Move({moverX, moverY}, {moverX, moverY == 9 ? 8 : 2});
    // The move itself made no line; the first arrival made one.
    EXPECT_EQ(Front.Sounds, (Sounds{"select", "select", "done"}));
    // The arrival's own cell is emptied along with the four tiles it completed.
    EXPECT_EQ(Game().Board().Cell(ax, ay), 0);
    for (int y = top; y < top + 4; ++y)
        EXPECT_EQ(Game().Board().Cell(ax, y), 0);
    // The five tiles cleared by the arrival are scored for the player, from a start of 0.
    EXPECT_EQ(Game().Score(), 5);
}

// 80 tiles with no two equal neighbours in any direction and one empty cell at (9, 9).
std::vector<std::string> NearlyFull() {
    // Each cell holds 1 + (x + 2y) mod 6. Neighbours differ by 1 along a row, by 2 down a column,
    // and by 3 or 1 diagonally, so no two neighbours match. For example, cell (1, 1) holds 4.
    std::vector<std::string> rows;
    for (int y = 1; y <= 9; ++y) {
        std::string row;
        for (int x = 1; x <= 9; ++x)
            row += static_cast<char>('1' + (x + 2 * y) % 6);
        rows.push_back(row);
    }
    // Row 9, column 9 is left empty as the one free cell.
    rows[8][8] = '0';
    return rows;
}

// Moving 8,9 into the free 9,9 makes no line and frees 8,9. The first arrival, value 1, fills it,
// so all 81 cells are taken and the game ends with the score of 42.
TEST_F(SliderTest, TheFirstArrivalFillsTheBoardAndEndsTheGame) {
    Tavuri.ReadHallOfFame();
    // The score of 42 is the value the game-over text and the hall record must show.
    StartWith(NearlyFull(), {0, 1, 2}, 42);
    Tavuri.Shared().PlayerName = "Ada";
    Move({8, 9}, {9, 9});
    EXPECT_EQ(Game().Board().TileCount(), 81);
    EXPECT_EQ(Game().Board().Cell(8, 9), 1) << "the first next tile took the only empty cell";
    EXPECT_EQ(Front.Sounds, (Sounds{"select", "select"}));
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, "Your final score is 42");
    EXPECT_EQ(Front.GameOvers[0].Label1,
              std::string(texts::GameOverTitleIndent) + texts::GameOverCaption);
    EXPECT_TRUE(Front.GameOvers[0].EnterFame);
    EXPECT_EQ(Tavuri.HallOfFame().Records(1031)[0].Value(), 42);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

// With a score of 0, the game over offers no hall-of-fame entry, no hall window opens, and the
// category's last record stays empty.
TEST_F(SliderTest, AFullBoardWithNoScoreIsNotEntered) {
    Tavuri.ReadHallOfFame();
    StartWith(NearlyFull(), {0, 1, 2}, 0);
    Move({8, 9}, {9, 9});
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, "Your final score is 0");
    EXPECT_FALSE(Front.GameOvers[0].EnterFame);
    EXPECT_TRUE(Front.HallWindows.empty());
    EXPECT_TRUE(Tavuri.HallOfFame().Records(1031)[9].IsEmpty());
}

// A line that empties the board does not end the game. Forty ticks later the game is still
// running, TilesLeft shows "0", and a click on the empty box is refused.
TEST_F(SliderTest, AnEmptiedBoardGoesOn) {
    StartWith({"111100000", "000000000", "000010000"}, {0, 1, 2}, 3);
    Move({5, 3}, {5, 1});
    ASSERT_EQ(Game().Board().TileCount(), 0);
    Tick(40);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Slider);
    EXPECT_TRUE(Front.GameOvers.empty());
    EXPECT_FALSE(Tavuri.Play().GameFinished);
    EXPECT_EQ(Front.Fields.TilesLeft, "0");
    ClickCell(3, 3);
    EXPECT_EQ(Front.Sounds.back(), "noway");
}

// Back restores the board, the next tiles and the score, drops a pick on a cell that is now empty,
// and disables itself. It keeps one level only, so a second Back changes nothing.
TEST_F(SliderTest, BackTakesOneMoveBackAndNoMore) {
    StartWith({"100000000", "000000000", "000000000", "000000000", "000000000", "000000000",
               "000000000", "000000000", "000000002"},
              {3, 4, 5}, 7);
    const std::string before = BoardText();
    Move({1, 1}, {2, 1});
    ASSERT_NE(BoardText(), before);
    EXPECT_TRUE(Front.Effects.Back);
    // The moved tile at 2,1 is picked before Back, so the test can see that pick dropped.
    ClickCell(2, 1); // picks the moved tile
    Tavuri.Back();
    EXPECT_EQ(BoardText(), before);
    EXPECT_EQ(Game().NextTiles(), (SliderNextTiles{3, 4, 5}));
    EXPECT_EQ(Game().Score(), 7);
    EXPECT_TRUE(Game().Selection().None()) << "the pick of a cell now empty is dropped";
    EXPECT_FALSE(Front.Effects.Back);
    // The two tiles of the position before the move.
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 2);

    Tavuri.Back();
    EXPECT_EQ(BoardText(), before) << "a second Back does nothing";
    // The cell the picked tile left is empty now: a click there moves nothing.
    Front.Clear();
    ClickCell(3, 1);
    EXPECT_EQ(Front.Sounds, Sounds{"noway"});
    EXPECT_EQ(BoardText(), before);
}

// Back takes off the five points of the line, 8 − 5 = 3, and puts the four removed tiles and the
// mover back.
TEST_F(SliderTest, BackRestoresTheScoreOfALine) {
    StartWith({"111100000", "000000000", "000010000"}, {0, 1, 2}, 3);
    Move({5, 3}, {5, 1});
    ASSERT_EQ(Game().Score(), 8);
    Tavuri.Back();
    EXPECT_EQ(Game().Score(), 3);
    EXPECT_EQ(BoardText(), SliderText(SliderRows({"111100000", "000000000", "000010000"})));
}

// A pause disables the Back effect, and resuming brings it back for the same move.
TEST_F(SliderTest, BackStaysEnabledAcrossAPause) {
    StartWith({"100000000"});
    Move({1, 1}, {2, 1});
    Tavuri.PauseClick();
    EXPECT_FALSE(Front.Effects.Back);
    Tavuri.PauseClick();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Slider);
    EXPECT_TRUE(Front.Effects.Back);
}

// A refused move leaves the undo of the earlier successful move in place.
TEST_F(SliderTest, AFailedMoveKeepsTheEarlierBack) {
    const std::vector<std::string> rows = {"100000000", "000000000", "000020000", "000212000",
                                           "000020000"};
    StartWith(rows, {3, 4, 5});
    Move({1, 1}, {2, 1});
    ASSERT_TRUE(Game().BackAvailable());
    // The walled-in tile is refused wherever it is sent.
    ClickCell(5, 4);
    // Column 1 is searched upwards for an empty cell because arrivals may have filled some of it.
    // The walled-in tile at 5,4 cannot reach any of them.
    for (int y = 9; y >= 1; --y)
        if (Game().Board().Cell(1, y) == 0) {
            ClickCell(1, y);
            break;
        }
    EXPECT_EQ(Front.Sounds.back(), "noway");
    EXPECT_TRUE(Front.Effects.Back);
    Tavuri.Back();
    EXPECT_EQ(BoardText(), SliderText(SliderRows(rows))) << "Back still undoes the last move";
}

// With AnimateSlider on, each cell the tile passes costs one full redraw. With AnimateNext off,
// each arrival costs one. The end of the click adds one more.
TEST_F(SliderTest, TheSlideIsShownCellByCell) {
    Tavuri.Settings().AnimateSlider = true;
    StartWith({"100000000", "000000000", "000000000", "000000000", "000000000", "000000000",
               "000000000", "000000000", "000000002"},
              {3, 4, 5});
    ClickCell(1, 1);
    Front.Clear();
    ClickCell(5, 1);
    // Four cells passed, three arrivals, the repaint at the end of the click.
    EXPECT_EQ(Front.FullRedraws, 4 + 3 + 1);
    Tavuri.Settings().AnimateNext = true;
    // This click picks the tile that has just moved to 5,1.
    ClickCell(5, 1);
    Front.Clear();
    // An arrival may have taken 4,1, in which case 6,1 is used. The assertion stops the test if
    // that cell is taken too.
    const SliderCell target = Game().Board().Cell(4, 1) == 0 ? SliderCell{4, 1} : SliderCell{6, 1};
    ASSERT_EQ(Game().Board().Cell(target), 0);
    ClickCell(target.X, target.Y);
    // One cell passed, each arrival ten times, the repaint at the end of the click.
    EXPECT_EQ(Front.FullRedraws, 1 + 3 * 10 + 1);
}

// The hover cell always follows the pointer. A repaint happens only with HighlightSlider on, and
// only when the hover cell changes, including the move out of the grid.
TEST_F(SliderTest, HoverFollowsThePointerAndTheHandShowsOverTiles) {
    StartWith({"100000000"});
    // Pixel (56, 23) falls in cell 2,1.
    Tavuri.SliderMove(16 + 40, 13 + 10);
    EXPECT_EQ(Game().HoverCell(), (SliderCell{2, 1}));
    EXPECT_EQ(Front.FullRedraws, 0) << "no repaint without Highlight Slider";
    Tavuri.Settings().HighlightSlider = true;
    Tavuri.SliderMove(20, 20);
    EXPECT_EQ(Game().HoverCell(), (SliderCell{1, 1}));
    EXPECT_EQ(Front.FullRedraws, 1);
    Tavuri.SliderMove(5, 5);
    EXPECT_TRUE(Game().HoverCell().None());
    EXPECT_EQ(Front.FullRedraws, 2);
    Tavuri.SliderMove(5, 6);
    EXPECT_EQ(Front.FullRedraws, 2) << "already outside";

    // With no tile picked, the hand shows over tiles only, never over empty cells or the margin.
    EXPECT_TRUE(Game().HandCursorAt(20, 20));
    EXPECT_FALSE(Game().HandCursorAt(60, 20));
    EXPECT_FALSE(Game().HandCursorAt(5, 5));
    ClickCell(1, 1);
    // Once a tile is picked, the hand shows over empty cells as well.
    EXPECT_TRUE(Game().HandCursorAt(60, 20)) << "any cell while a tile is picked";
}

// While paused, clicks on the box neither pick nor sound.
TEST_F(SliderTest, TheBoxIgnoresClicksInOtherModes) {
    StartWith({"100000000"});
    Tavuri.PauseClick();
    ClickCell(1, 1);
    EXPECT_TRUE(Game().Selection().None());
    EXPECT_TRUE(Front.Sounds.empty());
}

} // namespace
} // namespace tavuri
