// The "View Tileset" page: every face at its place, the headings, the divider.
#include "presentation/tileset_page.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>

#include "presentation/tileset.h"

namespace tavuri {
namespace {

// A grid tileset of 40 x 50 cells, each filled with a colour of its own.
QColor CellColour(int column, int row) {
    return QColor(40 + 20 * column, 60 + 35 * row, 200);
}

Tileset ColouredTileset() {
    QImage picture(9 * 40, 5 * 50, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 9; ++column)
            painter.fillRect(column * 40, row * 50, 40, 50, CellColour(column, row));
    painter.end();
    Tileset tileset;
    tileset.SetPicture(picture);
    TilesetOptions options;
    options.StretchTileset = false;
    options.ShowRomanized = false;
    EXPECT_TRUE(tileset.ChangeTexture(QSize(704, 468), options));
    return tileset;
}

TEST(TilesetPage, EveryFaceAtItsPlace) {
    const Tileset tileset = ColouredTileset();
    std::array<QString, 7> headings;
    const QImage page = PaintTilesetPage(tileset, QImage(), headings, QFont());
    ASSERT_EQ(page.size(), QSize(589, 349));

    // Each kind: its first face, how many, the cell of the first and the page place of the
    // first, both stepping right.
    const struct {
        int Face, Count, Column, Row, X, Y;
    } kinds[] = {
        {1, 9, 0, 2, 10, 34},    // craks
        {10, 9, 0, 1, 10, 114},  // bamboos
        {19, 9, 0, 0, 10, 194},  // dots
        {28, 4, 0, 4, 10, 274},  // flowers
        {32, 4, 0, 3, 235, 274}, // seasons
        {36, 3, 4, 4, 440, 194}, // dragons
        {39, 2, 4, 3, 440, 34},  // winds north, south
        {41, 2, 6, 3, 440, 114}, // winds east, west
    };
    for (const auto& kind : kinds) {
        for (int k = 0; k < kind.Count; ++k) {
            const int face = kind.Face + k;
            const QPoint place(kind.X + 45 * k, kind.Y);
            EXPECT_EQ(TilesetPageFacePlace(face), place) << face;
            // The middle of the 40 x 50 face shows its cell.
            EXPECT_EQ(page.pixelColor(place + QPoint(20, 25)),
                      CellColour(kind.Column + k, kind.Row))
                << "face " << face;
        }
    }
}

TEST(TilesetPage, HeadingsAndDivider) {
    const Tileset tileset = ColouredTileset();
    std::array<QString, 7> headings;
    for (std::size_t k = 0; k < headings.size(); ++k)
        headings[k] = QString::fromLatin1(TilesetPageHeadings[k]);
    QImage white(10, 10, QImage::Format_RGB32);
    white.fill(Qt::white);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    const QImage page = PaintTilesetPage(tileset, white, headings, font);

    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // "Seasons (once each)" ends at x 408 in the row of the flowers' heading.
    int rightmost = -1, leftmost = 1000;
    for (int y = 252; y < 252 + 16; ++y)
        for (int x = 200; x < 420; ++x)
            if (dark(x, y)) {
                rightmost = std::max(rightmost, x);
                leftmost = std::min(leftmost, x);
            }
    EXPECT_GE(rightmost, 400);
    EXPECT_LT(rightmost, 408);
    EXPECT_GT(leftmost, 250); // right-aligned, far from the flowers heading at x 10
    // "Craks" starts at (10, 14); nothing is written above it.
    bool above = false, heading = false;
    for (int x = 10; x < 120; ++x) {
        for (int y = 0; y < 14; ++y)
            above = above || dark(x, y);
        for (int y = 14; y < 30; ++y)
            heading = heading || dark(x, y);
    }
    EXPECT_FALSE(above);
    EXPECT_TRUE(heading);
    // The divider runs down between the suits and the honours.
    for (int y : {6, 100, 342})
        EXPECT_TRUE(dark(422, y)) << y;
    EXPECT_FALSE(dark(422, 345));
}

// A translated heading longer than its room is drawn smaller, so it stays inside the page and
// off the divider and the other headings.
TEST(TilesetPage, LongHeadingsStayInTheirRoom) {
    const Tileset tileset = ColouredTileset();
    struct Case {
        const char* Text;
        int Heading, Top;
        int RoomEnd; // the first column the heading must leave clear
    };
    const Case cases[] = {
        {"Драконы (по 4 каждого)", 6, 172, TilesetPageSize.width()},
        {"Ветры (по 4 каждого) и ещё много слов", 5, 14, TilesetPageSize.width()},
        {"Бамбуки (по 4 каждого) и ещё очень много слов, длиннее страницы", 1, 92, 422},
    };
    QImage white(10, 10, QImage::Format_RGB32);
    white.fill(Qt::white);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    for (const Case& c : cases) {
        std::array<QString, 7> headings;
        headings[static_cast<std::size_t>(c.Heading)] = QString::fromUtf8(c.Text);
        const QFont fitted =
            TilesetHeadingFont(headings[static_cast<std::size_t>(c.Heading)], c.Heading, font);
        EXPECT_LT(fitted.pixelSize(), font.pixelSize()) << c.Text;
        const QImage page = PaintTilesetPage(tileset, white, headings, font);
        const int left = c.Heading >= 5 ? 440 : 10;
        bool inside = false, outside = false;
        for (int y = c.Top; y < c.Top + 16; ++y) {
            for (int x = left; x < c.RoomEnd - 4; ++x)
                inside = inside || qGray(page.pixel(x, y)) < 128;
            for (int x = c.RoomEnd - 3; x < std::min(c.RoomEnd + 14, TilesetPageSize.width()); ++x)
                if (x != 422) outside = outside || qGray(page.pixel(x, y)) < 128;
        }
        EXPECT_TRUE(inside) << c.Text;
        EXPECT_FALSE(outside) << c.Text;
    }
    // A heading that fits keeps the page's font.
    EXPECT_EQ(TilesetHeadingFont(QStringLiteral("Dots (4 times each)"), 2, font), font);
}

} // namespace
} // namespace tavuri
