// Slider's pictures: tiles at their places, the picked tile inverted, the pointer's outline
// with the highlight option only, and the next box following "Show Next Tiles".
#include <gtest/gtest.h>

#include "presentation/slider_picture.h"
#include "support/slider_boards.h"

namespace tavuri {
namespace {

// Plain art: a grey grid, a dark next box and pieces of one flat colour each.
SliderArt FlatArt() {
    SliderArt art;
    art.Grid = QImage(SliderBoxSize, SliderBoxSize, QImage::Format_RGB32);
    art.Grid.fill(qRgb(100, 100, 100));
    art.NextGrid = QImage(SliderNextWidth, SliderNextHeight, QImage::Format_RGB32);
    art.NextGrid.fill(qRgb(20, 20, 20));
    for (int i = 0; i < 7; ++i) {
        QImage piece(38, 38, QImage::Format_ARGB32);
        piece.fill(qRgb(30 * i + 10, 200 - 20 * i, 40));
        art.Clicko[static_cast<size_t>(i)] = piece;
    }
    return art;
}

QRgb PieceColour(int value) {
    return FlatArt().Clicko[static_cast<size_t>(value - 1)].pixel(0, 0);
}

class SliderPictureTest : public ::testing::Test {
protected:
    SliderArt Art = FlatArt();
    SliderScene Scene;
};

TEST_F(SliderPictureTest, TilesStandAtTheirPlaces) {
    Scene.Board = test::SliderRows({"300000000", "000000000", "000000000", "000000000", "000000000",
                                    "000000000", "000000000", "000000000", "000000002"});
    const QImage p = PaintSliderBoard(Art, Scene);
    ASSERT_EQ(p.size(), QSize(320, 320));
    // Cell (1, 1) from (16, 10), cell (9, 9) from (272, 266), each 38 x 38.
    EXPECT_EQ(p.pixel(16, 10), PieceColour(3));
    EXPECT_EQ(p.pixel(53, 47), PieceColour(3));
    EXPECT_EQ(p.pixel(54, 47), qRgb(100, 100, 100));
    EXPECT_EQ(p.pixel(272, 266), PieceColour(2));
    EXPECT_EQ(p.pixel(309, 303), PieceColour(2));
    EXPECT_EQ(p.pixel(150, 150), qRgb(100, 100, 100));
}

TEST_F(SliderPictureTest, ThePickedTileIsInverted) {
    Scene.Board = test::SliderRows({"040000000"});
    const QImage plain = PaintSliderBoard(Art, Scene);
    Scene.Selection = {2, 1};
    const QImage picked = PaintSliderBoard(Art, Scene);
    // The face square from (54, 10), 32 x 32, turns to its opposite; the raised edge does not.
    const QRgb c = PieceColour(4);
    const QRgb inverted = qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c));
    EXPECT_EQ(picked.pixel(54, 10), inverted);
    EXPECT_EQ(picked.pixel(85, 41), inverted);
    EXPECT_EQ(picked.pixel(49, 30), c) << "the left edge stays";
    EXPECT_EQ(picked.pixel(60, 44), c) << "the bottom edge stays";
    // A selection on an empty cell marks nothing.
    Scene.Selection = {5, 5};
    EXPECT_EQ(PaintSliderBoard(Art, Scene), plain);
}

TEST_F(SliderPictureTest, ThePointerIsOutlinedOnlyWithTheHighlightOption) {
    Scene.Board = test::SliderRows({"500000000"});
    Scene.PenColor = qRgb(255, 0, 0);
    const QImage plain = PaintSliderBoard(Art, Scene);
    Scene.Hover = {1, 1};
    EXPECT_EQ(PaintSliderBoard(Art, Scene), plain);
    Scene.HighlightSlider = true;
    const QImage overTile = PaintSliderBoard(Art, Scene);
    EXPECT_EQ(overTile.pixel(22, 20), qRgb(255, 0, 0)) << "the face's left side";
    EXPECT_EQ(overTile.pixel(38, 26), PieceColour(5)) << "hollow";
    Scene.Hover = {3, 2};
    const QImage overEmpty = PaintSliderBoard(Art, Scene);
    // Empty cell (3, 2) is outlined from (80, 48).
    EXPECT_EQ(overEmpty.pixel(80, 60), qRgb(255, 0, 0));
    EXPECT_EQ(overEmpty.pixel(96, 64), qRgb(100, 100, 100));
}

TEST_F(SliderPictureTest, TheNextBoxFollowsShowNext) {
    Scene.NextTiles = {0, 3, 6};
    const QImage shown = PaintSliderNext(Art, Scene);
    ASSERT_EQ(shown.size(), QSize(64, 144));
    // Picture NextTiles[k] from (16, 32k - 6), drawn in turn, so each covers the one above.
    EXPECT_EQ(shown.pixel(16, 26), PieceColour(1));
    EXPECT_EQ(shown.pixel(53, 57), PieceColour(1));
    EXPECT_EQ(shown.pixel(16, 58), PieceColour(4));
    EXPECT_EQ(shown.pixel(16, 127), PieceColour(7));
    EXPECT_EQ(shown.pixel(10, 10), qRgb(20, 20, 20));
    Scene.ShowNext = false;
    const QImage hidden = PaintSliderNext(Art, Scene);
    EXPECT_EQ(hidden.pixel(16, 26), qRgb(20, 20, 20));
    EXPECT_EQ(hidden.pixel(40, 100), qRgb(20, 20, 20));
}

} // namespace
} // namespace tavuri
