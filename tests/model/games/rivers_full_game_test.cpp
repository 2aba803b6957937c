// Whole games of Rivers, easy and hard, played headless from the deal by following the hints
// (a shuffle when stuck), each slide ended as the window ends it, to the hall of fame.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/game_clock.h"
#include "platform/files.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

struct GameCase {
    const char* Name;
    Sender From;
    std::int32_t Category;
    const char* Section;
};

class RiversFullGame : public test::ControllerTest,
                       public ::testing::WithParamInterface<GameCase> {};

// Plays until TilesLeft reaches zero, and each step does one of two things: a shuffle when the
// count found no move, or a hint whose pair is then clicked. Each shuffle or hint adds 40 to the
// local penalty, so the penalty must match PenaltySeconds after every pair.
TEST_P(RiversFullGame, WonByFollowingHints) {
    const GameCase& c = GetParam();
    // The hall of fame is read before play so that the win can be ranked and written to
    // Hallfame.ini at the end.
    Tavuri.ReadHallOfFame();
    Tavuri.Shared().PlayerName = "Ada";
    // This fixed date appears as 24/12/26 at the end of the record text checked below.
    Clock.Date = {2026, 12, 24};
    Tavuri.FourRivers(c.From);
    ASSERT_EQ(Tavuri.Mode(), GameMode::Rivers);
    const std::uint32_t start = Clock.Now;
    const Board& b = Tavuri.TheBoard();

    std::int32_t penalty = 0;
    int slides = 0;
    // The 1,000-step cap turns a game that never ends into a failed assertion rather than an
    // endless loop.
    for (int step = 0; b.TilesLeft > 0; ++step) {
        ASSERT_LT(step, 1'000) << "the game does not end";
        // The tick lets the controller recount MovesLeft before it is read.
        Tick();
        if (b.MovesLeft == 0) {
            Tavuri.Shuffle1Click();
            penalty += 40;
            continue;
        }
        Tavuri.Hint();
        penalty += 40;
        // A first hint tile of zero would mean Hint showed nothing although the count still had a
        // move.
        const int first = Tavuri.Play().HintTile1, second = Tavuri.Play().HintTile2;
        ASSERT_NE(first, 0);
        // The sounds are cleared so that only the two clicks of this pair are compared.
        Front.Sounds.clear();
        ClickTile(first);
        ClickTile(second);
        ASSERT_EQ(Front.Sounds, (std::vector<std::string>{"select", "done"}))
            << "hinted pair " << first << ", " << second;
        // The first pick has slid next to the second (or stood there already).
        if (Front.Slides.size() > static_cast<size_t>(slides)) {
            // Slides only grows, so a size above the running count means this pair produced a new
            // slide. That slide must move the first pick and end on the place the board now gives
            // it.
            ++slides;
            EXPECT_EQ(Front.Slides.back().Tile, first);
            EXPECT_EQ(b.Place(first), Front.Slides.back().Path.back());
        }
        // Ending the slide here, as the window does, is what takes both tiles off the board.
        Tavuri.RemovalAnimationDone();
        EXPECT_FALSE(b.Place(first).OnBoard());
        EXPECT_FALSE(b.Place(second).OnBoard());
        EXPECT_EQ(Tavuri.Play().Clock.PenaltySeconds, penalty);
    }
    EXPECT_GT(slides, 0);
    // The last pair has emptied the board, but the game does not end until the next tick.
    EXPECT_EQ(Tavuri.Mode(), GameMode::Rivers) << "the end waits for the clock tick";
    Tick();

    // The elapsed clock is divided by 1000 and truncated, then the penalty is added. For example,
    // 95,400 elapsed and 120 of penalty give 95 + 120 = 215.
    const std::int32_t total = static_cast<std::int32_t>((Clock.Now - start) / 1000) + penalty;
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, "Your final time is " + FormatMinutesSeconds(total));
    EXPECT_TRUE(Front.GameOvers[0].EnterFame);
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), 1);
    const HallRecord& entry = Tavuri.HallOfFame().Records(c.Category)[0];
    char text[64];
    // The name is padded to nine characters, then the total and the penalty each take four
    // right-aligned places, then the date. For 215 and 120 this gives "Ada       215  120
    // 24/12/26".
    std::snprintf(text, sizeof text, "Ada      %4d %4d 24/12/26", total, penalty);
    EXPECT_EQ(entry.Text, text);
    // Exactly one hall window is expected, for this game's category, with its flag set.
    EXPECT_EQ(Front.HallWindows, (std::vector<std::pair<std::int32_t, bool>>{{c.Category, true}}));
    // A missing file reads as an empty string, so both searches below fail rather than crash.
    const std::string file = ReadWholeFile(Dir.File("Hallfame.ini")).value_or("");
    EXPECT_NE(file.find(std::string("[") + c.Section + "]"), std::string::npos);
    EXPECT_NE(file.find("Ada "), std::string::npos);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
}

// Easy is filed under category 1000 in section Rivers, and hard under 1001 in Rivers2. Name
// becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Rivers, RiversFullGame,
                         ::testing::Values(GameCase{"Easy", Sender::RiversEasy, 1000, "Rivers"},
                                           GameCase{"Hard", Sender::RiversHard, 1001, "Rivers2"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tavuri
