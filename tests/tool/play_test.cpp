// tavuri-tool play: its command line, its output blocks and whole games played through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "board/tile_set.h"
#include "layouts/layout_file.h"
#include "support/layout_builder.h"
#include "support/test_paths.h"
#include "support/tool_run.h"
#include "tool/commands.h"

namespace tavuri {
namespace {

using Output = test::ToolOutput;
using test::Lines;
using test::RunTool;

// One state block of a board game, read back from its lines.
struct BoardBlock {
    // Fields start at -1 so a block without that line can be told apart; the Memory test relies on
    // Moves staying -1. Places maps a tile number to the three numbers printed after it, and Free
    // holds the numbers of the free line.
    int Tiles = -1;
    std::map<int, std::array<int, 3>> Places;
    std::vector<int> Free;
    int Moves = -1, Selected1 = -1, Selected2 = -1, Penalty = -1;
    std::vector<std::string> Text;
};

// The output cut into the first block and, per move, its effect lines and its block.
struct Transcript {
    // Start is the block before any "> " line. Each Step keeps the echoed command without its ">
    // ", the effect lines after it, and its block.
    BoardBlock Start;
    struct Step {
        std::string Move;
        std::vector<std::string> Effects;
        BoardBlock Block;
    };
    std::vector<Step> Steps;
};

// Effect lines either begin with one of the four words or are the single words hidden or refused.
bool IsEffect(const std::string& line) {
    for (const char* word : {"sound ", "hint ", "message ", "over "})
        if (line.starts_with(word)) return true;
    return line == "hidden" || line == "refused";
}

// The block pointer is retargeted at each new step's block. Effect lines are credited to the
// latest step only while its block has no text yet.
Transcript Parse(const std::string& out) {
    Transcript t;
    BoardBlock* block = &t.Start;
    for (const std::string& line : Lines(out)) {
        if (line.starts_with("> ")) {
            t.Steps.push_back({line.substr(2), {}, {}});
            block = &t.Steps.back().Block;
            continue;
        }
        if (IsEffect(line) && block->Text.empty()) {
            t.Steps.back().Effects.push_back(line);
            continue;
        }
        block->Text.push_back(line);
        std::istringstream in(line);
        std::string word;
        in >> word;
        // Keyword lines fill their fields. Any other line is taken as a tile line, a number and
        // three coordinates; a first word that is not a number makes std::stoi throw.
        if (word == "tiles") {
            in >> block->Tiles;
        } else if (word == "free") {
            // Reads numbers until the line runs out, so an empty free list leaves Free empty.
            for (int n; in >> n;)
                block->Free.push_back(n);
        } else if (word == "moves") {
            in >> block->Moves;
        } else if (word == "selected") {
            in >> block->Selected1 >> block->Selected2;
        } else if (word == "penalty") {
            in >> block->Penalty;
        } else {
            std::array<int, 3> p{};
            in >> p[0] >> p[1] >> p[2];
            // A repeated tile number overwrites its earlier place.
            block->Places[std::stoi(word)] = p;
        }
    }
    return t;
}

// A layout of n places none of which touches another, so every tile stays free.
std::string SpreadLayout(const test::ScratchDir& dir, int n) {
    LayoutMap map;
    // Six places per group: for n=16, indices 0..15 give a second argument of 0, 2 or 4 (i/6 times
    // two) and a third of 0, 3, …, 15 (i%6 times three).
    for (int i = 0; i < n; ++i)
        map.Set(1, 2 * (i / 6), 3 * (i % 6), 1);
    const std::string path = dir.File("Spread.lay");
    // A failed write is flagged, but the path is still returned, so the run that follows fails on
    // its own.
    EXPECT_TRUE(WriteLayFile(path, "Spread", map));
    return path;
}

struct UsageCase {
    std::vector<std::string> Args;
    int Status;
};

class ToolPlayUsage : public ::testing::TestWithParam<UsageCase> {};

// The TRADITIONAL placeholder is swapped for the shipped layout's path when the test runs, keeping
// the case table literal. Status 1 cases must also print the usage text; the status 2 case
// (missing layout file) needs only some message on stderr.
TEST_P(ToolPlayUsage, ErrorsPrintNothingOnStdout) {
    std::vector<std::string> args = GetParam().Args;
    for (std::string& a : args)
        if (a == "TRADITIONAL") a = test::ShippedLayout("Traditional");
    const Output o = RunTool(args);
    EXPECT_EQ(o.status, GetParam().Status);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err, "");
    if (GetParam().Status == 1) {
        EXPECT_NE(o.err.find("usage: tavuri-tool play"), std::string::npos);
    }
}

// Cases: no game, an unknown game, solitaire without a layout, an unknown option, a non-numeric
// seed, an unknown command, a pair with one number, a click given as x,y, a negative tick, and a
// missing layout file (status 2). The clicks game refuses a medium level, a level without a value,
// --hard, and clicks that are not two numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolPlayUsage,
    ::testing::Values(
        UsageCase{{"play"}, 1}, UsageCase{{"play", "chess"}, 1},
        UsageCase{{"play", "solitaire"}, 1},
        UsageCase{{"play", "solitaire", "--layout", "TRADITIONAL", "--speed", "2"}, 1},
        UsageCase{{"play", "solitaire", "--layout", "TRADITIONAL", "--seed", "x"}, 1},
        UsageCase{{"play", "solitaire", "--layout", "TRADITIONAL", "jump"}, 1},
        UsageCase{{"play", "solitaire", "--layout", "TRADITIONAL", "pair", "1"}, 1},
        UsageCase{{"play", "solitaire", "--layout", "TRADITIONAL", "click", "3,4"}, 1},
        UsageCase{{"play", "solitaire", "--layout", "TRADITIONAL", "tick", "-1"}, 1},
        UsageCase{{"play", "solitaire", "--layout", "/nonexistent/No.lay"}, 2},
        UsageCase{{"play", "clicks", "--level", "medium"}, 1},
        UsageCase{{"play", "clicks", "--level"}, 1}, UsageCase{{"play", "clicks", "--hard"}, 1},
        UsageCase{{"play", "clicks", "click", "3"}, 1},
        UsageCase{{"play", "clicks", "click", "3,x"}, 1}));

// The deal options as `deal` has them; --vertical counts the free tiles under its rule.
TEST(ToolPlay, FirstBlockIsTheNumberedDealOfTheDealCommand) {
    const std::string traditional = test::ShippedLayout("Traditional");
    const std::vector<std::vector<std::string>> options = {
        {"--seed", "7"},
        {"--seed", "31999"},
        {"--seed", "7", "--vertical"},
        {"--seed", "7", "--winnable"},
        {"--seed", "12", "--winnable", "--vertical"}};
    for (const auto& option : options) {
        std::vector<std::string> dealArgs = {"deal", traditional};
        std::vector<std::string> playArgs = {"play", "solitaire", "--layout", traditional};
        dealArgs.insert(dealArgs.end(), option.begin(), option.end());
        playArgs.insert(playArgs.end(), option.begin(), option.end());
        const Output deal = RunTool(dealArgs);
        const Output play = RunTool(playArgs);
        ASSERT_EQ(play.status, 0) << play.err;
        // Play's first block must equal deal's whole output line for line, followed by the two
        // lines only play prints: no selection and no penalty.
        std::vector<std::string> expected = Lines(deal.out);
        expected.push_back("selected 0 0");
        expected.push_back("penalty 0");
        EXPECT_EQ(Lines(play.out), expected) << option.back();
    }
    // The Vertical Variation frees other tiles than the standard rule.
    EXPECT_NE(
        RunTool({"play", "solitaire", "--layout", traditional, "--seed", "7"}).out,
        RunTool({"play", "solitaire", "--layout", traditional, "--seed", "7", "--vertical"}).out);
}

// Plays the spread layout empty one pair at a time, choosing each pair from the block the tool
// printed last, and checks every step against the block before it.
TEST(ToolPlay, WholeSolitaireGameEndsWithOverAndRefusesLaterMoves) {
    test::ScratchDir dir;
    // Sixteen tiles make eight pairs. Rounds 0 to 7 each add one pair; round 8 sees no tiles left
    // and stops, so t keeps the transcript of all eight moves.
    const std::string layout = SpreadLayout(dir, 16);
    std::vector<std::string> args = {"play", "solitaire", "--layout", layout, "--seed", "5"};
    Transcript t;
    for (int round = 0; round <= 8; ++round) {
        const Output o = RunTool(args);
        ASSERT_EQ(o.status, 0) << o.err;
        t = Parse(o.out);
        const BoardBlock& last = t.Steps.empty() ? t.Start : t.Steps.back().Block;
        if (last.Tiles == 0) break;
        // Every tile of this layout is free; pick two of one group.
        ASSERT_EQ(last.Free.size(), last.Places.size());
        std::vector<int> tiles;
        for (const auto& [n, place] : last.Places)
            tiles.push_back(n);
        const int a = tiles.front();
        const int b = *std::find_if(tiles.begin() + 1, tiles.end(),
                                    [a](int n) { return MatchGroup(n) == MatchGroup(a); });
        args.insert(args.end(), {"pair", std::to_string(a), std::to_string(b)});
    }
    ASSERT_EQ(t.Steps.size(), 8u);
    const BoardBlock* before = &t.Start;
    EXPECT_EQ(before->Tiles, 16);
    // Each step is checked against the block before it: two sounds (the last step adding over 0),
    // exactly tiles a and b removed, no selection and no penalty.
    for (size_t i = 0; i < t.Steps.size(); ++i) {
        const auto& step = t.Steps[i];
        std::istringstream move(step.Move);
        std::string word;
        int a = 0, b = 0;
        move >> word >> a >> b;
        std::vector<std::string> effects = {"sound select", "sound done"};
        if (i + 1 == t.Steps.size()) effects.push_back("over 0");
        EXPECT_EQ(step.Effects, effects) << step.Move;
        EXPECT_EQ(step.Block.Tiles, before->Tiles - 2);
        auto places = before->Places;
        places.erase(a);
        places.erase(b);
        EXPECT_EQ(step.Block.Places, places) << step.Move;
        EXPECT_EQ(step.Block.Selected1, 0);
        EXPECT_EQ(step.Block.Penalty, 0);
        before = &step.Block;
    }
    // After the end, both a pair and a hint are refused and the block stays as the final one.
    args.insert(args.end(), {"pair", "1", "2", "hint"});
    const Transcript after = Parse(RunTool(args).out);
    ASSERT_EQ(after.Steps.size(), 10u);
    EXPECT_EQ(after.Steps[8].Effects, std::vector<std::string>{"refused"});
    EXPECT_EQ(after.Steps[9].Effects, std::vector<std::string>{"refused"});
    EXPECT_EQ(after.Steps[9].Block.Text, t.Steps.back().Block.Text);
}

// Moves on the spread layout (seed 5) and what each must print; tiles 1 and 2 match, 1 and 5
// do not (groups of four numbers).
struct EffectCase {
    // LastEffects are the effects of the final command only. Tiles, Selected1 and Penalty are its
    // block's values, while Selected2 is checked to be 0 in every case.
    const char* Name;
    std::vector<std::string> Moves;
    std::vector<std::string> LastEffects;
    int Tiles, Selected1, Penalty;
};

class ToolPlayEffects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(ToolPlayEffects, PrintsTheEffectsAndTheStateAfterTheMove) {
    test::ScratchDir dir;
    std::vector<std::string> args = {"play",   "solitaire", "--layout", SpreadLayout(dir, 16),
                                     "--seed", "5"};
    args.insert(args.end(), GetParam().Moves.begin(), GetParam().Moves.end());
    const Output o = RunTool(args);
    ASSERT_EQ(o.status, 0) << o.err;
    const Transcript t = Parse(o.out);
    ASSERT_FALSE(t.Steps.empty());
    const auto& last = t.Steps.back();
    EXPECT_EQ(last.Effects, GetParam().LastEffects);
    EXPECT_EQ(last.Block.Tiles, GetParam().Tiles);
    EXPECT_EQ(last.Block.Selected1, GetParam().Selected1);
    EXPECT_EQ(last.Block.Selected2, 0);
    EXPECT_EQ(last.Block.Penalty, GetParam().Penalty);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolPlayEffects,
    ::testing::Values(
        EffectCase{"select", {"click", "3"}, {"sound select"}, 16, 3, 0},
        EffectCase{"cancel", {"click", "3", "click", "3"}, {"sound select"}, 16, 0, 0},
        EffectCase{"mismatch", {"pair", "1", "5"}, {"sound select", "sound select"}, 16, 5, 0},
        EffectCase{"no tile", {"click", "0", "click", "145", "click", "17"}, {}, 16, 0, 0},
        EffectCase{"removed tile", {"pair", "1", "2", "click", "1"}, {}, 14, 0, 0},
        EffectCase{"back", {"pair", "1", "2", "back"}, {}, 16, 0, 0},
        EffectCase{"restart", {"pair", "1", "2", "pair", "5", "6", "restart"}, {}, 16, 0, 0},
        EffectCase{"back at the start", {"back"}, {}, 16, 0, 0},
        EffectCase{"tick", {"click", "3", "tick", "20"}, {}, 16, 3, 0},
        EffectCase{"shuffle", {"shuffle"}, {}, 16, 0, 10 * 4 * 3}),
    [](const auto& info) {
        // Test names may not contain spaces, so "no tile" becomes "no_tile".
        std::string name = info.param.Name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(ToolPlay, HintPrintsThePairAndCostsFortySeconds) {
    test::ScratchDir dir;
    const Output o = RunTool(
        {"play", "solitaire", "--layout", SpreadLayout(dir, 16), "--seed", "5", "hint", "hint"});
    ASSERT_EQ(o.status, 0) << o.err;
    const Transcript t = Parse(o.out);
    ASSERT_EQ(t.Steps.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(t.Steps[i].Effects.size(), 1u);
        std::istringstream hint(t.Steps[i].Effects[0]);
        std::string word;
        int a = 0, b = 0;
        hint >> word >> a >> b;
        EXPECT_EQ(word, "hint");
        EXPECT_EQ(MatchGroup(a), MatchGroup(b));
        EXPECT_TRUE(t.Start.Places.contains(a) && t.Start.Places.contains(b));
        EXPECT_EQ(t.Steps[i].Block.Penalty, 40 * static_cast<int>(i + 1));
    }
    EXPECT_NE(t.Steps[0].Effects, t.Steps[1].Effects) << "the second hint shows the next move";
}

// A tile with another right on top of it cannot be clicked; Traditional has such stacks.
TEST(ToolPlay, CoveredTileIsHidden) {
    const std::string traditional = test::ShippedLayout("Traditional");
    const BoardBlock start =
        Parse(RunTool({"play", "solitaire", "--layout", traditional, "--seed", "7"}).out).Start;
    // Maps each place back to its tile number so the place one step up in the third coordinate can
    // be looked up.
    std::map<std::array<int, 3>, int> at;
    for (const auto& [n, p] : start.Places)
        at[p] = n;
    int covered = 0;
    for (const auto& [n, p] : start.Places)
        if (at.contains(std::array<int, 3>{p[0], p[1], p[2] + 1})) covered = n;
    ASSERT_NE(covered, 0);
    const Output o = RunTool({"play", "solitaire", "--layout", traditional, "--seed", "7", "click",
                              std::to_string(covered)});
    const Transcript t = Parse(o.out);
    ASSERT_EQ(t.Steps.size(), 1u);
    EXPECT_EQ(t.Steps[0].Effects, std::vector<std::string>{"hidden"});
    // A click on a covered tile prints hidden and changes nothing in the block.
    EXPECT_EQ(t.Steps[0].Block.Text, start.Text);
}

// Rivers through the tool: the easy game of seed 7, won pair by pair in the order its hints
// showed (pinned here), ends on its last pair with no penalty, and the same run gives the same
// output again.
TEST(ToolPlayRivers, PinnedEasyGameOfSeedSeven) {
    // Forty-two pairs clear all 84 tiles of the easy board.
    static constexpr int pairs[42][2] = {
        {1, 2},   {10, 11}, {14, 15}, {17, 20}, {26, 28}, {30, 32}, {35, 36}, {41, 42}, {46, 48},
        {37, 39}, {54, 55}, {6, 8},   {57, 58}, {49, 51}, {21, 23}, {62, 63}, {13, 16}, {66, 67},
        {18, 19}, {3, 4},   {69, 70}, {45, 47}, {73, 75}, {50, 52}, {77, 78}, {29, 31}, {43, 44},
        {53, 56}, {25, 27}, {71, 72}, {59, 60}, {65, 68}, {5, 7},   {22, 24}, {38, 40}, {79, 80},
        {74, 76}, {9, 12},  {33, 34}, {61, 64}, {81, 82}, {83, 84}};
    std::vector<std::string> args = {"play", "rivers", "--seed", "7"};
    for (const auto& [a, b] : pairs)
        args.insert(args.end(), {"pair", std::to_string(a), std::to_string(b)});
    // The trailing back comes after the end, so it is expected to be refused (step 42).
    args.push_back("back");
    const Output o = RunTool(args);
    ASSERT_EQ(o.status, 0) << o.err;
    // A second identical run must print the same output.
    EXPECT_EQ(RunTool(args).out, o.out);
    const Transcript t = Parse(o.out);
    EXPECT_EQ(t.Start.Tiles, 84);
    ASSERT_EQ(t.Start.Places.size(), 84u);
    for (const auto& [n, p] : t.Start.Places) {
        // Every easy tile lies on the third coordinate 1, with an even first coordinate in 4..30
        // and an odd second in 5..15.
        EXPECT_TRUE(p[0] % 2 == 0 && p[0] >= 4 && p[0] <= 30) << n;
        EXPECT_TRUE(p[1] % 2 == 1 && p[1] >= 5 && p[1] <= 15) << n;
        EXPECT_EQ(p[2], 1) << n;
    }
    EXPECT_GT(t.Start.Moves, 0);
    ASSERT_EQ(t.Steps.size(), 43u);
    for (size_t i = 0; i < 42; ++i) {
        const auto& step = t.Steps[i];
        std::vector<std::string> effects = {"sound select", "sound done"};
        if (i == 41) effects.push_back("over 0");
        EXPECT_EQ(step.Effects, effects) << step.Move;
        EXPECT_EQ(step.Block.Tiles, 84 - 2 * static_cast<int>(i + 1)) << step.Move;
        EXPECT_FALSE(step.Block.Places.contains(pairs[i][0])) << step.Move;
        EXPECT_FALSE(step.Block.Places.contains(pairs[i][1])) << step.Move;
        EXPECT_EQ(step.Block.Penalty, 0);
    }
    EXPECT_EQ(t.Steps[42].Effects, std::vector<std::string>{"refused"});
}

// The hard board: level-1 tiles lie hidden under level 2 and are not counted; a hint and a
// shuffle cost 40 seconds each and keep every tile on its level; no winnable shuffle.
TEST(ToolPlayRivers, HardBoardHidesLevelOne) {
    // Commands: click tile 1 (a level-1 tile, so hidden), hint, shuffle, and shuffle-winnable
    // (refused on this board).
    const Output o = RunTool({"play", "rivers", "--seed", "7", "--hard", "click", "1", "hint",
                              "shuffle", "shuffle-winnable"});
    ASSERT_EQ(o.status, 0) << o.err;
    const Transcript t = Parse(o.out);
    EXPECT_EQ(t.Start.Tiles, 144);
    for (const auto& [n, p] : t.Start.Places)
        EXPECT_EQ(p[2], n > 72 ? 2 : 1) << n;
    for (int n : t.Start.Free)
        EXPECT_GT(n, 72);
    ASSERT_EQ(t.Steps.size(), 4u);
    EXPECT_EQ(t.Steps[0].Effects, std::vector<std::string>{"hidden"});
    ASSERT_EQ(t.Steps[1].Effects.size(), 1u);
    std::istringstream hint(t.Steps[1].Effects[0]);
    std::string word;
    int a = 0, b = 0;
    hint >> word >> a >> b;
    EXPECT_EQ(word, "hint");
    EXPECT_TRUE(a > 72 && b > 72 && MatchGroup(a) == MatchGroup(b)) << a << ", " << b;
    EXPECT_EQ(t.Steps[1].Block.Penalty, 40);
    // The shuffle adds its own 40 to the hint's 40.
    EXPECT_EQ(t.Steps[2].Block.Penalty, 80);
    for (const auto& [n, p] : t.Steps[2].Block.Places)
        EXPECT_EQ(p[2], n > 72 ? 2 : 1) << n;
    EXPECT_NE(t.Steps[2].Block.Places, t.Start.Places);
    EXPECT_EQ(t.Steps[3].Effects, std::vector<std::string>{"refused"});
}

// Memory through the tool: its block has no free list and no moves; turned pairs are judged by
// `tick`; the commands it has not are refused.
TEST(ToolPlayMemory, BlocksMovesAndRefusals) {
    for (const bool hard : {false, true}) {
        std::vector<std::string> args = {"play", "memory", "--seed", "3"};
        if (hard) args.push_back("--hard");
        // Trace: pair 1 4 turns both; click 9 and tick 9 change nothing; tick 1 removes the
        // matching pair. Pair 2 5 turns a mismatch, which tick 10 turns back with a penalty of 2.
        // Back, hint, shuffle and restart are refused, and the final click 1 finds no tile.
        args.insert(args.end(), {"pair", "1",    "4",       "click",   "9",     "tick", "9",
                                 "tick", "1",    "pair",    "2",       "5",     "tick", "10",
                                 "back", "hint", "shuffle", "restart", "click", "1"});
        const Output o = RunTool(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const Transcript t = Parse(o.out);
        const int tiles = hard ? 60 : 32;
        EXPECT_EQ(t.Start.Tiles, tiles);
        EXPECT_EQ(static_cast<int>(t.Start.Places.size()), tiles);
        EXPECT_EQ(t.Start.Moves, -1) << "no moves line";
        EXPECT_TRUE(t.Start.Free.empty());
        for (const auto& [n, p] : t.Start.Places)
            EXPECT_EQ(p[2], 1) << n;
        ASSERT_EQ(t.Steps.size(), 11u);
        // Checks one step's effects, tiles left, both selections and penalty against the given
        // values.
        const auto expect = [&](size_t step, std::vector<std::string> effects, int left, int s1,
                                int s2, int penalty) {
            const auto& s = t.Steps[step];
            EXPECT_EQ(s.Effects, effects) << s.Move;
            EXPECT_EQ(s.Block.Tiles, left) << s.Move;
            EXPECT_EQ(s.Block.Selected1, s1) << s.Move;
            EXPECT_EQ(s.Block.Selected2, s2) << s.Move;
            EXPECT_EQ(s.Block.Penalty, penalty) << s.Move;
        };
        const std::vector<std::string> two = {"sound select", "sound select"};
        expect(0, two, tiles, 1, 4, 0);
        expect(1, {}, tiles, 1, 4, 0); // lost while the pair is pending
        expect(2, {}, tiles, 1, 4, 0);
        expect(3, {"sound done"}, tiles - 2, 0, 0, 0);
        EXPECT_FALSE(t.Steps[3].Block.Places.contains(1));
        EXPECT_FALSE(t.Steps[3].Block.Places.contains(4));
        expect(4, two, tiles - 2, 2, 5, 0);
        expect(5, {}, tiles - 2, 0, 0, 2);
        for (size_t i = 6; i < 10; ++i)
            expect(i, {"refused"}, tiles - 2, 0, 0, 2);
        expect(10, {}, tiles - 2, 0, 0, 2); // tile 1 has gone
    }
}

TEST(ToolPlayMemory, WholeGameEndsWithThePenaltyAsResult) {
    // The first pair 1 5 is a mismatch that costs 2 once tick 10 judges it. Then (1,2), (3,4), …
    // (31,32) each match, at two steps each: 2 + 32 steps, plus the final tick 1, makes 35.
    std::vector<std::string> args = {"play", "memory", "pair", "1", "5", "tick", "10"};
    for (int first = 1; first <= 32; first += 2)
        args.insert(args.end(),
                    {"pair", std::to_string(first), std::to_string(first + 1), "tick", "10"});
    args.insert(args.end(), {"tick", "1"});
    const Transcript t = Parse(RunTool(args).out);
    ASSERT_EQ(t.Steps.size(), 35u);
    // The last judged pair ends the game, and the over line carries the penalty of 2 as the
    // result.
    EXPECT_EQ(t.Steps[33].Effects, (std::vector<std::string>{"sound done", "over 2"}));
    EXPECT_EQ(t.Steps[33].Block.Tiles, 0);
    EXPECT_TRUE(t.Steps[33].Block.Places.empty());
    EXPECT_EQ(t.Steps[34].Effects, std::vector<std::string>{"refused"});
}

} // namespace
} // namespace tavuri
