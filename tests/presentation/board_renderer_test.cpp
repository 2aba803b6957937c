// Board painting: transparency, painting order, the cut bottom side, marks, Memory and the
// editor, and the hooks of a repaint.
#include "presentation/board_renderer.h"

#include <gtest/gtest.h>

#include "board/tile_set.h"
#include "presentation/board_paint_fixture.h"
#include "presentation/picture_fixtures.h"

namespace tavuri {
namespace {

using test::Rgb;

class RendererTest : public test::BoardPaintTest {
protected:
    void SetUp() override {
        BoardPaintTest::SetUp();
        view.Shadows = false;
    }

    void Put(int tile, int column, int row, int level) {
        board.PutTile(tile, {column, row, level});
    }
    // Where the face of a tile at a 1-based place starts.
    QPoint Origin(int column, int row, int level) const {
        return {geometry.CoordX(column - 1, level - 1), geometry.CoordY(row - 1, level - 1)};
    }
    // A pixel of a cell of a tileset picture, (0, 0) being the cell's top-left (left side).
    QRgb CellPixel(const QImage& picture, TileCell cell, int x, int y) const {
        const QPoint o = tileset.CellOrigin(cell);
        return Rgb(picture, o.x() + x, o.y() + y);
    }
    bool MaskWhite(int x, int y) const {
        return CellPixel(tileset.TilesetBitmap(), MaskCell, x, y) == 0xFFFFFF;
    }
    QRgb Shown(int x, int y) const { return Rgb(renderer.BoardBitmap(), x, y); }
};

TEST_F(RendererTest, ATileIsCopiedWithItsCornersTransparent) {
    Put(1, 10, 8, 1);
    renderer.FullRedraw();
    const QPoint o = Origin(10, 8, 1);
    const TileCell cell = FaceCell(TileFace(1));
    int transparent = 0;
    for (int y = -3; y < 56 + 3; ++y)
        for (int x = -3; x < 46 + 3; ++x) {
            const int px = o.x() - 6 + x, py = o.y() + y;
            const bool inBox = x >= 0 && y >= 0 && x < 46 && y < 56;
            if (!inBox || MaskWhite(x, y)) {
                ASSERT_EQ(Shown(px, py), Rgb(background, px, py)) << x << "," << y;
                transparent += inBox;
            } else {
                ASSERT_EQ(Shown(px, py), CellPixel(tileset.TilesetBitmap(), cell, x, y))
                    << x << "," << y;
            }
        }
    EXPECT_EQ(transparent, 36);
}

TEST_F(RendererTest, LeftHandAndUpperTilesArePaintedLast) {
    Put(1, 12, 8, 1); // right-hand neighbour: its left side lies under tile 5's face
    Put(5, 10, 8, 1);
    Put(9, 10, 12, 1); // upper-row tile 5 is painted before this lower one
    Put(13, 11, 9, 2); // one level up, over both
    renderer.FullRedraw();
    const QPoint left = Origin(10, 8, 1), up = Origin(11, 9, 2);
    // The last face columns of tile 5 cover tile 1's left side...
    EXPECT_EQ(Shown(left.x() + 39, left.y() + 10),
              CellPixel(tileset.TilesetBitmap(), FaceCell(TileFace(5)), 45, 10));
    // ...and the upper tile covers both where it lies.
    EXPECT_EQ(Shown(up.x() + 5, up.y() + 40),
              CellPixel(tileset.TilesetBitmap(), FaceCell(TileFace(13)), 11, 40));
    // Tile 9's top rows are not covered by tile 5's bottom side: rows are painted downwards.
    const QPoint low = Origin(10, 12, 1);
    EXPECT_EQ(Shown(low.x() + 10, low.y() + 2),
              CellPixel(tileset.TilesetBitmap(), FaceCell(TileFace(9)), 16, 2));
}

TEST_F(RendererTest, TheBottomSideStopsAtTheSlantedSideOfTheTileBelowRight) {
    Put(1, 10, 8, 1);   // tile A
    Put(40, 11, 10, 1); // tile B: one column right, two rows down
    renderer.FullRedraw();
    const QPoint a = Origin(10, 8, 1);
    const int w = 40, h = 50, hw = 20;
    const TileCell cellA = FaceCell(TileFace(1)), cellB = FaceCell(TileFace(40));
    const QImage& tiles = tileset.TilesetBitmap();
    for (int k = 0; k < 6; ++k) {
        const int y = a.y() + h + k;
        // A's bottom side up to B's left side.
        for (int x = 0; x < hw; ++x)
            EXPECT_EQ(Shown(a.x() - 6 + x, y), CellPixel(tiles, cellA, x, h + k)) << x << "," << k;
        // The slanted top end of B's left side, over A's side where B is transparent.
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(Shown(a.x() - 6 + hw + x, y), MaskWhite(x, k)
                                                        ? CellPixel(tiles, cellA, hw + x, h + k)
                                                        : CellPixel(tiles, cellB, x, k))
                << x << "," << k;
        // Past it, B's face shows instead of A's bottom side.
        for (int x = hw; x < w; ++x)
            EXPECT_EQ(Shown(a.x() + x, y), CellPixel(tiles, cellB, 6 + x - hw, k)) << x << "," << k;
    }
}

TEST_F(RendererTest, TheGhostPlaceCutsTheBottomSideToo) {
    view.Mode = GameMode::LayoutEditor;
    Put(1, 10, 8, 1);
    view.GhostTile = {10, 9, 0}; // 0-based: column 11, row 10, level 1
    renderer.FullRedraw();
    const QPoint a = Origin(10, 8, 1);
    // Both show the back in the editor; right of the cut the ghost's face shows.
    EXPECT_EQ(Shown(a.x() + 30, a.y() + 52),
              CellPixel(tileset.TilesetBitmap(), TileBackCell, 6 + 10, 2));
    EXPECT_EQ(Shown(a.x() + 10, a.y() + 20),
              CellPixel(tileset.TilesetBitmap(), TileBackCell, 16, 20));
}

enum class Look { Plain, Darkened, Brightened, Inverted, Back };

struct MarkCase {
    const char* name;
    GameMode mode;
    std::uint8_t selected;
    std::int32_t hint;
    std::uint8_t hover;
    HighlightMode highlight;
    bool invert, pathFound;
    Look look;
    bool outline;
};

TEST_F(RendererTest, MarksFollowTheModeAndTheOptions) {
    using HM = HighlightMode;
    using GM = GameMode;
    const MarkCase cases[] = {
        {"plain", GM::Solitaire, 0, 0, 0, HM::GreenRectangle, false, false, Look::Plain, false},
        {"selected", GM::Solitaire, 1, 0, 0, HM::GreenRectangle, false, false, Look::Darkened,
         false},
        {"hint", GM::Solitaire, 0, 1, 0, HM::GreenRectangle, false, false, Look::Brightened, false},
        {"hint number above 255", GM::Solitaire, 0, 257, 0, HM::GreenRectangle, false, false,
         Look::Plain, false},
        {"pointer rectangle", GM::Solitaire, 0, 0, 1, HM::RedRectangle, false, false, Look::Plain,
         true},
        {"coloured pointer", GM::TwoPlayer, 0, 0, 1, HM::ColoredTile, false, false,
         Look::Brightened, false},
        {"selected and pointed", GM::Solitaire, 1, 0, 1, HM::BlueRectangle, false, false,
         Look::Darkened, true},
        {"inverted selection", GM::Solitaire, 1, 0, 0, HM::GreenRectangle, true, false,
         Look::Inverted, false},
        {"inverted hint", GM::Rivers, 0, 1, 0, HM::GreenRectangle, true, false, Look::Inverted,
         false},
        {"path shown", GM::Rivers, 1, 1, 1, HM::GreenRectangle, false, true, Look::Plain, false},
        {"memory face down", GM::Memory, 0, 1, 1, HM::GreenRectangle, false, false, Look::Back,
         true},
        {"memory coloured pointer", GM::Memory, 0, 0, 1, HM::ColoredTile, false, false, Look::Back,
         false},
        {"memory turned up", GM::Memory, 1, 0, 0, HM::GreenRectangle, false, false, Look::Plain,
         false},
        {"editor", GM::LayoutEditor, 1, 1, 1, HM::GreenRectangle, true, false, Look::Back, false},
    };
    Put(1, 10, 8, 1);
    const QPoint o = Origin(10, 8, 1);
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        view.Mode = c.mode;
        view.Selected1 = c.selected;
        view.HintTile1 = c.hint;
        view.HoverTile = c.hover;
        view.Highlight = c.highlight;
        view.PenColor = HighlightPenColor(c.highlight);
        view.Invert = c.invert;
        view.PathFound = c.pathFound;
        renderer.FullRedraw();
        const TileCell cell = c.look == Look::Back ? TileBackCell : FaceCell(TileFace(1));
        // The marked looks come as the one cell, the others from the whole tileset.
        const bool markedLook = c.look == Look::Darkened || c.look == Look::Brightened;
        const QImage marked =
            tileset.MarkedCell(cell, c.look == Look::Darkened ? TileMark::Selected : TileMark::Lit);
        const auto sourcePixel = [&](int x, int y) {
            return markedLook ? Rgb(marked, x, y) : CellPixel(tileset.TilesetBitmap(), cell, x, y);
        };
        for (int y = 0; y < 56; y += 1)
            for (int x = -6; x < 40; x += 1) {
                if (MaskWhite(x + 6, y)) continue;
                const bool onOutline = x >= 0 && y < 50 && (x < 3 || x >= 37 || y < 3 || y >= 47);
                QRgb expected = sourcePixel(x + 6, y);
                if (c.look == Look::Inverted && x >= 0 && x <= 38 && y >= 1 && y <= 49)
                    expected = ~expected & 0xFFFFFF;
                if (c.outline && onOutline) expected = HighlightPenColor(c.highlight) & 0xFFFFFF;
                ASSERT_EQ(Shown(o.x() + x, o.y() + y), expected) << x << "," << y;
            }
    }
}

TEST_F(RendererTest, TheEditorShowsBacksAndTheGhostTile) {
    view.Mode = GameMode::LayoutEditor;
    Put(1, 10, 8, 1);
    view.GhostTile = {19, 9, 0};
    renderer.FullRedraw();
    const QPoint ghost = Origin(20, 10, 1), tile = Origin(10, 8, 1);
    EXPECT_EQ(Shown(ghost.x() + 12, ghost.y() + 20),
              CellPixel(tileset.TilesetBitmap(), TileBackCell, 18, 20));
    EXPECT_EQ(Shown(tile.x() + 12, tile.y() + 20),
              CellPixel(tileset.TilesetBitmap(), TileBackCell, 18, 20));
    // Moving the ghost and repainting both places erases the old one.
    view.GhostTile = {24, 9, 0};
    renderer.RedrawPlace(RepaintKind::Ghost, 19, 9, 0);
    renderer.RedrawPlace(RepaintKind::Ghost, 24, 9, 0);
    EXPECT_EQ(Shown(ghost.x() + 12, ghost.y() + 20),
              Rgb(background, ghost.x() + 12, ghost.y() + 20));
    const QPoint moved = Origin(25, 10, 1);
    EXPECT_EQ(Shown(moved.x() + 12, moved.y() + 20),
              CellPixel(tileset.TilesetBitmap(), TileBackCell, 18, 20));
}

TEST_F(RendererTest, RedrawDispatchesByModeAndEndsAClearedGame) {
    int presented = 0, cleared = 0, panel = 0, clicks = 0, slider = 0;
    QRect lastArea;
    renderer.Hooks.Present = [&](const QRect& area) { ++presented, lastArea = area; };
    renderer.Hooks.BoardCleared = [&] { ++cleared; };
    renderer.Hooks.RefreshPanel = [&] { ++panel; };
    renderer.Hooks.RedrawClicks = [&](QImage& picture, const QRect&) {
        ++clicks;
        picture.setPixel(0, 0, qRgb(1, 2, 3));
    };
    renderer.Hooks.RedrawSlider = [&] { ++slider; };
    Put(1, 10, 8, 1);

    renderer.FullRedraw();
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(lastArea, QRect(0, 0, 704, 468));
    renderer.RedrawTile(1);
    EXPECT_EQ(presented, 2);
    const QPoint o = Origin(10, 8, 1);
    EXPECT_EQ(lastArea, renderer.RepaintRect(RepaintKind::Tile, o.x(), o.y()));
    EXPECT_FALSE(renderer.DirtyRect().has_value()); // back to the whole picture

    view.Mode = GameMode::Paused;
    renderer.FullRedraw();
    view.Mode = GameMode::Inactive;
    renderer.FullRedraw();
    EXPECT_EQ(presented, 2);
    EXPECT_EQ(panel, 2);

    view.Mode = GameMode::Clicks;
    renderer.FullRedraw();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Shown(0, 0), 0x010203u);
    view.Mode = GameMode::Slider;
    renderer.FullRedraw();
    EXPECT_EQ(slider, 1);
    EXPECT_EQ(presented, 3); // Slider shows its own picture

    // An empty board ends the game once the clock has run, and nothing is painted.
    view.Mode = GameMode::Solitaire;
    board.RemoveTile(1);
    board.TilesLeft = 0;
    renderer.FullRedraw();
    EXPECT_EQ(cleared, 0); // the clock has not run yet
    view.ElapsedSeconds = 12;
    QImage before = renderer.BoardBitmap().copy();
    board.PutTile(1, {10, 8, 1}); // would show if anything were painted
    renderer.FullRedraw();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(renderer.BoardBitmap(), before);
    view.Mode = GameMode::LayoutEditor; // the editor's empty board is just empty
    renderer.FullRedraw();
    EXPECT_EQ(cleared, 1);
    // A game that a board without tiles does not end goes on being painted.
    view.Mode = GameMode::Slider;
    view.ClearedBoardEnds = false;
    renderer.FullRedraw();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(slider, 2);
}

TEST_F(RendererTest, WithoutABackgroundOfTheRightSizeTheRestIsBlack) {
    renderer.SetBackground(test::MakeBackground(100, 50));
    renderer.FullRedraw();
    EXPECT_EQ(Shown(10, 10), Rgb(test::MakeBackground(100, 50), 10, 10));
    EXPECT_EQ(Shown(300, 10), 0u);
    EXPECT_EQ(Shown(10, 300), 0u);
}

} // namespace
} // namespace tavuri
