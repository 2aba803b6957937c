// A controller with the layout editor and helpers that click where the editor offers a place
// or where a tile shows, as the player would.
#pragma once

#include <filesystem>
#include <string>

#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/tile_set.h"
#include "layouts/layout_editor.h"
#include "support/controller_fixture.h"

namespace tavuri::test {

class EditorTest : public ControllerTest {
protected:
    EditorTest() { Tavuri.Shared().ScoreCategory = 1; }

    LayoutEditor& Editor() { return *Tavuri.GameAs<LayoutEditor>(GameMode::LayoutEditor); }
    Board& B() { return Tavuri.TheBoard(); }

    // Releases the left button at a point where the editor offers the board place (c, r, l).
    void AddAt(int c, int r, int l) {
        const BoardGeometry& g = Tavuri.Geometry();
        // The place's own 30 x 35 box, from its lower right where later places rarely reach.
        const int left = g.CoordX(c - 1, l - 1) - 6, top = g.CoordY(r - 1, l - 1);
        for (int y = top; y < top + 35; y += 2)
            for (int x = left + 29; x >= left; x -= 2)
                if (WhatAdd(B(), g, x - g.BoardOriginX, y - g.BoardOriginY) == AddPlace{c, r, l}) {
                    Tavuri.ButtonDown(MouseButton::Left, x, y);
                    return;
                }
        FAIL() << "no point offers place " << c << "," << r << "," << l;
    }

    // Releases the right button over a visible part of the tile at board place (c, r, l).
    void RemoveAt(int c, int r, int l) {
        const int n = B().Cell(c, r, l);
        ASSERT_GT(n, 0) << "no tile at " << c << "," << r << "," << l;
        const BoardGeometry& g = Tavuri.Geometry();
        const int left = g.CoordX(c - 1, l - 1) - 6, top = g.CoordY(r - 1, l - 1);
        for (int y = top; y < top + g.TileHeight + 6; ++y)
            for (int x = left; x < left + g.TileWidth + 6; ++x)
                if (WhatTileThere(B(), g, x - g.BoardOriginX, y - g.BoardOriginY) == n) {
                    Tavuri.ButtonDown(MouseButton::Right, x, y);
                    return;
                }
        FAIL() << "tile " << n << " is nowhere visible";
    }

    // Four tiles side by side on level 1 (anchors two columns apart), from board column c.
    void BuildRow(int c = 10, int r = 8) {
        for (int k = 0; k < 4; ++k)
            AddAt(c + 2 * k, r, 1);
    }

    std::string LayoutPath(const std::string& name) const {
        return (Dir.Path() / "Layouts" / name).string();
    }

    // Plays the game on show to its end: any two free tiles of one match group, clicked.
    void PlayToTheEnd() {
        for (int guard = 0; guard < 100 && B().TilesLeft > 0; ++guard) {
            bool removed = false;
            for (int a = 1; a <= 144 && !removed; ++a)
                for (int b = a + 1; b <= 144 && !removed; ++b) {
                    if (!B().Place(a).OnBoard() || !B().Place(b).OnBoard()) continue;
                    if (MatchGroup(a) != MatchGroup(b)) continue;
                    if (!Dispo(B(), Tavuri.Mode(), a) || !Dispo(B(), Tavuri.Mode(), b)) continue;
                    ClickTile(a);
                    ClickTile(b);
                    removed = true;
                }
            ASSERT_TRUE(removed) << "no pair left with " << B().TilesLeft << " tiles";
        }
    }
};

} // namespace tavuri::test
