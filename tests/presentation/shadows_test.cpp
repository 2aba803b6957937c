// Shadows: which pieces fall on a tile, their pixels, and the darkening on the board picture.
#include "presentation/shadows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/geometry.h"
#include "presentation/board_renderer.h"
#include "presentation/board_paint_fixture.h"
#include "presentation/picture_fixtures.h"

namespace tavuri {
namespace {

constexpr std::uint16_t Bits(std::initializer_list<int> pieces) {
    std::uint16_t bits = 0;
    for (int p : pieces)
        bits = static_cast<std::uint16_t>(bits | (1u << p));
    return bits;
}

struct PiecesCase {
    const char* name;
    std::vector<std::pair<int, int>> above; // (dc, dr) of tiles one level up
    std::uint16_t expected;
};

TEST(ShadowPiecesTest, NeighboursAboveGiveTheirPieces) {
    const PiecesCase cases[] = {
        {"nothing above", {}, 0},
        {"fully covered", {{0, 0}}, 0},
        {"covered left and right", {{-1, 0}, {1, 0}}, 0},
        {"covered above and below", {{0, -1}, {0, 1}}, 0},
        {"four corners", {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, 0},
        {"three corners", {{-1, -1}, {-1, 1}, {1, -1}}, Bits({1, 2, 7, 8, 10, 12, 13, 14, 11, 15})},
        {"a tile above", {{0, -2}}, Bits({0, 1, 2, 3, 4})},
        {"a tile to the left", {{-2, 0}}, Bits({5, 6, 7, 8, 9})},
        {"above-left", {{-2, -2}}, Bits({4, 5})},
        {"half a tile left", {{-1, 0}}, Bits({2, 10, 12, 13, 15})},
        {"left and above", {{-2, 0}, {0, -2}}, Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {"right and below cast nothing", {{2, 0}, {0, 2}, {2, 2}}, 0},
    };
    for (const PiecesCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.PutTile(1, {10, 10, 2});
        int n = 2;
        for (const auto& [dc, dr] : c.above)
            board.PutTile(n++, {10 + dc, 10 + dr, 3});
        EXPECT_EQ(ShadowPiecesAt(board, 10, 10, 2), c.expected);
    }
    // The top level never gets a shadow; an undealt place casts none.
    Board board;
    board.PutTile(1, {10, 10, 5});
    EXPECT_EQ(ShadowPiecesAt(board, 10, 10, 5), 0);
    board.SetCell(10, 8, 3, UndealtPlace);
    EXPECT_EQ(ShadowPiecesAt(board, 10, 10, 2), 0);
}

// Pixel (j, i) of a 40 x 50 face darkened how many times by the given pieces.
int Darkenings(ShadowShapes& shapes, std::uint16_t pieces, int j, int i) {
    for (const ShadowRun& run : shapes.Runs(pieces))
        if (run.Row == i && run.Left <= j && j <= run.Right) return run.Times;
    return 0;
}

TEST(ShadowShapesTest, PiecesCoverTheirBands) {
    ShadowShapes shapes;
    shapes.SetTileSize(40, 50); // hw 20, hh 25, s 12
    // Piece 0: rows 0..12, columns 33..39.
    EXPECT_EQ(Darkenings(shapes, Bits({0}), 33, 0), 1);
    EXPECT_EQ(Darkenings(shapes, Bits({0}), 39, 12), 1);
    EXPECT_EQ(Darkenings(shapes, Bits({0}), 32, 0), 0);
    EXPECT_EQ(Darkenings(shapes, Bits({0}), 35, 13), 0);
    // Piece 1 is the 45-degree end: columns 20 + i .. 32.
    EXPECT_EQ(Darkenings(shapes, Bits({1}), 25, 5), 1);
    EXPECT_EQ(Darkenings(shapes, Bits({1}), 24, 5), 0);
    // Pieces that share pixels darken them once...
    EXPECT_EQ(Darkenings(shapes, Bits({0, 1, 2, 3, 4}), 20, 0), 1);
    // ...but 6 and 10, and 9 and 15, twice.
    EXPECT_EQ(Darkenings(shapes, Bits({6, 10}), 5, 20), 2);
    EXPECT_EQ(Darkenings(shapes, Bits({6, 10}), 20, 20), 1);
    EXPECT_EQ(Darkenings(shapes, Bits({9, 15}), 12, 45), 2);
    EXPECT_EQ(Darkenings(shapes, Bits({9, 15}), 13, 45), 1);
    EXPECT_EQ(Darkenings(shapes, Bits({9, 15}), 33, 45), 0);
    // Middle band with d = i - hh: piece 8 covers columns 0..d.
    EXPECT_EQ(Darkenings(shapes, Bits({8}), 3, 28), 1);
    EXPECT_EQ(Darkenings(shapes, Bits({8}), 4, 28), 0);
    // Every run lies on the face.
    for (const ShadowRun& run : shapes.Runs(0xFFFF)) {
        EXPECT_GE(run.Left, 0);
        EXPECT_LE(run.Right, 39);
        EXPECT_LT(run.Row, 50);
    }
    // A tiny face keeps every piece inside it.
    shapes.SetTileSize(2, 3);
    for (const ShadowRun& run : shapes.Runs(0xFFFF)) {
        EXPECT_GE(run.Left, 0);
        EXPECT_LE(run.Right, 1);
        EXPECT_LE(run.Row, 2);
        EXPECT_LE(run.Times, 5);
    }
}

class ShadowPaintTest : public test::BoardPaintTest {
protected:
    QImage Render(bool shadows) {
        view.Shadows = shadows;
        renderer.FullRedraw();
        return renderer.BoardBitmap().copy();
    }
};

TEST_F(ShadowPaintTest, AFullyCoveredTileGetsNoShadow) {
    board.PutTile(1, {10, 8, 1});
    board.PutTile(2, {10, 8, 2});
    EXPECT_EQ(Render(true), Render(false));
}

TEST_F(ShadowPaintTest, ATileAboveDarkensTheTopBandOfTheFaceBelow) {
    board.PutTile(1, {10, 8, 1});
    board.PutTile(2, {10, 6, 2}); // (0, -2) one level up
    const QImage lit = Render(false), shaded = Render(true);
    const int x = geometry.CoordX(9, 0), y = geometry.CoordY(7, 0);
    ShadowShapes shapes;
    shapes.SetTileSize(40, 50);
    int darkened = 0;
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 40; ++j) {
            const QRgb before = lit.pixel(x + j, y + i), after = shaded.pixel(x + j, y + i);
            const int times = Darkenings(shapes, Bits({0, 1, 2, 3, 4}), j, i);
            const auto dark = [&](int v) { return std::max(0, v - 60 * times); };
            ASSERT_EQ(qRed(after), dark(qRed(before))) << j << "," << i;
            ASSERT_EQ(qGreen(after), dark(qGreen(before)));
            ASSERT_EQ(qBlue(after), dark(qBlue(before)));
            darkened += times > 0 && before != after;
        }
    EXPECT_GT(darkened, 200);
    // Outside the face below, shadows change nothing.
    for (int j = -6; j < 0; ++j)
        EXPECT_EQ(lit.pixel(x + j, y + 20), shaded.pixel(x + j, y + 20));
}

TEST_F(ShadowPaintTest, ShadowsNearThePictureEdgeStayInside) {
    geometry.BoardOriginX -= 300;
    geometry.BoardOriginY -= 180;
    board.PutTile(1, {1, 1, 1});
    board.PutTile(2, {2, 1, 2});
    board.PutTile(3, {34, 20, 1});
    board.PutTile(4, {33, 19, 2});
    const QImage lit = Render(false), shaded = Render(true);
    EXPECT_EQ(shaded.size(), QSize(704, 468));
    EXPECT_NE(lit, shaded);
}

} // namespace
} // namespace tavuri
