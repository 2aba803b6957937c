// tavuri-tool solve: its output format, the pairs it prints, played moves and bad input.
#include <gtest/gtest.h>

#include <sstream>

#include "board/free_rule.h"
#include "board/tile_set.h"
#include "support/test_paths.h"
#include "support/tool_run.h"
#include "tool/commands.h"

namespace tavuri {
namespace {

using test::Lines;
using test::RunTool;

// Verdict is the text after "winnable ". Pairs come from the lines between the first and the last,
// and Nodes stays -1 until the last line is read.
struct Parsed {
    std::string Verdict;
    std::vector<std::pair<int, int>> Pairs;
    long long Nodes = -1;
};

Parsed Parse(const std::string& out) {
    Parsed p;
    const auto lines = Lines(out);
    EXPECT_GE(lines.size(), 2u);
    // With fewer than two lines the defaults are returned after the failure, so later checks see
    // an empty verdict.
    if (lines.size() < 2) return p;
    // rfind with position 0 only matches at the start, so it acts as a prefix test.
    EXPECT_EQ(lines.front().rfind("winnable ", 0), 0u);
    p.Verdict = lines.front().substr(9);
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::istringstream l(lines[i]);
        std::string word;
        int a = 0, b = 0;
        EXPECT_TRUE(l >> word >> a >> b && word == "pair") << lines[i];
        p.Pairs.push_back({a, b});
    }
    std::istringstream last(lines.back());
    std::string word;
    EXPECT_TRUE(last >> word >> p.Nodes && word == "nodes") << lines.back();
    return p;
}

// Deals as the tool does and plays the pairs through the model's rule.
bool ClearsBoard(const std::string& file, int seed, const std::vector<std::pair<int, int>>& pairs) {
    Board b;
    std::ostringstream err;
    // Deals the same file and seed as the tool; a failed deal counts as not cleared.
    if (tool::DealLayoutFile(file, seed, false, b, err) != 0) return false;
    for (const auto& [a, c] : pairs) {
        // Each pair must be two distinct tiles of one group, both free under the Solitaire rule
        // before either is removed.
        if (MatchGroup(a) != MatchGroup(c) || a == c || !Dispo(b, GameMode::Solitaire, a) ||
            !Dispo(b, GameMode::Solitaire, c))
            return false;
        b.RemoveTile(a);
        b.RemoveTile(c);
    }
    // Afterwards no tile from 1 to TileCount may remain on the board.
    for (int n = 1; n <= TileCount; ++n)
        if (b.Place(n).OnBoard()) return false;
    return true;
}

TEST(ToolSolve, PrintsVerdictPairsAndNodes) {
    const std::string traditional = test::ShippedLayout("Traditional");
    int won = 0;
    // Seeds 1 to 3 with a budget of 20000. A verdict other than yes must print no pairs; a yes
    // must print 72 pairs that clear the deal and must repeat exactly on a second run. At least
    // one seed has to be won.
    for (int seed = 1; seed <= 3; ++seed) {
        const std::vector<std::string> args = {
            "solve", traditional, "--seed", std::to_string(seed), "--budget", "20000"};
        const auto o = RunTool(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const Parsed p = Parse(o.out);
        EXPECT_GT(p.Nodes, 0);
        if (p.Verdict != "yes") {
            EXPECT_TRUE(p.Pairs.empty());
            continue;
        }
        ++won;
        EXPECT_EQ(p.Pairs.size(), 72u);
        EXPECT_TRUE(ClearsBoard(traditional, seed, p.Pairs)) << "seed " << seed;
        EXPECT_EQ(RunTool(args).out, o.out);
    }
    EXPECT_GT(won, 0);
}

TEST(ToolSolve, PlaysTheGivenPairsFirst) {
    const std::string traditional = test::ShippedLayout("Traditional");
    const Parsed whole = Parse(RunTool({"solve", traditional, "--seed", "2", "--winnable"}).out);
    ASSERT_EQ(whole.Verdict, "yes");
    std::vector<std::string> args = {"solve", traditional, "--seed", "2", "--winnable", "--moves"};
    // The first three pairs of the winning sequence go through --moves, so 72 - 3 = 69 pairs
    // remain to be printed.
    for (size_t k = 0; k < 3; ++k) {
        args.push_back(std::to_string(whole.Pairs[k].first));
        args.push_back(std::to_string(whole.Pairs[k].second));
    }
    const auto o = RunTool(args);
    ASSERT_EQ(o.status, 0) << o.err;
    const Parsed rest = Parse(o.out);
    EXPECT_EQ(rest.Verdict, "yes") << "three pairs of a winning sequence keep the game winnable";
    EXPECT_EQ(rest.Pairs.size(), 69u);
}

TEST(ToolSolve, SeedRangeGivesOneLinePerDeal) {
    // Seeds 4..6 give three lines of the form "seed N winnable V nodes N microseconds T".
    const auto o = RunTool({"solve", test::ShippedLayout("Traditional"), "--seeds", "4..6"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto lines = Lines(o.out);
    ASSERT_EQ(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        std::istringstream l(lines[static_cast<size_t>(k)]);
        std::string seedWord, winWord, verdict, nodesWord, timeWord;
        int seed = 0;
        long long nodes = 0, micros = -1;
        ASSERT_TRUE(l >> seedWord >> seed >> winWord >> verdict >> nodesWord >> nodes >> timeWord >>
                    micros)
            << lines[static_cast<size_t>(k)];
        EXPECT_EQ(seed, 4 + k);
        // Concatenating the three keywords checks all of them in one comparison.
        EXPECT_EQ(winWord + nodesWord + timeWord, "winnablenodesmicroseconds");
        EXPECT_TRUE(verdict == "yes" || verdict == "no" || verdict == "unknown");
        EXPECT_GE(micros, 0);
    }
}

TEST(ToolSolve, BadInput) {
    const std::string traditional = test::ShippedLayout("Traditional");
    struct Case {
        std::vector<std::string> Args;
        int Status;
    };
    // Cases: no layout, --moves with no numbers or an odd count, a non-number, the same tile
    // twice, tiles of different groups, tile numbers out of range, a reversed seed range, --seeds
    // together with --seed, a zero budget, and a missing file (status 2). Each must leave stdout
    // empty and write to stderr.
    const Case cases[] = {
        {{"solve"}, 1},
        {{"solve", traditional, "--moves"}, 1},
        {{"solve", traditional, "--moves", "1"}, 1},
        {{"solve", traditional, "--moves", "1", "x"}, 1},
        {{"solve", traditional, "--seed", "1", "--moves", "1", "1"}, 1},
        {{"solve", traditional, "--seed", "1", "--moves", "1", "5"}, 1}, // different groups
        {{"solve", traditional, "--seed", "1", "--moves", "300", "301"}, 1},
        {{"solve", traditional, "--seeds", "5..2"}, 1},
        {{"solve", traditional, "--seeds", "1..2", "--seed", "1"}, 1},
        {{"solve", traditional, "--budget", "0"}, 1},
        {{"solve", (test::SourceDir() / "no such layout.lay").string()}, 2},
    };
    for (const Case& c : cases) {
        const auto o = RunTool(c.Args);
        EXPECT_EQ(o.status, c.Status) << c.Args.back();
        EXPECT_TRUE(o.out.empty()) << c.Args.back();
        EXPECT_FALSE(o.err.empty()) << c.Args.back();
    }
}

} // namespace
} // namespace tavuri
