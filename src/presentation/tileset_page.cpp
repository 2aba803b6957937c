// Painting the "View Tileset" page.
#include "presentation/tileset_page.h"

#include <QFontMetrics>
#include <QPainter>

#include "presentation/tileset.h"

namespace tavuri {

QPoint TilesetPageFacePlace(int face) {
    const auto column = [](int k) { return 10 + 45 * k; };
    if (face >= 1 && face <= 9) return {column(face - 1), 34};
    if (face >= 10 && face <= 18) return {column(face - 10), 114};
    if (face >= 19 && face <= 27) return {column(face - 19), 194};
    if (face >= 28 && face <= 31) return {column(face - 28), 274};
    if (face >= 32 && face <= 35) return {column(face - 32 + 5), 274};
    if (face >= 36 && face <= 38) return {440 + 45 * (face - 36), 194};
    if (face >= 39 && face <= 40) return {440 + 45 * (face - 39), 34};
    if (face >= 41 && face <= 42) return {440 + 45 * (face - 41), 114};
    return {};
}

int TilesetHeadingRoom(int heading) {
    // Left of the divider (x 422) for the suits, from its far side to the page's edge for the
    // honours; "Seasons" ends at x 408 and starts right of "Flowers", which takes the first half.
    if (heading == 3) return 200;
    if (heading == 4) return 408 - 215;
    if (heading >= 5) return TilesetPageSize.width() - 440 - 4;
    return 422 - 10 - 4;
}

QFont TilesetHeadingFont(const QString& text, int heading, const QFont& font) {
    const int room = TilesetHeadingRoom(heading);
    QFont fitted = font;
    // Down to a size that is still legible; below it the text is cut at its room.
    while (QFontMetrics(fitted).horizontalAdvance(text) > room) {
        if (fitted.pixelSize() > 6) {
            fitted.setPixelSize(fitted.pixelSize() - 1);
        } else if (fitted.pixelSize() <= 0 && fitted.pointSizeF() > 5.5) {
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        } else {
            break;
        }
    }
    return fitted;
}

QImage PaintTilesetPage(const Tileset& tileset, const QImage& backdrop,
                        const std::array<QString, 7>& headings, const QFont& font) {
    QImage page(TilesetPageSize, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    if (!backdrop.isNull()) painter.drawImage(page.rect(), backdrop);
    if (tileset.Ready()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize faceSize(tileset.TileWidth(), tileset.TileHeight());
        for (int face = 1; face <= 42; ++face) {
            // The face area of the cell: right of the left side, above the bottom side.
            const QPoint cell = tileset.CellOrigin(FaceCell(face)) + QPoint(TileSide, 0);
            painter.drawImage(QRect(TilesetPageFacePlace(face), TilesetPageFace),
                              tileset.TilesetBitmap(), QRect(cell, faceSize));
        }
    }
    painter.setPen(Qt::black);
    const QPoint places[] = {{10, 14}, {10, 92},  {10, 172}, {10, 252},
                             {0, 252}, {440, 14}, {440, 172}};
    for (std::size_t k = 0; k < headings.size(); ++k) {
        const int room = TilesetHeadingRoom(static_cast<int>(k));
        const QFont fitted = TilesetHeadingFont(headings[k], static_cast<int>(k), font);
        const QFontMetrics metrics(fitted);
        painter.setFont(fitted);
        QPoint at = places[k];
        if (k == 4) at.setX(408 - metrics.horizontalAdvance(headings[k])); // ends at x 408
        painter.drawText(QRect(at, QSize(room, metrics.height())), Qt::AlignLeft | Qt::AlignTop,
                         headings[k]);
    }
    // The divider between the suits and the honours, in page coordinates (the panel's bevel
    // is 2 pixels wide).
    painter.drawLine(424 - 2, 8 - 2, 424 - 2, 8 - 2 + 336);
    return page;
}

} // namespace tavuri
