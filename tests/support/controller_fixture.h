// A controller over a scratch program directory, a manual clock and a recording window, with
// helpers that click tiles at their pixel centres and let the 50 ms timer run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/geometry.h"
#include "core/tavuri.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"
#include "support/layout_builder.h"
#include "support/recording_frontend.h"
#include "support/test_paths.h"

namespace tavuri::test {

class ControllerTest : public ::testing::Test {
protected:
    ControllerTest() : Tavuri(Front, Clock, Dir.Path().string()) {
        std::filesystem::create_directories(Dir.Path() / "Layouts");
        std::filesystem::copy_file(ShippedLayout("Traditional"),
                                   Dir.Path() / "Layouts" / "Traditional.lay");
        Tavuri.Shared().LayoutNames = {"Traditional"};
        std::string title;
        EXPECT_TRUE(ReadLayFile(ShippedLayout("Traditional"), Tavuri.Layout(), title).Ok());
        Tavuri.Settings().AnimateTiles = false;
        Clock.Now = 1'000'000;
        Clock.TimeOfDay = 12'345'678;
        Tavuri.IM(GameMode::Welcome);
    }

    // Writes Layouts/<name>.lay and lists it in the Layout menu; returns its number.
    int AddLayout(const std::string& name, const LayoutMap& map) {
        const std::string path = (Dir.Path() / "Layouts" / (name + ".lay")).string();
        EXPECT_TRUE(WriteLayFile(path, name, map));
        Tavuri.Shared().LayoutNames.push_back(name);
        return Tavuri.Shared().LayoutCount();
    }

    // A specific game (fixed seed) on layout number n.
    void StartSpecific(int layout, std::int32_t seed) {
        Tavuri.Settings().RandomSeed1 = true;
        Tavuri.Shared().GameSeed = seed;
        Tavuri.LoadLayoutClick(layout);
    }

    // Lets the 50 ms timer fire n times.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Clock.Advance(50);
            Tavuri.Temps();
        }
    }
    // Lets ms of play pass, ticking as the timer would.
    void Wait(int ms) { Tick(ms / 50); }

    // The centre of tile n's face in game-picture pixels.
    std::pair<int, int> Centre(int n) const {
        const TilePosition p = Tavuri.TheBoard().Place(n);
        const BoardGeometry& g = Tavuri.Geometry();
        return {g.CoordX(p.Column - 1, p.Level - 1) + g.TileWidth / 2,
                g.CoordY(p.Row - 1, p.Level - 1) + g.TileHeight / 2};
    }

    // Releases the left button over tile n's centre, after checking that the hit test (as the
    // controller runs it) finds that very tile there.
    void ClickTile(int n) {
        const auto [x, y] = Centre(n);
        const BoardGeometry& g = Tavuri.Geometry();
        ASSERT_EQ(WhatTileThere(Tavuri.TheBoard(), g, x - g.BoardOriginX, y - g.BoardOriginY), n)
            << "tile " << n << " is hidden at its centre";
        Tavuri.ButtonDown(MouseButton::Left, x, y);
    }

    // Releases the left button over any visible part of tile n (a covered tile's edge).
    void ClickVisiblePart(int n) {
        const TilePosition p = Tavuri.TheBoard().Place(n);
        const BoardGeometry& g = Tavuri.Geometry();
        const int left = g.CoordX(p.Column - 1, p.Level - 1) - 6;
        const int top = g.CoordY(p.Row - 1, p.Level - 1);
        for (int y = top; y < top + g.TileHeight + 6; ++y)
            for (int x = left; x < left + g.TileWidth + 6; ++x)
                if (WhatTileThere(Tavuri.TheBoard(), g, x - g.BoardOriginX, y - g.BoardOriginY) ==
                    n) {
                    Tavuri.ButtonDown(MouseButton::Left, x, y);
                    return;
                }
        FAIL() << "tile " << n << " is nowhere visible";
    }

    // Replaces the board's tiles by these (tile, place) pairs, keeping the running game.
    void PlaceTiles(std::initializer_list<std::pair<int, TilePosition>> tiles, int atStart = 0) {
        Board& b = Tavuri.TheBoard();
        for (int l = 1; l <= BoardLevels; ++l)
            for (int r = 1; r <= BoardRows; ++r)
                for (int c = 1; c <= BoardColumns; ++c)
                    b.SetCell(c, r, l, 0);
        for (int n = 0; n <= 144; ++n)
            b.SetPlace(n, TilePosition{});
        for (const auto& [tile, place] : tiles)
            b.PutTile(tile, place);
        b.TilesLeft = static_cast<std::int32_t>(tiles.size());
        b.TilesAtStart = atStart > 0 ? atStart : b.TilesLeft;
    }

    // Starts a game on a layout made of these map places ({level, row, column}, 0-based).
    void StartOn(std::initializer_list<MapPlace> places) {
        Tavuri.LoadLayoutClick(AddLayout("Test" + std::to_string(++Layouts), MakeLayout(places)));
    }

    int Layouts = 0;
    ScratchDir Dir;
    ManualTicks Clock;
    RecordingFrontend Front;
    TTavuri Tavuri;
};

} // namespace tavuri::test
