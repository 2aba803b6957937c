// Painting the Clicks board: where each piece lands, which of two overlapping pieces shows,
// and that only the asked area changes.
#include <gtest/gtest.h>

#include "games/clicks/clicks_geometry.h"
#include "presentation/clicks_picture.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

// Seven opaque pieces of one colour each, so every pixel tells which piece painted it.
ClickoList SolidPieces() {
    ClickoList pieces;
    for (int i = 0; i < ClickoCount; ++i) {
        pieces[static_cast<size_t>(i)] =
            QImage(ClickoSize, ClickoSize, QImage::Format_ARGB32_Premultiplied);
        pieces[static_cast<size_t>(i)].fill(QColor(30 * (i + 1), 255 - 30 * i, 100));
    }
    return pieces;
}

constexpr QRgb Background = 0xff102030;

QImage Picture() {
    QImage picture(704, 468, QImage::Format_RGB888);
    picture.fill(Background);
    return picture;
}

TEST(ClicksPicture, LaterColumnsAndRowsCoverTheEdges) {
    const ClickoList pieces = SolidPieces();
    ClicksBoard board;
    board.Set(0, 11, 1);
    board.Set(1, 11, 2);
    board.Set(1, 10, 3);
    QImage picture = Picture();
    RedrawClicks(picture, picture.rect(), board, pieces);
    const ClicksArea a = ClicksArea::In(704, 468);
    const auto colour = [&](int v) { return pieces[static_cast<size_t>(v - 1)].pixel(0, 0); };
    struct Case {
        const char* name;
        int x, y;
        QRgb want;
    };
    const Case cases[] = {
        {"face of (1, 11)", a.Left + 32 * 2 + 10, a.Top + 32 * 12 + 10, colour(2)},
        // Column 0 is painted after column 1, so its face hides column 1's left edge.
        {"left edge of (1, 11)", a.PictureX(1) + 2, a.PictureY(11) + 10, colour(1)},
        // Row 11 is painted after row 10, so its face hides row 10's bottom edge.
        {"bottom edge of (1, 10)", a.PictureX(1) + 20, a.PictureY(10) + 34, colour(2)},
        {"left edge of (0, 11), no neighbour", a.PictureX(0) + 2, a.PictureY(11) + 10, colour(1)},
        {"bottom edge of (0, 11)", a.PictureX(0) + 20, a.PictureY(11) + 35, colour(1)},
        {"an empty cell", a.Left + 32 * 4 + 10, a.Top + 32 * 12 + 10, Background},
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture.pixel(c.x, c.y), c.want) << c.name;
}

TEST(ClicksPicture, OnlyTheAreaChanges) {
    ClicksBoard board;
    for (int c = 0; c < ClicksColumns; ++c)
        for (int r = 0; r < ClicksRows; ++r)
            board.Set(c, r, static_cast<std::uint8_t>(1 + (c + r) % 6));
    QImage picture = Picture();
    const QRect area(200, 100, 50, 40);
    RedrawClicks(picture, area, board, SolidPieces());
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) {
            if (!area.contains(x, y)) {
                ASSERT_EQ(picture.pixel(x, y), Background) << x << "," << y;
            }
        }
    EXPECT_NE(picture.pixel(220, 120), Background);
}

TEST(ClicksPicture, TransparentCornersShowTheBackground) {
    const ClickoList pieces =
        LoadClicko(QString::fromStdString((test::SourceDir() / "resources/clicko").string()));
    ClicksBoard board;
    board.Set(5, 11, 1);
    QImage picture = Picture();
    RedrawClicks(picture, picture.rect(), board, pieces);
    const ClicksArea a = ClicksArea::In(704, 468);
    EXPECT_EQ(picture.pixel(a.PictureX(5), a.PictureY(11)), Background);
    EXPECT_EQ(picture.pixel(a.PictureX(5) + 37, a.PictureY(11) + 37), Background);
    EXPECT_NE(picture.pixel(a.PictureX(5) + 20, a.PictureY(11) + 16), Background);
}

} // namespace
} // namespace tavuri
