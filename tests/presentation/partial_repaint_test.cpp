// Partial repaints: whatever changes around a tile, repainting its neighbourhood leaves the
// board picture exactly as a full repaint would, at every tile size and at the picture's edges.
#include <gtest/gtest.h>

#include <cstring>

#include "board/deal.h"
#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/tile_set.h"
#include "layouts/layout_file.h"
#include "platform/ticks.h"
#include "presentation/board_renderer.h"
#include "presentation/picture_fixtures.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

// Checks that BoardRenderer's partial tile repaints leave its board picture identical to a full
// repaint. Each case builds a grid tileset with the given face size and fits it to the game size
// with the case's stretch and ratio options. It then moves the board origin by the shift and deals
// the Traditional layout into one Board that two renderers share. Tests change the shared
// BoardView or Board and call only the partial renderer's repaints. ExpectSameAsFull then redraws
// the second renderer from scratch and compares the two pictures.
struct SizeCase {
    const char* name;
    QSize game;
    QSize face; // of the grid picture
    bool stretch, keepRatio;
    QPoint shift; // moves the board, to push tiles over the picture's edges
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class PartialRepaintTest : public testing::TestWithParam<SizeCase> {
protected:
    void SetUp() override {
        const SizeCase& c = GetParam();
        // The grid picture is 9 x 5 face cells of c.face each; ChangeTexture then fits them to the
        // game size.
        tileset.SetPicture(test::MakeGridTileset(c.face.width(), c.face.height()));
        TilesetOptions options;
        options.StretchTileset = c.stretch;
        options.KeepRatio = c.keepRatio;
        options.ShowRomanized = false;
        // The geometry copies its tile size from the tileset afterwards, so the texture must be
        // changed first or the geometry would keep stale sizes.
        ASSERT_TRUE(tileset.ChangeTexture(c.game, options));
        geometry.TileWidth = tileset.TileWidth();
        geometry.TileHeight = tileset.TileHeight();
        // The origin is computed for the unshifted board first; a negative shift then pushes tiles
        // past the top-left edge, a positive one past the bottom-right.
        geometry.SetMargeHaute(GameMode::Solitaire, c.game.width(), c.game.height());
        geometry.BoardOriginX += c.shift.x();
        geometry.BoardOriginY += c.shift.y();
        // Both renderers get the same size and background, so any difference comes only from the
        // repaint path.
        for (BoardRenderer* r : {&partial, &full}) {
            r->Resize(c.game);
            r->SetBackground(test::MakeBackground(c.game.width(), c.game.height()));
        }

        LayoutMap map;
        std::string title;
        ASSERT_TRUE(ReadLayFile(test::ShippedLayout("Traditional"), map, title).Ok());
        PutLayoutOnBoard(board, map);
        RandomGenerator random;
        ManualTicks ticks;
        SeedForDeal(random, ticks, true, 4242);
        PlainDeal(board, random);
        // Shadows are on for every comparison, so partial repaints must restore them exactly as
        // well.
        view.Shadows = true;
        // Only the partial renderer starts from a full picture; the full one is redrawn inside
        // each comparison.
        partial.FullRedraw();
    }

    // The partial picture must equal a fresh full repaint of the same state.
    void ExpectSameAsFull(const std::string& step) {
        // The view is shared, so this redraw paints exactly the marks and highlight the partial
        // picture was given.
        full.FullRedraw();
        const QImage& a = partial.BoardBitmap();
        const QImage& b = full.BoardBitmap();
        // Each row is compared as width * 3 bytes, one 24-bit pixel per three bytes; only a row
        // that differs is walked pixel by pixel to report the first differing x.
        for (int y = 0; y < a.height(); ++y)
            if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.width() * 3) != 0) {
                for (int x = 0; x < a.width(); ++x)
                    ASSERT_EQ(a.pixel(x, y), b.pixel(x, y))
                        << step << ": first difference at " << x << "," << y;
            }
    }

    // Removes a tile as play does: the cell is cleared, the neighbourhood repainted, and only
    // then the tile's place forgotten.
    void Remove(int tile) {
        const TilePosition p = board.Place(tile);
        // The cell is emptied before the repaint, so the repaint already sees the tile gone and
        // paints what lies beneath and around it.
        board.SetCell(p.Column, p.Row, p.Level, 0);
        // The repaint still uses the tile's place to find its area, which is why the place is
        // reset only after it.
        partial.RedrawTile(tile);
        board.SetPlace(tile, {});
        // Keeps the tile count in step with the board the full repaint reads.
        --board.TilesLeft;
    }

    Board board;
    BoardGeometry geometry;
    Tileset tileset;
    BoardView view;
    // Both renderers are built over the same board, geometry, tileset and view; those members are
    // declared first, so they exist before the renderers are constructed.
    BoardRenderer partial{board, geometry, tileset, view};
    BoardRenderer full{board, geometry, tileset, view};
};

TEST_P(PartialRepaintTest, PlayingPairsKeepsThePictureWhole) {
    ExpectSameAsFull("start");
    // Up to 12 pairs; the loop stops early once no matching pair is found.
    for (int pair = 0; pair < 12; ++pair) {
        // Recomputed after every removal, since removing a pair frees other tiles.
        IsItFree(board, GameMode::Solitaire, false);
        int a = 0, b = 0;
        // The free list is read from index 1, and only neighbouring entries are tried; with
        // FreeCount 5 the pairs tested are (1,2), (2,3), (3,4) and (4,5).
        for (int k = 1; k < board.FreeCount && a == 0; ++k)
            if (MatchGroup(board.FreeList[k]) == MatchGroup(board.FreeList[k + 1]))
                a = board.FreeList[k], b = board.FreeList[k + 1];
        if (a == 0) break;
        const std::string step = "pair " + std::to_string(pair);
        // Inversion is on for pairs 0, 3, 6 and 9.
        view.Invert = pair % 3 == 0; // no tile is marked while it changes

        // The pointer passes over a, then b, in a rectangle mode and in the coloured mode.
        view.Highlight = pair % 2 ? HighlightMode::ColoredTile : HighlightMode::BlueRectangle;
        view.HoverTile = static_cast<std::uint8_t>(a);
        partial.HLRedrawTile(a);
        ExpectSameAsFull(step + " hover a");
        // Moving the hover from a to b needs both repaints: a to drop its highlight, b to gain it.
        view.HoverTile = static_cast<std::uint8_t>(b);
        partial.HLRedrawTile(a);
        partial.HLRedrawTile(b);
        ExpectSameAsFull(step + " hover b");

        // Selection and hint marks are each repainted through RedrawTile and checked on their own.
        view.Selected1 = static_cast<std::uint8_t>(a);
        partial.RedrawTile(a);
        ExpectSameAsFull(step + " select");
        view.HintTile1 = b;
        partial.RedrawTile(b);
        ExpectSameAsFull(step + " hint");

        // The marks are cleared before the removal, so neither picture marks a tile that has left
        // the board.
        view.Selected1 = 0;
        view.HintTile1 = 0;
        view.HoverTile = 0;
        Remove(a);
        Remove(b);
        ExpectSameAsFull(step + " removed");
    }
}

TEST_P(PartialRepaintTest, ARepaintChangesNothingOutsideItsRectangle) {
    IsItFree(board, GameMode::Solitaire, false);
    ASSERT_GT(board.FreeCount, 0);
    const int tile = board.FreeList[1]; // the leftmost free tile of the lowest number
    const TilePosition p = board.Place(tile);
    // Every pixel the selection repaint changes must lie inside this rectangle, taken at the
    // tile's screen position.
    const QRect area =
        partial.RepaintRect(RepaintKind::Tile, geometry.CoordX(p.Column - 1, p.Level - 1),
                            geometry.CoordY(p.Row - 1, p.Level - 1));
    // copy() makes a separate picture; the reference returned by BoardBitmap would otherwise show
    // the repaint's changes too.
    const QImage before = partial.BoardBitmap().copy();
    view.Selected1 = static_cast<std::uint8_t>(tile);
    partial.RedrawTile(tile);
    const QImage& after = partial.BoardBitmap();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y)) continue;
            ASSERT_TRUE(area.contains(x, y)) << x << "," << y;
            ++changed;
        }
    // At least one pixel must change, so the containment check is not passed by a repaint that
    // does nothing.
    EXPECT_GT(changed, 0);
    ExpectSameAsFull("selected");
}

// The cases cover the unstretched tileset, stretching with and without keeping the ratio, a large
// screen with small and large faces, odd sizes (900 x 515 with 41 x 51 faces), and shifts over
// both corners; each test is named after its case.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PartialRepaintTest,
    testing::Values(SizeCase{"Classic", {704, 468}, {40, 50}, false, false, {}},
                    SizeCase{"Small", {704, 468}, {40, 50}, true, true, {}},
                    SizeCase{"Wide", {1920, 1080}, {40, 50}, true, false, {}},
                    SizeCase{"Large", {1920, 1080}, {120, 150}, true, true, {}},
                    SizeCase{"OddHeight", {900, 515}, {41, 51}, true, false, {}},
                    SizeCase{"OverTopLeft", {704, 468}, {40, 50}, false, false, {-60, -70}},
                    SizeCase{"OverBottomRight", {704, 468}, {40, 50}, false, false, {50, 60}}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavuri
