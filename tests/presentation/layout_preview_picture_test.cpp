// The chooser's previews: the miniature tile with black made transparent, the purple or
// background fill, and each place's tile at its spot in the painting order.
#include <gtest/gtest.h>

#include <QPainter>

#include "picture_fixtures.h"
#include "presentation/layout_preview_picture.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

QImage Minus() {
    return LoadMinusTile(
        QString::fromStdString((test::SourceDir() / "resources" / "2.bmp").string()));
}

// The expected picture, pixel by pixel: the tile's non-black pixels copied over the background.
void Stamp(QImage& into, const QImage& bitmap, int x0, int y0) {
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = bitmap.pixel(x, y) & 0xFFFFFF;
            const int tx = x0 + x, ty = y0 + y;
            if (p != 0 && tx >= 0 && ty >= 0 && tx < into.width() && ty < into.height())
                into.setPixel(tx, ty, p | 0xFF000000);
        }
}

TEST(LayoutPreviewPicture, TheMiniatureTileIsThirteenByFifteenWithBlackTransparent) {
    const QImage minus = Minus();
    ASSERT_EQ(minus.size(), QSize(13, 15));
    const QImage raw(QString::fromStdString((test::SourceDir() / "resources" / "2.bmp").string()));
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 13; ++x) {
            const bool black = (raw.pixel(x, y) & 0xFFFFFF) == 0;
            EXPECT_EQ(qAlpha(minus.pixel(x, y)) == 0, black) << x << "," << y;
        }
}

TEST(LayoutPreviewPicture, WithoutBackgroundThePreviewIsPurple) {
    const QImage purple = PreviewBackground(test::MakeBackground(640, 480), false);
    ASSERT_EQ(purple.size(), QSize(206, 138));
    EXPECT_EQ(purple.pixel(0, 0) & 0xFFFFFF, qRgb(128, 0, 128) & 0xFFFFFF);
    EXPECT_EQ(purple.pixel(205, 137) & 0xFFFFFF, qRgb(128, 0, 128) & 0xFFFFFF);
    // No background picture at all falls back to purple as well.
    EXPECT_EQ(PreviewBackground(QImage(), true).pixel(3, 3) & 0xFFFFFF,
              qRgb(128, 0, 128) & 0xFFFFFF);
    const QImage stretched = PreviewBackground(test::MakeBackground(640, 480), true);
    EXPECT_NE(stretched.pixel(10, 10) & 0xFFFFFF, qRgb(128, 0, 128) & 0xFFFFFF);
}

TEST(LayoutPreviewPicture, EachPlaceShowsItsTileInPaintingOrder) {
    const QImage minus = Minus();
    const QImage background = PreviewBackground(QImage(), false);
    PreviewGrid grid;
    // Two neighbours on level 0 and one resting on them on level 1; a place at the far corner.
    const int places[][3] = {{4, 3, 0}, {6, 3, 0}, {5, 3, 1}, {33, 19, 0}};
    for (const auto& p : places)
        grid.Set(p[0], p[1], p[2], 1);
    const QImage shown = ComposePreview(background, grid, minus);

    QImage expected = background.convertToFormat(QImage::Format_RGB32);
    // Levels upwards, columns from the right: (6,3,0), (4,3,0), then (5,3,1) on top.
    for (const auto& p : {places[3], places[1], places[0], places[2]})
        Stamp(expected, minus, 5 * p[0] + 3 * p[2] + 14, 6 * p[1] - 3 * p[2] + 8);
    ASSERT_EQ(shown.size(), expected.size());
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differ += (shown.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differ, 0);
}

TEST(LayoutPreviewPicture, AllPreviewsShareTheGridInTurn) {
    test::ScratchDir dir;
    const std::string good = (dir.Path() / "g.lay").string();
    std::string cells(3400, '0');
    cells[0] = '1';
    FILE* f = std::fopen(good.c_str(), "wb");
    std::fputs(("Tavuri 6.0\r\nG\r\n" + cells + "\r\n").c_str(), f);
    std::fclose(f);
    const std::string missing = (dir.Path() / "missing.lay").string();
    const QImage background = PreviewBackground(QImage(), false);
    const auto pictures =
        ComposeLayoutPreviews({good, missing}, PreviewGrid{}, background, Minus());
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], pictures[1]); // the file that cannot be read shows the places before
    EXPECT_NE(pictures[0], background.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace tavuri
