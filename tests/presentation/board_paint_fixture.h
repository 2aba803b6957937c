// A board painted at 704 x 468 with the 40 x 50 grid test tileset, no labels and no stretching.
#pragma once

#include <gtest/gtest.h>

#include "board/board.h"
#include "board/geometry.h"
#include "presentation/board_renderer.h"
#include "presentation/picture_fixtures.h"
#include "presentation/tileset.h"

namespace tavuri::test {

// Fixture whose SetUp leaves a tileset, a geometry, a background and a renderer all at 704 x 468.
class BoardPaintTest : public testing::Test {
protected:
    void SetUp() override {
        tileset.SetPicture(MakeGridTileset(40, 50));
        TilesetOptions options;
        options.StretchTileset = false;
        options.ShowRomanized = false;
        // ChangeTexture must succeed before the tile sizes are read, since geometry copies them
        // next.
        ASSERT_TRUE(tileset.ChangeTexture({704, 468}, options));
        geometry.TileWidth = tileset.TileWidth();
        geometry.TileHeight = tileset.TileHeight();
        geometry.SetMargeHaute(GameMode::Solitaire, 704, 468);
        background = MakeBackground(704, 468);
        renderer.Resize({704, 468});
        renderer.SetBackground(background);
        // A tile count above zero keeps FullRedraw painting; with none left and time on the clock
        // it ends the game instead.
        board.TilesLeft = 1;
    }

    Board board;
    BoardGeometry geometry;
    Tileset tileset;
    BoardView view;
    QImage background;
    // Declared after the members it is built from, so they are constructed first.
    BoardRenderer renderer{board, geometry, tileset, view};
};

} // namespace tavuri::test
