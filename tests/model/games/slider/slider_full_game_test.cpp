// A whole game of Slider played headless through clicks on the box, by a player who takes a
// line whenever one is in reach and otherwise builds the longest run, to the hall of fame.
#include <gtest/gtest.h>

#include "games/slider/slider.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

// A candidate move. A Value of −1 means none has been found yet; every real move scores at least
// 1, because a run counts the tile itself.
struct Choice {
    SliderCell From, To;
    int Value = -1;
};

// The longest run of the tile's colour through a cell along the four lines.
int RunThrough(const SliderBoard& b, SliderCell at) {
    // Neighbours must equal this value exactly, so a joker is matched only by another joker in
    // this count.
    const std::uint8_t colour = b.Cell(at);
    int best = 0;
    // The four directions are row, column and both diagonals. Each is walked both ways from the
    // cell, with the cell itself counted once in n.
    for (const auto& [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        int n = 1;
        for (int s : {-1, 1})
            for (int k = 1; b.Cell(at.X + s * k * dx, at.Y + s * k * dy) == colour; ++k)
                ++n;
        // Only the longest of the four lines is kept; they are not summed.
        best = std::max(best, n);
    }
    return best;
}

// Tries every tile against every empty cell, on a copy of the board. A move that clears lines is
// valued 100 plus the tiles cleared, so it always beats a run, which cannot exceed 9. Otherwise
// the move is valued by the run through its target. Because the comparison is strict, ties keep
// the first move in scan order.
Choice Choose(const SliderBoard& board) {
    Choice best;
    for (int fx = 1; fx <= 9; ++fx)
        for (int fy = 1; fy <= 9; ++fy) {
            // Only occupied cells can be sources.
            if (board.Cell(fx, fy) == 0) continue;
            for (int tx = 1; tx <= 9; ++tx)
                for (int ty = 1; ty <= 9; ++ty) {
                    // Only empty cells can be targets.
                    if (board.Cell(tx, ty) != 0) continue;
                    // A fresh copy per trial keeps the path search and the trial move off the
                    // game's board.
                    SliderBoard trial = board;
                    const std::uint8_t v = trial.Cell(fx, fy);
                    if (!FindSliderPath(trial, {fx, fy}, {tx, ty}, v)) continue;
                    trial.Set(fx, fy, 0);
                    trial.Set(tx, ty, v);
                    // The run is measured before RemoveLines, because removal would clear the very
                    // run being measured.
                    const int run = RunThrough(trial, {tx, ty});
                    const int removed = RemoveLines(trial);
                    // For example, a move that completes six scores 106; one that leaves a run of
                    // four scores 4.
                    const int value = removed > 0 ? 100 + removed : run;
                    if (value > best.Value) best = {{fx, fy}, {tx, ty}, value};
                }
        }
    return best;
}

class SliderFullGame : public test::ControllerTest {
protected:
    // Releases the left button at the centre of a cell: 16 for the margin, 32 per cell before it,
    // and 16 more to the middle.
    void ClickCell(SliderCell c) {
        Tavuri.SliderUp(MouseButton::Left, 16 + 32 * (c.X - 1) + 16, 13 + 32 * (c.Y - 1) + 16);
    }
};

// The fixed date and name end up in the hall record checked at the end.
TEST_F(SliderFullGame, EasyGameFromStartToHallOfFame) {
    Tavuri.ReadHallOfFame();
    Tavuri.Shared().PlayerName = "Ada";
    Clock.Date = {2026, 12, 24};
    Clock.TimeOfDay = 31'415'926;
    // Starts the game object directly with the easy sender; category 1030 marks the easy game.
    Tavuri.GameFor(GameMode::Slider).Start(Sender::SliderEasy);
    auto& slider = dynamic_cast<Slider&>(Tavuri.GameFor(GameMode::Slider));
    ASSERT_EQ(Tavuri.Shared().ScoreCategory, 1030);

    int moves = 0, lineMoves = 0;
    std::int32_t score = 0;
    // The loop ends when a full board sends the controller out of Slider mode. After 500 moves,
    // the mode assertion below fails instead.
    while (Tavuri.Mode() == GameMode::Slider && moves < 500) {
        const Choice c = Choose(slider.Board());
        // Choose returns Value −1 only when no tile can reach any empty cell.
        ASSERT_GE(c.Value, 0) << "a board that is not full always has a move";
        const int before = slider.Board().TileCount();
        ClickCell(c.From);
        Front.Sounds.clear();
        ClickCell(c.To);
        ++moves;
        ASSERT_FALSE(Front.Sounds.empty());
        // The final arrival that fills the board ends the game at once, so the counts below no
        // longer apply.
        if (Tavuri.Mode() != GameMode::Slider) break; // the board filled up
        // The score gain equals the tiles removed, one point each, as a line of five adds five.
        const int removed = slider.Score() - score;
        // Arrivals are the change in tile count with removals added back. For example, 20 before,
        // no line and 23 after gives 3. A line of five made by the move, leaving 15, gives 15 − 20
        // + 5 = 0.
        const int arrived = slider.Board().TileCount() - before + removed;
        // A first sound of "done" means the move itself made a line. "select" means it made none,
        // so three tiles arrived, and any later sound marks a line made by an arrival.
        if (Front.Sounds[0] == "done") {
            EXPECT_EQ(arrived, 0) << "a line made by the move brings no tile";
            EXPECT_GE(removed, 5);
            ++lineMoves;
        } else {
            EXPECT_EQ(Front.Sounds[0], "select");
            EXPECT_EQ(arrived, 3);
            EXPECT_EQ(removed > 0, Front.Sounds.size() > 1) << "an arrival's line sounds";
        }
        // The controller's tile count must follow the Slider board after every move.
        EXPECT_EQ(Tavuri.TheBoard().TilesLeft, slider.Board().TileCount());
        score = slider.Score();
        Tick();
    }
    // The moves count is streamed so that a run that never ends says how far it got.
    ASSERT_EQ(Tavuri.Mode(), GameMode::Welcome) << "after " << moves << " moves";
    // The game ends only with every one of the 81 cells filled.
    EXPECT_EQ(slider.Board().TileCount(), 81);
    EXPECT_GT(lineMoves, 0);
    const std::int32_t finalScore = slider.Score();
    ASSERT_GT(finalScore, 0);
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, "Your final score is " + std::to_string(finalScore));
    EXPECT_TRUE(Front.GameOvers[0].EnterFame);
    ASSERT_EQ(Front.HallWindows.size(), 1u);
    EXPECT_EQ(Front.HallWindows[0], (std::pair<std::int32_t, bool>{1030, true}));
    const HallRecord& first = Tavuri.HallOfFame().Records(1030)[0];
    EXPECT_EQ(first.Value(), finalScore);
    // The name is padded to eight characters in the record.
    EXPECT_EQ(first.Name(), "Ada     ");
    EXPECT_EQ(first.Date(), "24/12/26");
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), 1);
}

} // namespace
} // namespace tavuri
