// A whole game of Solitaire on Traditional, played headless through clicks at the tiles' pixel
// centres, with hint, back, restart and shuffle on the way, to the hall of fame.
#include <gtest/gtest.h>

#include <cstdio>

#include "board/free_rule.h"
#include "board/tile_set.h"
#include "core/texts.h"
#include "platform/files.h"
#include "support/controller_fixture.h"

namespace tavuri {
namespace {

class FullGame : public test::ControllerTest {
protected:
    // The first possible pair in the free list, or {0, 0}.
    std::pair<int, int> APair() {
        const Board& b = Tavuri.TheBoard();
        for (int k = 1; k < b.FreeCount; ++k)
            if (MatchGroup(b.FreeList[k]) == MatchGroup(b.FreeList[k + 1]))
                return {b.FreeList[k], b.FreeList[k + 1]};
        return {0, 0};
    }
    // Clicks a pair and checks what it sounded like.
    void RemovePair(std::pair<int, int> pair) {
        Front.Sounds.clear();
        ClickTile(pair.first);
        ClickTile(pair.second);
        ASSERT_EQ(Front.Sounds, (std::vector<std::string>{"select", "done"}));
    }
    // A tile that is not free but shows its centre: a click there is refused.
    int ABlockedTile() {
        const Board& b = Tavuri.TheBoard();
        const BoardGeometry& g = Tavuri.Geometry();
        for (int n = 1; n <= 144; ++n) {
            if (!b.Place(n).OnBoard() || Dispo(b, GameMode::Solitaire, n)) continue;
            const auto [x, y] = Centre(n);
            if (WhatTileThere(b, g, x - g.BoardOriginX, y - g.BoardOriginY) == n) return n;
        }
        return 0;
    }
};

TEST_F(FullGame, TraditionalFromDealToHallOfFame) {
    // Ten results from 01:40 to 16:40 in the table already.
    std::string hall = "[Traditional]\r\n";
    for (int rank = 1; rank <= 10; ++rank) {
        char line[64];
        std::snprintf(line, sizeof line, "Rank%d=Old%-5d %4d    0 01/01/25\r\n", rank, rank,
                      rank * 100);
        hall += line;
    }
    Dir.Write("Hallfame.ini", hall);
    Tavuri.ReadHallOfFame();
    Tavuri.Shared().PlayerName = "Ada";
    Clock.Date = {2026, 12, 24};

    StartSpecific(1, 2026);
    ASSERT_EQ(Tavuri.Mode(), GameMode::Solitaire);
    Tick();

    // A blocked tile is refused.
    const int blocked = ABlockedTile();
    ASSERT_NE(blocked, 0);
    Front.Sounds.clear();
    ClickTile(blocked);
    EXPECT_EQ(Front.Sounds, (std::vector<std::string>{"noway"}));
    EXPECT_EQ(Tavuri.Play().Selected1, 0);

    // The hint shows a pair; remove it, take it back, remove it again.
    Tavuri.Hint();
    const std::pair<int, int> hinted{Tavuri.Play().HintTile1, Tavuri.Play().HintTile2};
    ASSERT_NE(hinted.first, 0);
    RemovePair(hinted);
    Wait(1'000);
    Tavuri.Back();
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 144);
    Tick();
    RemovePair(APair());
    Wait(1'000);
    RemovePair(APair());
    Wait(1'000);

    // Restart: the dealt board and 00:00 again.
    Tavuri.Restart();
    EXPECT_EQ(Tavuri.TheBoard().TilesLeft, 144);
    const std::uint32_t start = Clock.Now;
    std::int32_t penalty = 0;

    // Play it out: one pair a second, a shuffle when stuck, and one on the way anyway.
    bool shuffledOnTheWay = false;
    for (int step = 0; Tavuri.TheBoard().TilesLeft > 0; ++step) {
        ASSERT_LT(step, 2'000) << "the game does not end";
        Tick();
        if (Tavuri.TheBoard().TilesLeft == 100 && !shuffledOnTheWay) {
            shuffledOnTheWay = true;
            Tavuri.Shuffle1Click();
            penalty += 10 * Tavuri.TheBoard().MovesLeft;
            continue;
        }
        const auto pair = APair();
        if (pair.first == 0) {
            Tavuri.Shuffle1Click();
            penalty += 10 * Tavuri.TheBoard().MovesLeft;
            continue;
        }
        RemovePair(pair);
        if (Tavuri.TheBoard().TilesLeft > 0) Wait(950);
    }
    EXPECT_TRUE(shuffledOnTheWay);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Solitaire) << "the end waits for the clock tick";
    Front.Sounds.clear();
    Tick();

    const std::int32_t total = static_cast<std::int32_t>((Clock.Now - start) / 1000) + penalty;
    ASSERT_LT(total, 1000);
    ASSERT_EQ(Front.GameOvers.size(), 1u);
    EXPECT_EQ(Front.GameOvers[0].FinalTime, "Your final time is " + FormatMinutesSeconds(total));
    EXPECT_TRUE(Front.GameOvers[0].EnterFame);
    EXPECT_TRUE(Front.Sounds.empty());

    const int rank = 1 + total / 100 - (total % 100 == 0 ? 1 : 0); // ties go above
    EXPECT_EQ(Tavuri.HallOfFame().HallRank(), rank);
    const HallRecord& entry = Tavuri.HallOfFame().Records(1)[rank - 1];
    EXPECT_EQ(entry.Text, [&] {
        char text[64];
        std::snprintf(text, sizeof text, "Ada      %4d %4d 24/12/26", total, penalty);
        return std::string(text);
    }());
    EXPECT_EQ(Tavuri.HallOfFame().Records(1)[9].Value(), rank == 10 ? total : 900)
        << "the old rank 10 fell out";
    EXPECT_EQ(Front.HallWindows, (std::vector<std::pair<std::int32_t, bool>>{{1, true}}));
    EXPECT_NE(ReadWholeFile(Dir.File("Hallfame.ini")).value_or("").find("Ada "), std::string::npos);
    EXPECT_EQ(Tavuri.Mode(), GameMode::Welcome);
    EXPECT_TRUE(Front.Effects.WelcomeVisible);
}

} // namespace
} // namespace tavuri
