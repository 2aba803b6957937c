// The Rivers path test on drawn levels: one, two and three segments, the refused three-turn
// pair, the way around the block and its bounds, and the way back a slide follows; and the
// test against a breadth-first search on random boards.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "board/random.h"
#include "board/tile_set.h"
#include "games/rivers/river_paths.h"
#include "games/rivers/rivers.h"

namespace tavuri {
namespace {

// A level drawn as 10 lines (rows 1, 3, .., 19) of 16 characters (columns 2, 4, .., 32):
// '.' empty, '#' a tile, 'A' the start tile, 'B' the target; `E` marks the easy block
// (columns 4..30, rows 5..15) full of tiles under the drawing's own marks.
struct DrawnLevel {
    tavuri::Board Tiles;
    TilePosition A, B;
};

DrawnLevel Draw(const std::vector<std::string>& lines, bool easyBlock) {
    DrawnLevel d;
    int next = 3;
    if (easyBlock)
        for (int r = 5; r <= 15; r += 2)
            for (int c = 4; c <= 30; c += 2)
                d.Tiles.PutTile(next++, {c, r, 1});
    for (size_t y = 0; y < lines.size(); ++y)
        for (size_t x = 0; x < lines[y].size(); ++x) {
            const TilePosition p{2 + 2 * static_cast<int>(x), 1 + 2 * static_cast<int>(y), 1};
            switch (lines[y][x]) {
            case '.':
                d.Tiles.SetCell(p.Column, p.Row, 1, 0);
                break;
            case '#':
                d.Tiles.PutTile(next++, p);
                break;
            case 'A':
                d.Tiles.PutTile(1, p);
                d.A = p;
                break;
            case 'B':
                d.Tiles.PutTile(2, p);
                d.B = p;
                break;
            default: // ' ' keeps what the block put there
                break;
            }
        }
    return d;
}

struct PathCase {
    const char* Name;
    std::vector<std::string> Level;
    bool EasyBlock;
    bool Joined;
    TilePosition SlideEnd; // where B stops next to A (for a joined pair)
};

class PathCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCases, JoinsExactlyThePairsOfAtMostThreeSegments) {
    const PathCase& c = GetParam();
    const DrawnLevel d = Draw(c.Level, c.EasyBlock);
    ASSERT_TRUE(d.A.OnBoard() && d.B.OnBoard());
    const LevelGrid grid(d.Tiles, 1);
    RiverPathTest test(grid);
    RiverSteps steps;
    EXPECT_EQ(test.CanBeReached(d.A, d.B, &steps), c.Joined);
    EXPECT_FALSE(test.PathFound); // set only while the test runs
    if (!c.Joined) {
        EXPECT_EQ(steps.Count, 0);
        return;
    }
    EXPECT_EQ(test.MovingTile.Tile, 2);
    EXPECT_EQ(test.MovingTile.Column, d.B.Column);
    EXPECT_EQ(test.MovingTile.Row, d.B.Row);
    // The way back starts on the target and ends next to the start, one position a step.
    ASSERT_GT(steps.Count, 0);
    EXPECT_EQ(steps.Positions[0], d.B);
    EXPECT_EQ(steps.Positions[static_cast<size_t>(steps.Count - 1)], c.SlideEnd);
    for (int i = 1; i < steps.Count; ++i) {
        const TilePosition p = steps.Positions[static_cast<size_t>(i - 1)];
        const TilePosition q = steps.Positions[static_cast<size_t>(i)];
        EXPECT_EQ(std::abs(p.Column - q.Column) + std::abs(p.Row - q.Row), 2) << "step " << i;
        if (i > 1) {
            EXPECT_EQ(d.Tiles.Cell(p.Column, p.Row, 1), 0) << "step " << i;
        }
    }
    // The reverse test agrees.
    EXPECT_TRUE(RiverPathTest(grid).CanBeReached(d.B, d.A));
}

const std::vector<std::string> EmptyRows(10, "                ");

std::vector<std::string> With(std::vector<std::string> level, int y, const std::string& line) {
    level[static_cast<size_t>(y)] = line;
    return level;
}

INSTANTIATE_TEST_SUITE_P(
    Rivers, PathCases,
    ::testing::Values(
        PathCase{"SideBySide",
                 With(std::vector<std::string>(10, "################"), 2, "#####AB#########"),
                 false,
                 true,
                 {14, 5, 1}},
        PathCase{"EmptiesBetween",
                 With(std::vector<std::string>(10, "################"), 2, "##A.....B#######"),
                 false,
                 true,
                 {8, 5, 1}},
        PathCase{"OneTurn",
                 {"################", "################", "##A....#########", "######.#########",
                  "######B#########", "################", "################", "################",
                  "################", "################"},
                 false,
                 true,
                 {8, 5, 1}},
        PathCase{"TwoTurns",
                 {"################", "#A.#############", "##.#############", "##....B#########",
                  "################", "################", "################", "################",
                  "################", "################"},
                 false,
                 true,
                 {6, 3, 1}},
        PathCase{"ThreeTurnsRefused",
                 {"################", "#A.#############", "##.#############", "##...###########",
                  "####.###########", "####.B##########", "################", "################",
                  "################", "################"},
                 false,
                 false,
                 {}},
        // The ends of the easy block's top row, over row 3 (two turns).
        PathCase{"AroundTheTop", With(EmptyRows, 2, " A            B "), true, true, {4, 3, 1}},
        // The ends of its left column, over column 2.
        PathCase{"AroundTheLeft",
                 With(With(EmptyRows, 3, " A              "), 6, " B              "),
                 true,
                 true,
                 {2, 7, 1}},
        // Row 3 walled except above A and B: over row 1.
        PathCase{"OverRowOne",
                 With(With(EmptyRows, 1, "#.############.#"), 2, " A            B "),
                 true,
                 true,
                 {4, 3, 1}},
        // Row 17 walled except below A and B: over row 19.
        PathCase{"UnderRowNineteen",
                 With(With(EmptyRows, 8, "#.############.#"), 7, " A            B "),
                 true,
                 true,
                 {4, 17, 1}},
        // Column 32 with a wall between A and B, column 30 walled: only a column 34 would do.
        PathCase{"NotBeyondColumn32",
                 {"................", "................", "..............#A", "..............##",
                  "..............#.", "..............#B", "................", "................",
                  "................", "................"},
                 false,
                 false,
                 {}},
        // The same on column 2.
        PathCase{"NotBeyondColumn2",
                 {"................", "................", "A#..............", "##..............",
                  ".#..............", "B#..............", "................", "................",
                  "................", "................"},
                 false,
                 false,
                 {}},
        // Row 1 with a wall between A and B, row 3 walled: only a row -1 would do.
        PathCase{"NotAboveRow1",
                 {"...A#B..........", "...###..........", "................", "................",
                  "................", "................", "................", "................",
                  "................", "................"},
                 false,
                 false,
                 {}},
        PathCase{"NotBelowRow19",
                 {"................", "................", "................", "................",
                  "................", "................", "................", "................",
                  "...###..........", "...A#B.........."},
                 false,
                 false,
                 {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RiverPaths, TilesOnDifferentLevelsOrOffTheBoardNeverJoin) {
    Board b;
    b.PutTile(1, {6, 5, 1});
    b.PutTile(2, {8, 5, 2});
    b.PutTile(3, {10, 5, 1});
    EXPECT_FALSE(CanBeReached(b, 1, 2));
    EXPECT_TRUE(CanBeReached(b, 1, 3));
    b.RemoveTile(3);
    EXPECT_FALSE(CanBeReached(b, 1, 3));
    EXPECT_FALSE(CanBeReached(b, 3, 4)); // both off the board
}

// Level 1 is joined through its own empty positions, whatever lies on level 2.
TEST(RiverPaths, ALevelIsJoinedThroughItsOwnEmptyPositions) {
    Board b;
    b.PutTile(1, {6, 5, 1});
    b.PutTile(2, {10, 5, 1});
    b.PutTile(5, {8, 5, 2}); // above the gap
    b.PutTile(6, {6, 5, 2});
    EXPECT_TRUE(CanBeReached(b, 1, 2));
    // The gap filled on level 1 and the rows around walled: no way is left.
    b.PutTile(7, {8, 5, 1});
    for (int c = 2; c <= 32; c += 2)
        for (int r : {3, 7})
            b.SetCell(c, r, 1, 200);
    EXPECT_FALSE(CanBeReached(b, 1, 2));
}

// An independent oracle: a breadth-first search over (position, direction) counting straight
// segments, through empty lattice positions within columns 2..32 and rows 1..19.
bool SearchJoinable(const Board& b, TilePosition from, TilePosition to) {
    if (from.Level != to.Level) return false;
    struct State {
        int c, r, dir, segments;
    };
    constexpr int dc[4] = {2, -2, 0, 0}, dr[4] = {0, 0, 2, -2};
    std::array<std::array<std::array<int, 4>, 40>, 40> best{};
    for (auto& col : best)
        for (auto& row : col)
            row.fill(99);
    std::deque<State> queue;
    for (int d = 0; d < 4; ++d)
        queue.push_back({from.Column, from.Row, d, 1});
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        const int c = s.c + dc[s.dir], r = s.r + dr[s.dir];
        if (c < 2 || c > 32 || r < 1 || r > 19) continue;
        if (c == to.Column && r == to.Row) return true;
        if (b.Cell(c, r, from.Level) != 0) continue;
        for (int d = 0; d < 4; ++d) {
            const int segments = s.segments + (d == s.dir ? 0 : 1);
            const bool reverse = dc[d] == -dc[s.dir] && dr[d] == -dr[s.dir];
            if (reverse || segments > 3 || best[c][r][d] <= segments) continue;
            best[c][r][d] = segments;
            if (d == s.dir)
                queue.push_front({c, r, d, segments});
            else
                queue.push_back({c, r, d, segments});
        }
    }
    return false;
}

TEST(RiverPaths, AgreesWithASearchOnRandomBoardsAsTheyEmpty) {
    RandomGenerator random;
    int joined = 0, tests = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        random.RandSeed = seed;
        Board b;
        DealRivers(b, random, seed % 2 == 0);
        // Take pairs off at random, testing every pair of every group on the way.
        for (int round = 0; round < 8; ++round) {
            for (int g = 1; g < b.TilesAtStart; g += 4)
                for (int i = g; i < g + 4; ++i)
                    for (int j = i + 1; j < g + 4; ++j) {
                        const TilePosition pi = b.Place(i), pj = b.Place(j);
                        if (!pi.OnBoard() || !pj.OnBoard()) continue;
                        const bool expected = SearchJoinable(b, pi, pj);
                        ASSERT_EQ(CanBeReached(b, i, j), expected)
                            << "seed " << seed << " round " << round << " tiles " << i << ", " << j;
                        joined += expected;
                        ++tests;
                    }
            for (int k = 0; k < b.TilesAtStart / 8; ++k) {
                const int g = 4 * random.Random(b.TilesAtStart / 4) + 1;
                b.RemoveTile(g + random.Random(4));
            }
        }
    }
    EXPECT_GT(joined, 100); // the boards did open up
    EXPECT_GT(tests - joined, 100);
}

} // namespace
} // namespace tavuri
