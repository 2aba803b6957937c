// Hashira on the controller: landings and their points, chains, the blink and the drop, the
// arrow keys, the edges of the well, the start level and the end of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/hashira/hashira.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

using test::ControllerTest;

// Picture numbers for the cases' tiles. ColumnUpTo alternates E and F by row so that a filler
// column never holds three equal tiles in a line.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;

// A cell of the well: Column and Row count 32-pixel cells, so a tile's x is 32 × Column and its
// resting y is 32 × Row, with row 11 on the floor.
struct Cell {
    int Column, Row, Picture;
};

// Each test begins with Hashira started, chain animation on and background animation off.
// StartPreparesTheGame shows that the well is then empty and in PhaseNewPiece, so the first Step
// deals a piece.
class HashiraTest : public ControllerTest {
protected:
    HashiraTest() {
        Tavuri.Settings().AnimateChain = true;
        Tavuri.Settings().AnimateBackgroundHashira = false;
        Tavuri.ReadHallOfFame();
        Game().Start(Sender::Hashira);
    }

    Hashira& Game() { return *Tavuri.GameAs<Hashira>(GameMode::Hashira); }
    HashiraWell& Well() { return Game().Well(); }
    // Hashira keeps its score in the play clock's ElapsedSeconds, which is why every points check
    // reads it from there.
    std::int32_t Score() const { return Tavuri.Play().Clock.ElapsedSeconds; }

    // Resting tiles, appended in the order given.
    void Rest(std::initializer_list<Cell> cells) {
        // Record numbers follow the order of the calls. HashiraEdges relies on this when it
        // expects the resting tile at index i to stay record 1 + i.
        for (const Cell& c : cells)
            Well().Append({32 * c.Column, 32.0 * c.Row, TileNormal, c.Picture});
    }
    // A piece just above the well in a column, pictures top to bottom, about to fall.
    void PutPiece(int column, std::array<int, 3> pictures) {
        // For k = 0, 1, 2 the tiles go to y = -96, -64 and -32, so the bottom tile sits one cell
        // above row 0. Setting PhaseFalling makes the next step move this piece instead of dealing
        // another.
        for (int k = 0; k < 3; ++k)
            Well().Append({32 * column, -32.0 * (3 - k), TileNormal, pictures[k]});
        Well().HashiraPhase = PhaseFalling;
    }
    // One call of the game timer is one step of the well.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            Tavuri.Timer1timer();
    }
    // Lets the piece fall fast until it has landed.
    void Land() {
        // Holding Down makes each step move the piece 8 pixels instead of the normal 0.4 at level
        // 1. A bottom tile starting at -32 therefore reaches the floor at 352 in 48 steps, well
        // within the 200-step cap.
        Tavuri.FormKeyDown(Key::Down, false);
        for (int i = 0; i < 200 && Well().HashiraPhase == PhaseFalling; ++i)
            Step();
        // Releasing the key afterwards keeps later steps at the normal speed. The assertion fails
        // the test if the piece is still falling after 200 steps.
        Tavuri.FormKeyUp();
        ASSERT_NE(Well().HashiraPhase, PhaseFalling);
    }
    // Steps until the phase is `phase`; false when it never comes.
    bool StepUntil(std::int32_t phase, int limit = 400) {
        // The phase is checked before each step, so this returns true at once, without stepping,
        // when the phase already holds.
        for (int i = 0; i < limit; ++i) {
            if (Well().HashiraPhase == phase) return true;
            Step();
        }
        return Well().HashiraPhase == phase;
    }
    // Gathers the column and row of every record in the TileMatched state, in record order.
    // Records run from 1 to HashiraTileCount, and the x and y values are divided by 32.
    std::vector<std::array<int, 2>> Matched() {
        std::vector<std::array<int, 2>> cells;
        for (int n = 1; n <= Well().HashiraTileCount; ++n)
            if (Well().Record(n).State == TileMatched)
                cells.push_back(
                    {Well().Record(n).X / 32, static_cast<int>(Well().Record(n).Y) / 32});
        return cells;
    }
    // The last record is the bottom tile of the newest piece. PutPiece and a freshly dealt piece
    // both append it last.
    const HashiraTile& Bottom() { return Well().Record(Well().HashiraTileCount); }
};

// --- Lookups

TEST(HashiraWellTest, CellTopIsTheFloorOfEveryRow) {
    // CellTop rounds down to a multiple of 32, also below zero. For example, -0.4 gives -32 and
    // -95.6 gives -96, while -32 stays -32.
    const std::pair<double, std::int32_t> cases[] = {
        {0, 0},     {31.9, 0},    {32, 32},   {352.4, 352}, {-0.4, -32},
        {-32, -32}, {-32.4, -64}, {-64, -64}, {-96, -96},   {-95.6, -96}};
    for (const auto& [y, top] : cases)
        EXPECT_EQ(CellTop(y), top) << "y " << y;
}

// TileAt compares positions exactly. A tile at 70.4 is found only at 70.4 and not at 70, and a
// miss returns 0.
TEST(HashiraWellTest, TileAtFindsExactPositionsOnly) {
    HashiraWell w;
    ASSERT_TRUE(w.Append({32, 64, TileNormal, 3}));
    ASSERT_TRUE(w.Append({32, 70.4, TileNormal, 4}));
    EXPECT_EQ(w.TileAt(32, 64), 1);
    EXPECT_EQ(w.TileAt(32, 70.4), 2);
    EXPECT_EQ(w.TileAt(32, 70), 0) << "a falling tile is found only at its exact row";
    EXPECT_EQ(w.TileAt(0, 64), 0);
    // Record 0 is no tile; reading it gives Picture -1.
    EXPECT_EQ(w.Record(w.TileAt(0, 0)).Picture, -1) << "no tile is record 0";
    // Removing record 1 moves the later record down a place: the tile at 70.4 becomes record 1,
    // and the vacated record 2 reads State 0.
    w.RemoveRecord(1);
    EXPECT_EQ(w.HashiraTileCount, 1);
    EXPECT_EQ(w.TileAt(32, 70.4), 1);
    EXPECT_EQ(w.Record(2).State, 0);
}

// The store holds 80 records. The 81st Append returns false and leaves the count at 80.
TEST(HashiraWellTest, TheStoreNeverWritesPastRecord80) {
    HashiraWell w;
    for (int n = 1; n <= 80; ++n)
        ASSERT_TRUE(w.Append({0, 0, TileNormal, 0}));
    EXPECT_FALSE(w.Append({0, 0, TileNormal, 0}));
    EXPECT_EQ(w.HashiraTileCount, 80);
}

// MatchPoints for a count of matched tiles: 3 tiles give 500 and 10 give 10000, and 100 still
// gives 10000.
TEST(HashiraWellTest, PointsTable) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0},    {3, 500},  {4, 700},    {5, 1000},    {6, 1500}, {7, 2500},
        {8, 4000}, {9, 6000}, {10, 10000}, {100, 10000}, {101, 101}};
    for (const auto& [count, points] : cases)
        EXPECT_EQ(MatchPoints(count), points) << count << " tiles";
}

// --- Landings

struct LandingCase {
    const char* Name;
    std::vector<Cell> Resting;
    int Column;
    std::array<int, 3> Piece; // top to bottom
    std::int32_t Points;
    // Matched lists resting tiles before the piece's tiles, because they were appended first.
    std::vector<std::array<int, 2>> Matched; // column, row, in record order
};

// With this overload gtest prints a failing parameter by its name instead of its bytes.
void PrintTo(const LandingCase& c, std::ostream* os) {
    *os << c.Name;
}

class HashiraLanding : public HashiraTest, public ::testing::WithParamInterface<LandingCase> {};

// A single landing makes a single check, so ChainCount is 1. The points go both to ChainPoints and
// to the score.
TEST_P(HashiraLanding, MatchesAndPoints) {
    const LandingCase& c = GetParam();
    for (const Cell& cell : c.Resting)
        Rest({cell});
    // Keeps the count before the piece so that the final loop checks only the piece's three
    // records.
    const std::int32_t restingCount = Well().HashiraTileCount;
    PutPiece(c.Column, c.Piece);
    // Cleared so that only the landing's sounds are compared: "select" when the piece lands, and
    // "done" as well when something matches.
    Front.Sounds.clear();
    Land();

    EXPECT_EQ(Well().ChainCount, 1);
    EXPECT_EQ(Well().ChainPoints, c.Points);
    EXPECT_EQ(Score(), c.Points);
    EXPECT_EQ(Well().TilesRemoved, static_cast<std::int32_t>(c.Matched.size()));
    std::vector<std::array<int, 2>> expected = c.Matched;
    EXPECT_EQ(Matched(), expected);
    // A match leads into the blink; a landing with no match goes straight to dealing the next
    // piece.
    EXPECT_EQ(Well().HashiraPhase, c.Points > 0 ? PhaseBlinking : PhaseNewPiece);
    std::vector<std::string> sounds = {"select"};
    if (c.Points > 0) sounds.push_back("done");
    EXPECT_EQ(Front.Sounds, sounds);
    // The piece rests on whole cells.
    for (int n = restingCount + 1; n <= Well().HashiraTileCount; ++n)
        EXPECT_EQ(static_cast<int>(Well().Record(n).Y) % 32, 0);
}

// For example, in RowOfFour the piece lands in column 2 on rows 9 to 11. Its bottom A joins the A
// tiles at columns 0, 1 and 3 of row 11, giving four tiles and 700 points. In TwoLinesInOneCheck
// the bottom A completes row 11 and the top B completes row 9, so six tiles give 1500.
INSTANTIATE_TEST_SUITE_P(
    Cases, HashiraLanding,
    ::testing::Values(
        LandingCase{"PieceOfThreeOnTheFloor", {}, 2, {A, A, A}, 500, {{2, 9}, {2, 10}, {2, 11}}},
        LandingCase{"PieceOfThreeOnAStack",
                    {{4, 11, B}, {4, 10, C}},
                    4,
                    {D, D, D},
                    500,
                    {{4, 7}, {4, 8}, {4, 9}}},
        LandingCase{"NothingMatches", {{1, 11, A}}, 2, {B, C, D}, 0, {}},
        LandingCase{"RowOfThree",
                    {{0, 11, A}, {1, 11, A}, {1, 10, A}},
                    2,
                    {B, C, A},
                    500,
                    {{0, 11}, {1, 11}, {2, 11}}},
        LandingCase{"RowOfFour",
                    {{0, 11, A}, {1, 11, A}, {3, 11, A}},
                    2,
                    {B, C, A},
                    700,
                    {{0, 11}, {1, 11}, {3, 11}, {2, 11}}},
        LandingCase{"RowOfFive",
                    {{0, 11, A}, {1, 11, A}, {3, 11, A}, {4, 11, A}},
                    2,
                    {B, C, A},
                    1000,
                    {{0, 11}, {1, 11}, {3, 11}, {4, 11}, {2, 11}}},
        LandingCase{"DiagonalDownRight",
                    {{0, 9, E}, {0, 10, B}, {0, 11, C}, {1, 10, E}, {1, 11, D}},
                    2,
                    {A, B, E},
                    500,
                    {{0, 9}, {1, 10}, {2, 11}}},
        LandingCase{"DiagonalDownLeft",
                    {{4, 9, E}, {4, 10, B}, {4, 11, C}, {3, 10, E}, {3, 11, D}},
                    2,
                    {A, B, E},
                    500,
                    {{4, 9}, {3, 10}, {2, 11}}},
        LandingCase{"TwoLinesInOneCheck",
                    {{0, 11, A},
                     {1, 11, A},
                     {3, 11, E},
                     {3, 10, D},
                     {3, 9, B},
                     {4, 11, D},
                     {4, 10, E},
                     {4, 9, B}},
                    2,
                    {B, C, A},
                    1500,
                    {{0, 11}, {1, 11}, {3, 9}, {4, 9}, {2, 9}, {2, 11}}}),
    [](const ::testing::TestParamInfo<LandingCase>& info) { return info.param.Name; });

// --- Chains

TEST_F(HashiraTest, ChainMultipliesByTheNumberOfTheCheck) {
    // The piece lands in column 2 as C, B, A on rows 9 to 11. The A tiles of row 11 go first. The
    // drop then lines up B at columns 1 to 3, and after that C at columns 0 to 2, leaving only
    // column 3's D.
    Rest({{0, 11, A}, {0, 10, C}, {1, 11, A}, {1, 10, B}, {1, 9, C}, {3, 11, B}, {3, 10, D}});
    PutPiece(2, {C, B, A});
    Land();
    // Each check matches three tiles (500) and multiplies by its number in the chain.
    const std::array<std::int32_t, 3> points = {500 * 1, 500 * 2, 500 * 3};
    std::int32_t total = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        ASSERT_EQ(Well().HashiraPhase, PhaseBlinking) << "check " << k + 1;
        EXPECT_EQ(Well().ChainCount, static_cast<std::int32_t>(k + 1));
        EXPECT_EQ(Well().ChainPoints, points[k]);
        EXPECT_EQ(Matched().size(), 3u);
        total += points[k];
        EXPECT_EQ(Score(), total);
        // Blinking, removing, dropping, then the next check.
        const auto running = [&] {
            return Well().ChainCount == static_cast<std::int32_t>(k + 1) &&
                   (Well().HashiraPhase == PhaseBlinking || Well().HashiraPhase == PhaseDropping);
        };
        for (int i = 0; i < 400 && running(); ++i)
            Step();
    }
    EXPECT_EQ(Well().TilesRemoved, 9);
    EXPECT_EQ(Score(), 3000);
    // Column 3's upper tile is left, dropped to the floor, with the new piece above the well.
    ASSERT_EQ(Well().HashiraTileCount, 4);
    EXPECT_EQ(Well().Record(1).X, 96);
    EXPECT_EQ(Well().Record(1).Y, 352);
    EXPECT_EQ(Well().Record(1).Picture, D);
}

// --- The blink and the drop

struct TimingCase {
    // Whether the chain is animated, which sets both the blink length and the drop step.
    bool AnimateChain;
    int BlinkSteps; // steps the matched tiles stay after the landing
    // Pixels a dropping tile moves per step.
    double DropStep;
};

class HashiraTiming : public HashiraTest, public ::testing::WithParamInterface<TimingCase> {};

// With animation the matched tiles stay for 30 steps and then drop 4 pixels a step. Without it
// they stay for 10 steps and drop 8 pixels a step.
TEST_P(HashiraTiming, BlinkThenDrop) {
    const TimingCase& c = GetParam();
    Tavuri.Settings().AnimateChain = c.AnimateChain;
    // A tiles at (0, 11) and (1, 11) with B above the second. The piece's bottom A makes the third
    // A in row 11, and B is left to drop from y 320.
    Rest({{0, 11, A}, {1, 11, A}, {1, 10, B}});
    PutPiece(2, {D, C, A});
    Land();
    ASSERT_EQ(Well().HashiraPhase, PhaseBlinking);
    // PhaseTicks counts the steps spent in the current phase, starting from 0 at the landing.
    ASSERT_EQ(Well().PhaseTicks, 0);
    Step(c.BlinkSteps);
    EXPECT_EQ(Well().HashiraPhase, PhaseBlinking);
    EXPECT_EQ(Matched().size(), 3u) << "still blinking after " << c.BlinkSteps << " steps";
    EXPECT_EQ(Well().PhaseTicks, c.BlinkSteps);
    // This one step both removes the matched tiles and gives each dropping tile its first move, so
    // B is already at 320 + DropStep.
    Step();
    EXPECT_TRUE(Matched().empty());
    EXPECT_EQ(Well().HashiraPhase, PhaseDropping);
    // B over column 1 and the piece's C and D drop, from the step that removed the tiles on.
    int b = 0;
    // After the removal, B is the only tile left in column 1, at x 32.
    for (int n = 1; n <= Well().HashiraTileCount; ++n)
        if (Well().Record(n).X == 32) b = n;
    ASSERT_NE(b, 0);
    EXPECT_EQ(Well().Record(b).State, TileDropping);
    EXPECT_EQ(Well().Record(b).Y, 320 + c.DropStep);
    Step();
    EXPECT_EQ(Well().Record(b).Y, 320 + 2 * c.DropStep);
    while (Well().HashiraPhase == PhaseDropping)
        Step();
    // The drop ends on the floor at exactly 352, so TileAt's exact comparison finds B there.
    EXPECT_EQ(Well().TileAt(32, 352), b) << "landed on the floor, exactly";
    EXPECT_EQ(Well().Record(b).State, TileNormal);
}

INSTANTIATE_TEST_SUITE_P(Options, HashiraTiming,
                         ::testing::Values(TimingCase{true, 30, 4}, TimingCase{false, 10, 8}));

// Two tiles of one column closer than a cell: they would be drawn into each other, and one
// of them could come to rest in the other's cell.
std::string Overlap(const HashiraWell& w) {
    // Groups the record numbers into the six columns by x / 32 and sorts each column by y. It
    // reports the first neighbouring pair that is less than a cell apart, and returns an empty
    // string when there is none.
    std::array<std::vector<int>, 6> columns;
    for (int n = 1; n <= w.HashiraTileCount; ++n)
        columns[static_cast<std::size_t>(w.Record(n).X / 32)].push_back(n);
    for (std::vector<int>& column : columns) {
        std::sort(column.begin(), column.end(),
                  [&w](int a, int b) { return w.Record(a).Y < w.Record(b).Y; });
        for (std::size_t k = 1; k < column.size(); ++k) {
            const HashiraTile &a = w.Record(column[k - 1]), &b = w.Record(column[k]);
            // The 1e-9 tolerance lets fractional fall steps that add up to exactly 32 apart still
            // pass.
            if (b.Y - a.Y < 32 - 1e-9) // a falling piece's steps are not exact in binary
                return "records " + std::to_string(column[k - 1]) + " and " +
                       std::to_string(column[k]) + " at x " + std::to_string(a.X) + ", y " +
                       std::to_string(a.Y) + " and " + std::to_string(b.Y);
        }
    }
    return {};
}

// A dropping tile that ran into the cell of the tile under it is put on top of that tile
// once every tile has taken its step; a tile a whole cell or more above is left alone.
TEST_F(HashiraTest, DroppingTilesCloserThanACellAreStacked) {
    // Without chain animation the drop step is 8 pixels, which the numbers in the comments below
    // assume.
    Tavuri.Settings().AnimateChain = false;
    Well().Append({0, 340, TileDropping, A}); // 348 after the step, still dropping
    Well().Append({0, 320, TileDropping, B}); // 328: only 20 above the tile under it
    Well().Append({0, 260, TileDropping, C}); // 268: a cell and more above
    Well().Append({32, 352, TileNormal, D});
    Well().HashiraPhase = PhaseDropping;
    Step();
    EXPECT_EQ(Well().Record(1).Y, 348);
    // 328 would be 20 pixels above record 1 at 348, so record 2 is put at 348 - 32 = 316 and keeps
    // dropping.
    EXPECT_EQ(Well().Record(2).Y, 316) << "put right on top of the tile under it";
    // 268 is 48 pixels above 316, more than a cell, so record 3 keeps its own step.
    EXPECT_EQ(Well().Record(3).Y, 268);
    EXPECT_EQ(Well().Record(2).State, TileDropping);
    EXPECT_EQ(Overlap(Well()), "");
    // All three tiles settle in column 0 on rows 11, 10 and 9, and the next piece starts falling.
    // Record 4 in column 1 is never touched.
    ASSERT_TRUE(StepUntil(PhaseFalling));
    EXPECT_EQ(Well().TileAt(0, 352), 1);
    EXPECT_EQ(Well().TileAt(0, 320), 2);
    EXPECT_EQ(Well().TileAt(0, 288), 3);
}

// Many games with the keys pressed at random, the chain animation on and off: no two tiles
// ever overlap, whatever the order of the records.
class HashiraRandomGames : public HashiraTest, public ::testing::WithParamInterface<bool> {};

// A small linear congruential generator with a fixed start gives the same key presses on every
// run. next(n) takes the bits above bit 16 modulo n.
TEST_P(HashiraRandomGames, TilesNeverShareACell) {
    const Key keys[] = {Key::Left, Key::Right, Key::Up, Key::Down};
    std::uint32_t draw = 12345;
    const auto next = [&draw](std::uint32_t n) {
        draw = draw * 1103515245u + 12345u;
        return (draw >> 16) % n;
    };
    int landings = 0;
    for (int game = 0; game < 40; ++game) {
        // Each game gets its own time of day.
        Clock.TimeOfDay = 1000 + game;
        Tavuri.Settings().AnimateChain = GetParam();
        Game().Start(Sender::Hashira);
        for (int step = 0; step < 6000 && Tavuri.Mode() == GameMode::Hashira; ++step) {
            // Rolls 0 to 3 press the matching key, 4 and 5 release, and rolls 6 to 19 do nothing
            // in that step.
            const std::uint32_t roll = next(20);
            if (roll < 4)
                Tavuri.FormKeyDown(keys[roll], false);
            else if (roll < 6)
                Tavuri.FormKeyUp();
            const std::int32_t phase = Well().HashiraPhase;
            Step();
            // A landing is counted whenever a step takes the well out of PhaseFalling.
            if (phase == PhaseFalling && Well().HashiraPhase != PhaseFalling) ++landings;
            const std::string overlap = Overlap(Well());
            ASSERT_EQ(overlap, "") << "game " << game << ", step " << step;
        }
        // Releases any held key so that it does not carry into the next game.
        Tavuri.FormKeyUp();
    }
    // More than 400 landings over 40 games means more than 10 per game on average, so the overlap
    // check ran on real play.
    EXPECT_GT(landings, 40 * 10) << "the games were played";
}

INSTANTIATE_TEST_SUITE_P(AnimateChain, HashiraRandomGames, ::testing::Bool());

// --- Keys

TEST_F(HashiraTest, HeldDownArrowFallsFastUntilAnyRelease) {
    // The first step deals the piece with its bottom at -32 and already moves it by the normal
    // fall step.
    Step(); // the first piece arrives and starts to fall
    ASSERT_EQ(Well().HashiraPhase, PhaseFalling);
    // The normal step is the base speed of 1 times 0.4 at level 1.
    const double slow = 1 * 0.4; // speed "normally" at level 1
    EXPECT_DOUBLE_EQ(Bottom().Y, -32 + slow);
    Tavuri.FormKeyDown(Key::Down, false);
    Step();
    EXPECT_DOUBLE_EQ(Bottom().Y, -32 + slow + 8);
    Step();
    EXPECT_DOUBLE_EQ(Bottom().Y, -32 + slow + 16) << "the held key stays on between steps";
    // Releasing the key restores FallStep to the slow value from the next step on.
    Tavuri.FormKeyUp();
    Step();
    EXPECT_DOUBLE_EQ(Well().FallStep, slow);
    EXPECT_DOUBLE_EQ(Bottom().Y, -32 + 2 * slow + 16);
}

TEST_F(HashiraTest, EachPressThatAStepSeesMovesOrRotatesOnce) {
    // The first step deals the piece in column 2, at x 64.
    Step();
    const std::array<int, 3> before = {Well().Record(1).Picture, Well().Record(2).Picture,
                                       Well().Record(3).Picture};
    // A press is used by a single step: the first step moves the piece one column, and the
    // following step leaves it there.
    Tavuri.FormKeyDown(Key::Left, false);
    Step();
    EXPECT_EQ(Bottom().X, 32);
    Step();
    EXPECT_EQ(Bottom().X, 32) << "a press acts once";
    // A second press with the repeat flag false counts as a new press and moves the piece again,
    // from x 32 to x 0.
    Tavuri.FormKeyDown(Key::Left, false); // the keyboard's repeat, its release ignored
    Step();
    EXPECT_EQ(Bottom().X, 0);
    Tavuri.FormKeyUp();
    // Up rotates the pictures of records 1 to 3, which are top, middle and bottom.
    Tavuri.FormKeyDown(Key::Up, false);
    Step();
    // The bottom takes the middle's picture, the middle the top's, the top the bottom's.
    EXPECT_EQ(Well().Record(3).Picture, before[1]);
    EXPECT_EQ(Well().Record(2).Picture, before[0]);
    EXPECT_EQ(Well().Record(1).Picture, before[2]);
    // Right moves every record of the piece one column, back to x 32.
    Tavuri.FormKeyDown(Key::Right, false);
    Step();
    EXPECT_EQ(Bottom().X, 32);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(Well().Record(n).X, 32) << "the piece moves as one";
}

struct EdgeCase {
    const char* Name;
    std::vector<Cell> Resting;
    int Column;
    Key Press;
    int Expected;       // column after the step
    // With the default of 8 the bottom tile sits 8 pixels into row 0, overlapping row 1; with 352
    // it sits exactly on the last row.
    double BottomY = 8; // where the piece's bottom tile is before the step
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.Name;
}

class HashiraEdges : public HashiraTest, public ::testing::WithParamInterface<EdgeCase> {};

// The piece's three records are shifted so that its bottom lands at BottomY. Then a single step
// with the key pressed must move it only where its cells are free.
TEST_P(HashiraEdges, MovesOnlyIntoRoom) {
    const EdgeCase& c = GetParam();
    for (const Cell& cell : c.Resting)
        Rest({cell});
    PutPiece(c.Column, {A, B, C});
    for (int n = Well().HashiraTileCount - 2; n <= Well().HashiraTileCount; ++n)
        Well().Record(n).Y += c.BottomY + 32;
    Tavuri.FormKeyDown(c.Press, false);
    Step();
    EXPECT_EQ(Bottom().X, 32 * c.Expected);
    // Each resting tile must still be the record 1 plus its index at its own cell, which shows the
    // piece never moved onto it.
    for (const Cell& cell : c.Resting)
        EXPECT_EQ(Well().TileAt(32 * cell.Column, 32 * cell.Row), 1 + (&cell - c.Resting.data()))
            << "a resting tile was covered";
}

// Fills a column from row 11 up to row `top`, inclusive. Even rows get E and odd rows get F, so no
// vertical line of three ever matches.
std::vector<Cell> ColumnUpTo(int column, int top) {
    std::vector<Cell> cells;
    for (int row = 11; row >= top; --row)
        cells.push_back({column, row, (row % 2) == 0 ? E : F});
    return cells;
}

// A piece whose bottom is at y 8 also overlaps row 1. A stack whose top is row 1 therefore blocks
// the move, while a stack whose top is row 2 leaves room.
INSTANTIATE_TEST_SUITE_P(
    Cases, HashiraEdges,
    ::testing::Values(
        EdgeCase{"LeftFromColumn0", {}, 0, Key::Left, 0},
        EdgeCase{"RightFromColumn5", {}, 5, Key::Right, 5},
        EdgeCase{"LeftIntoRoom", ColumnUpTo(1, 2), 2, Key::Left, 1},
        EdgeCase{"LeftIntoAStackUpToTheRowBelow", ColumnUpTo(1, 1), 2, Key::Left, 2},
        EdgeCase{"RightIntoAStackUpToTheRowBelow", ColumnUpTo(3, 1), 2, Key::Right, 2},
        EdgeCase{"RightIntoRoom", ColumnUpTo(3, 2), 2, Key::Right, 3},
        // On the last row, exactly on it before it lands, the row below is
        // outside the well: the bottom tile's own row decides.
        EdgeCase{"LeftBesideATileOnTheLastRow", ColumnUpTo(1, 11), 2, Key::Left, 2, 352},
        EdgeCase{"RightBesideATileOnTheLastRow", ColumnUpTo(3, 11), 2, Key::Right, 2, 352},
        EdgeCase{"LeftOnTheLastRowIntoRoom", ColumnUpTo(3, 11), 2, Key::Left, 1, 352}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.Name; });

// A new piece still wholly above the well cannot slide into a column full to its top row.
TEST_F(HashiraTest, NewPieceCannotSlideIntoAFullColumn) {
    // Column 1 is full to row 0. The left press is made before the piece exists, and the piece
    // dealt by the step stays in column 2 at x 64.
    for (const Cell& cell : ColumnUpTo(1, 0))
        Rest({cell});
    Tavuri.FormKeyDown(Key::Left, false); // pressed before the piece arrives
    Step();
    ASSERT_EQ(Well().HashiraPhase, PhaseFalling);
    EXPECT_EQ(Bottom().X, 64);
}

// --- Start level and speed

struct LevelCase {
    std::int32_t StartLevel;
    double BaseSpeed;
    // The shown cases have 30 removed tiles for each level above the first: level 3 gives 60 and
    // level 10 gives 270.
    std::int32_t RemovedAtStart;
    // The shown factors are 0.3 + 0.1 × level: 0.4 at level 1, 0.6 at level 3 and 1.3 at level 10.
    double FallFactor;
};

class HashiraLevels : public HashiraTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(HashiraLevels, StartLevelSetsTheCountAndTheSpeed) {
    const LevelCase& c = GetParam();
    Game().StartatLevel11Click(c.StartLevel);
    Game().FallSpeed(c.BaseSpeed);
    // Reset so that the check counts only the panel updates made by this Start.
    Front.GamePanels = 0;
    // Sender::None starts again with the options that were just set.
    Game().Start(Sender::None);
    EXPECT_EQ(Well().TilesRemoved, c.RemovedAtStart);
    const ColumnsTexts texts = Game().Texts();
    EXPECT_EQ(texts.Level, c.StartLevel);
    // Removed is 0 even though TilesRemoved starts at 60, so the panel's count starts from zero at
    // the start level.
    EXPECT_EQ(texts.Removed, 0);
    EXPECT_EQ(texts.Score, 0);
    EXPECT_GE(Front.GamePanels, 1) << "the panel shows them";
    Step();
    EXPECT_DOUBLE_EQ(Well().FallStep, c.BaseSpeed * c.FallFactor);
}

INSTANTIATE_TEST_SUITE_P(Levels, HashiraLevels,
                         ::testing::Values(LevelCase{1, 1, 0, 0.4}, LevelCase{3, 1, 60, 0.6},
                                           LevelCase{3, 0.5, 60, 0.6}, LevelCase{10, 3, 270, 1.3}));

TEST_F(HashiraTest, OptionValuesOutsideTheirItemsAreRefused) {
    // Level 4 is accepted first, so that the refused values below can be seen to leave it
    // unchanged.
    Game().StartatLevel11Click(4);
    for (std::int32_t bad : {0, 11, -5, 1'000'000})
        Game().StartatLevel11Click(bad);
    EXPECT_EQ(Game().StartLevel(), 4);
    // 7 is refused and the base speed stays at 1, while 0.5 is accepted.
    Game().FallSpeed(7);
    EXPECT_EQ(Game().BaseFallSpeed(), 1);
    Game().FallSpeed(0.5);
    EXPECT_EQ(Game().BaseFallSpeed(), 0.5);
}

TEST_F(HashiraTest, ThirtyTilesRaiseTheLevelAndTheSpeed) {
    // 27 removed tiles plus the three matched here make 30, the count for level 2.
    Well().TilesRemoved = 27;
    Rest({{0, 11, A}, {1, 11, A}});
    PutPiece(2, {B, C, A});
    Land();
    EXPECT_EQ(Game().Texts().Level, 2);
    EXPECT_EQ(Game().Texts().Removed, 30);
    ASSERT_TRUE(StepUntil(PhaseFalling));
    // At level 2 the step is 1 × 0.5.
    EXPECT_DOUBLE_EQ(Well().FallStep, 0.5);
}

// --- Start and end

TEST_F(HashiraTest, StartPreparesTheGame) {
    EXPECT_EQ(Tavuri.Mode(), GameMode::Hashira);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, HashiraCategory);
    EXPECT_TRUE(Front.Effects.HashiraPanels);
    EXPECT_TRUE(Front.Effects.TimerColumns);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), "Mahjongg Hashira started.");
    EXPECT_EQ(Well().HashiraTileCount, 0);
    EXPECT_EQ(Well().HashiraPhase, PhaseNewPiece);
    const auto next = Well().NextPiece;
    // The first step turns NextPiece into records 1 to 3, top to bottom, all in column 2 at x 64.
    Step();
    ASSERT_EQ(Well().HashiraTileCount, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Well().Record(k + 1).Picture, next[static_cast<size_t>(k)]);
        EXPECT_EQ(Well().Record(k + 1).X, 64);
    }
    EXPECT_EQ(Front.BoxPaints, 1);
}

TEST_F(HashiraTest, LastLayoutIsKeptForSolitaire) {
    // A Solitaire layout number in ScoreCategory is kept in LastLayoutNumber when Hashira starts.
    Tavuri.Shared().ScoreCategory = 5;
    Game().Start(Sender::Hashira);
    EXPECT_EQ(Tavuri.Shared().LastLayoutNumber, 5);
    Tavuri.Shared().ScoreCategory = 1021;
    // With Sender::None, ScoreCategory is left as it was and LastLayoutNumber stays at 5.
    Game().Start(Sender::None);
    EXPECT_EQ(Tavuri.Shared().ScoreCategory, 1021) << "another sender keeps the category";
    EXPECT_EQ(Tavuri.Shared().LastLayoutNumber, 5);
}

TEST_F(HashiraTest, PauseStopsTheStepsAndKeepsTheGame) {
    // A Solitaire board cleared earlier must not end the game when the picture is redrawn.
    Tavuri.TheBoard().TilesLeft = 0;
    Tavuri.Play().Clock.ElapsedSeconds = 500;
    Step(3);
    const double y = Bottom().Y;
    Tavuri.PauseClick();
    Step(5);
    EXPECT_EQ(Bottom().Y, y);
    Tavuri.PauseClick();
    Step();
    EXPECT_GT(Bottom().Y, y);
    // Going to the background and back leaves the mode, the score and the GameOvers list
    // unchanged.
    Tavuri.FormDeactivate();
    Tavuri.FormActivate();
    EXPECT_EQ(Tavuri.Mode(), GameMode::Hashira);
    EXPECT_TRUE(Front.GameOvers.empty());
    EXPECT_EQ(Score(), 500);
}

struct EndCase {
    std::int32_t Score;
    bool Entered;
    // The cases' hall values are the score divided by 100, rounded down: 750 gives 7 and 123456
    // gives 1234. Scores of 0 and 99 give no entry.
    std::int32_t HallValue;
};

class HashiraEnd : public HashiraTest, public ::testing::WithParamInterface<EndCase> {};

// Column 2, where new pieces enter, is filled from row 11 up to row 0 with 12 tiles. The next step
// then ends the game instead of dealing a piece.
TEST_P(HashiraEnd, FullColumnTwoEndsTheGame) {
    const EndCase& c = GetParam();
    for (const Cell& cell : ColumnUpTo(2, 0))
        Rest({cell});
    Tavuri.Play().Clock.ElapsedSeconds = c.Score;
    // 75 removed tiles put the game at level 3, which the hall keeps as the record's Penalty.
    Well().TilesRemoved = 75; // level 3
    Step();
    const std::string status = "GAME OVER -- Final Score : " + std::to_string(c.Score);
    EXPECT_EQ(Tavuri.Status().StatusMessage(), status);
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, "Your final score is " + std::to_string(c.Score));
    EXPECT_EQ(Front.GameOvers[0].Label1, "   Game Over !");
    EXPECT_EQ(Front.GameOvers[0].EnterFame, c.Entered);
    EXPECT_EQ(Game().FinalScore(), c.Score) << "before the hall's division";
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    EXPECT_EQ(Well().HashiraTileCount, 12) << "no piece was added";
    const HallRecords records = Tavuri.HallOfFame().Records(HashiraCategory);
    if (c.Entered) {
        EXPECT_EQ(records[0].Value(), c.HallValue);
        EXPECT_EQ(records[0].Penalty(), 3) << "the level reached";
    } else {
        EXPECT_TRUE(Front.HallWindows.empty());
        EXPECT_EQ(records[0].Value(), 0);
    }
    // Further steps must not report the end a second time.
    Step(3);
    EXPECT_EQ(Front.GameOvers.size(), 1u) << "the end is handled once";
}

INSTANTIATE_TEST_SUITE_P(Scores, HashiraEnd,
                         ::testing::Values(EndCase{750, true, 7}, EndCase{123456, true, 1234},
                                           EndCase{0, false, 0}, EndCase{99, false, 0}));

// Five columns hold rows 11 to -2, 14 tiles each, and column 2 holds rows 3 to 11, making 70 + 9 =
// 79 records.
TEST_F(HashiraTest, AFullStoreEndsTheGameInsteadOfOverflowing) {
    // Tiles resting above the well in five columns; column 2 has room.
    for (int column : {0, 1, 3, 4, 5})
        for (int row = 11; row >= -2; --row)
            Rest({{column, row, (row + column) % 2 == 0 ? E : F}});
    for (int row = 11; row >= 3; --row)
        Rest({{2, row, row % 2 == 0 ? C : D}});
    ASSERT_EQ(Well().HashiraTileCount, 79);
    // A new piece needs three records, and 79 + 3 is past 80, so the step ends the game and
    // appends nothing.
    Step();
    EXPECT_EQ(Well().HashiraTileCount, 79);
    EXPECT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

} // namespace
} // namespace tavuri
