// tavuri-tool play slider: its first block from the seed, the effects and blocks of moves,
// refusals, and a whole game played through the tool to its end.
#include <gtest/gtest.h>

#include <sstream>

#include "board/random.h"
#include "games/slider/slider_board.h"
#include "support/tool_run.h"

namespace tavuri {
namespace {

// Prepends the game words so each test passes only its options and commands; every call starts a
// fresh tool run, so a test that needs a later position must pass the whole command list again.
test::ToolOutput Play(std::vector<std::string> args) {
    args.insert(args.begin(), {"play", "slider"});
    return test::RunTool(args);
}

// A state block and the effect lines before it.
struct Block {
    // Effects holds the effect lines printed before the block's first row. Board is filled from
    // the nine grid rows. Next, Score, Selected and Back keep the text after their keyword. Text
    // keeps every non-effect line so that whole blocks can be compared.
    std::vector<std::string> Effects;
    SliderBoard Board;
    std::string Next, Score, Selected, Back;
    std::vector<std::string> Text;
};

// Starts with one block for the starting position and opens another at each "> " echo line, so a
// run of k commands gives k+1 blocks. For example, the nine commands of the move test give ten
// blocks.
std::vector<Block> Blocks(const std::string& out) {
    std::vector<Block> blocks(1);
    std::istringstream in(out);
    int row = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("> ")) {
            blocks.emplace_back();
            row = 0;
            continue;
        }
        Block& b = blocks.back();
        // Effect words are recognised only while the block has no rows yet (row == 0), so effects
        // must come before the grid; the same words later in a block would be read as block text.
        if (row == 0 &&
            (line.starts_with("sound ") || line.starts_with("over ") || line == "refused")) {
            b.Effects.push_back(line);
            continue;
        }
        b.Text.push_back(line);
        // The first nine block lines are the grid rows, row index 0 being y=1, and character x-1
        // giving column x; the digit is the cell value, with '0' for an empty cell.
        if (row < 9) {
            EXPECT_EQ(line.size(), 9u) << line;
            // The bound on line.size() keeps a short row from reading past its end; the EXPECT
            // above still flags that row.
            for (int x = 1; x <= 9 && x <= static_cast<int>(line.size()); ++x)
                b.Board.Set(x, row + 1, static_cast<std::uint8_t>(line[x - 1] - '0'));
        } else if (line.starts_with("next ")) {
            b.Next = line.substr(5);
        } else if (line.starts_with("score ")) {
            b.Score = line.substr(6);
        } else if (line.starts_with("selected ")) {
            b.Selected = line.substr(9);
        } else if (line.starts_with("back ")) {
            b.Back = line.substr(5);
        } else {
            // A block has nine rows and the four keyword lines, thirteen in all; any other line
            // fails the test.
            ADD_FAILURE() << "unexpected line " << line;
        }
        ++row;
    }
    return blocks;
}

// Formats a cell as the tool's click argument, e.g. Cell(3, 7) gives "3,7".
std::string Cell(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

// A click without a comma, a click with non-numeric coordinates and a level option each end with
// status 1 and nothing on stdout.
TEST(ToolPlaySlider, UsageErrors) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"click", "3"}, {"click", "a,b"}, {"--level", "easy"}}) {
        const test::ToolOutput r = Play(args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_EQ(r.out, "");
    }
}

// The starting position drawn from the seed as the starter draws it: five cells, each redrawn
// until empty, each with its value; then the three next tiles.
TEST(ToolPlaySlider, TheFirstBlockIsDrawnFromTheSeed) {
    for (const bool hard : {false, true}) {
        RandomGenerator random;
        // Setting RandSeed to 2026 stands for --seed 2026. The draws must follow the tool's order
        // exactly: x then y for each try, then the value, then the three next tiles.
        random.RandSeed = 2026;
        // Board values are Random(kinds)+1, so 1..7 on the easy level and 1..6 on the hard one.
        // The next tiles below are printed as drawn, without the +1.
        const int kinds = hard ? 6 : 7;
        SliderBoard expected;
        for (int i = 0; i < 5; ++i) {
            int x = 0, y = 0;
            do {
                x = random.Random(9) + 1;
                y = random.Random(9) + 1;
            } while (expected.Cell(x, y) != 0);
            expected.Set(x, y, static_cast<std::uint8_t>(random.Random(kinds) + 1));
        }
        std::string next;
        for (int k = 0; k < 3; ++k)
            next += (k ? " " : "") + std::to_string(random.Random(kinds));

        std::vector<std::string> args = {"--seed", "2026"};
        if (hard) args.push_back("--hard");
        const test::ToolOutput r = Play(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Block> blocks = Blocks(r.out);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(blocks[0].Board, expected);
        EXPECT_EQ(blocks[0].Next, next);
        EXPECT_EQ(blocks[0].Score, "0");
        EXPECT_EQ(blocks[0].Selected, "0,0");
        EXPECT_EQ(blocks[0].Back, "no");
        EXPECT_EQ(blocks[0].Text.size(), 13u);
    }
}

TEST(ToolPlaySlider, MovesPrintTheirSoundsAndBackUndoesOnce) {
    // The starting block of a run with no commands is the reference position for the checks below.
    const Block first = Blocks(Play({"--seed", "11"}).out)[0];
    // A tile with an empty cell to its right or left.
    SliderCell tile, target;
    // Scans x outer, y inner. For each tile it tries the cell to the right before the one to the
    // left, and tile.None() ends every loop once a tile is found.
    for (int x = 1; x <= 9 && tile.None(); ++x)
        for (int y = 1; y <= 9 && tile.None(); ++y)
            if (first.Board.Cell(x, y) != 0)
                for (const int tx : {x + 1, x - 1})
                    if (tile.None() && tx >= 1 && tx <= 9 && first.Board.Cell(tx, y) == 0) {
                        tile = {x, y};
                        target = {tx, y};
                    }
    ASSERT_FALSE(tile.None());
    // Command list: back with nothing to undo, click in the margin (x=0), select the tile, move it
    // to the target, hint, restart, back, back again, and a click below the board (y=10). The
    // result is blocks b[1]..b[9] after b[0].
    const test::ToolOutput r =
        Play({"--seed", "11", "back", "click", "0,5", "click", Cell(tile.X, tile.Y), "click",
              Cell(target.X, target.Y), "hint", "restart", "back", "back", "click", "5,10"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Block> b = Blocks(r.out);
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(b[1].Effects, std::vector<std::string>{"refused"}) << "nothing to take back";
    EXPECT_TRUE(b[2].Effects.empty()) << "a click in the margin";
    EXPECT_EQ(b[2].Text, first.Text);
    EXPECT_EQ(b[3].Effects, std::vector<std::string>{"sound select"});
    EXPECT_EQ(b[3].Selected, Cell(tile.X, tile.Y));
    ASSERT_FALSE(b[4].Effects.empty());
    EXPECT_EQ(b[4].Effects[0], "sound select");
    // The moved tile's value now sits on the target cell.
    EXPECT_EQ(b[4].Board.Cell(target), first.Board.Cell(tile));
    EXPECT_EQ(b[4].Selected, "0,0");
    EXPECT_EQ(b[4].Back, "yes");
    EXPECT_NE(b[4].Next, first.Next) << "three tiles came and three more were drawn";
    EXPECT_EQ(b[5].Effects, std::vector<std::string>{"refused"}) << "no hint in Slider";
    EXPECT_EQ(b[6].Effects, std::vector<std::string>{"refused"}) << "no restart in Slider";
    // A successful back prints no effect line.
    EXPECT_TRUE(b[7].Effects.empty());
    EXPECT_EQ(b[7].Text, first.Text) << "Back gives the position before the move";
    EXPECT_EQ(b[8].Effects, std::vector<std::string>{"refused"}) << "one level only";
    // A click at y=10 leaves the block exactly as the start.
    EXPECT_EQ(b[9].Text, first.Text);
}

// Picks a move by the board alone: the first tile, in reading order, with an empty cell it
// can reach, and the reachable empty cell farthest down the board.
std::pair<SliderCell, SliderCell> AMove(const SliderBoard& board) {
    // Tiles are scanned in reading order (y outer). Targets are scanned from (9,9) backwards, so
    // the first target accepted is in the lowest reachable row, and rightmost within that row.
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 9; ++x) {
            if (board.Cell(x, y) == 0) continue;
            for (int ty = 9; ty >= 1; --ty)
                for (int tx = 9; tx >= 1; --tx) {
                    // FindSliderPath gets a fresh copy of the board for each try, so the board
                    // passed in is left as it was.
                    SliderBoard trial = board;
                    if (trial.Cell(tx, ty) == 0 &&
                        FindSliderPath(trial, {x, y}, {tx, ty}, trial.Cell(x, y)))
                        return {{x, y}, {tx, ty}};
                }
        }
    // Returned when no tile can reach any empty cell; the caller checks from.None() on this
    // result.
    return {};
}

TEST(ToolPlaySlider, AWholeGameEndsWithTheScore) {
    std::vector<std::string> args = {"--seed", "99", "--hard"};
    std::string over;
    // Each round replays all moves so far from seed 99 on the hard level and reads only the last
    // block. The game has at most 200 moves before the loop gives up.
    for (int moves = 0; moves < 200 && over.empty(); ++moves) {
        const test::ToolOutput r = Play(args);
        ASSERT_EQ(r.status, 0);
        const std::vector<Block> blocks = Blocks(r.out);
        const Block& last = blocks.back();
        for (const std::string& e : last.Effects)
            if (e.starts_with("over ")) over = e;
        if (!over.empty()) {
            // The game ends only with all 81 cells filled, and the over line carries the same
            // score as the score line.
            EXPECT_EQ(last.Board.TileCount(), 81);
            EXPECT_EQ(over, "over " + last.Score);
            break;
        }
        const auto [from, to] = AMove(last.Board);
        ASSERT_FALSE(from.None()) << "a board that is not full has a move";
        args.insert(args.end(), {"click", Cell(from.X, from.Y), "click", Cell(to.X, to.Y)});
    }
    ASSERT_FALSE(over.empty());
    // Any click after the end must be refused.
    args.insert(args.end(), {"click", "1,1"});
    const std::vector<Block> blocks = Blocks(Play(args).out);
    EXPECT_EQ(blocks.back().Effects, std::vector<std::string>{"refused"}) << "after the end";
}

} // namespace
} // namespace tavuri
