// Painting Slider's board and next box.
#include "presentation/slider_picture.h"

#include <QPainter>

namespace tavuri {
namespace {

constexpr int Face = 32; // the square the selection inverts and the pointer outlines

// A black picture of the given size with the backdrop at its top-left; a smaller or null backdrop
// leaves the rest black.
QImage Canvas(const QImage& backdrop, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    if (!backdrop.isNull()) p.drawImage(0, 0, backdrop);
    return picture;
}

void DrawTile(QPainter& p, const SliderArt& art, std::uint8_t value, int x, int y) {
    // Values from 1 to the number of Clicko pictures pick Clicko[value - 1]; 0 and larger values
    // draw nothing.
    if (value < 1 || value > art.Clicko.size()) return;
    const QImage& piece = art.Clicko[value - 1];
    if (!piece.isNull()) p.drawImage(x, y, piece);
}

// An exclusive-or with white: every colour turns to its opposite.
void Invert(QImage& picture, const QRect& area) {
    // Clipped to the picture; flipping only the low 24 bits leaves the top byte alone, and a
    // second pass restores the colours.
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            line[x] ^= 0x00FFFFFFu;
    }
}

} // namespace

QImage PaintSliderBoard(const SliderArt& art, const SliderScene& scene) {
    QImage picture = Canvas(art.Grid, SliderBoxSize, SliderBoxSize);
    QPainter p(&picture);
    // Columns run right to left and rows top to bottom, so where tiles overlap, the one to the
    // left or below is drawn over the other.
    for (int x = SliderSize; x >= 1; --x)
        for (int y = 1; y <= SliderSize; ++y) {
            const std::uint8_t value = scene.Board.Cell(x, y);
            const int tx = SliderTileX(x), ty = SliderTileY(y);
            if (value != 0) DrawTile(p, art, value, tx, ty);
            const SliderCell here{x, y};
            if (scene.HighlightSlider && here == scene.Hover) {
                // Over a tile its face is outlined; an empty cell is outlined where it lies.
                const QPoint at = value != 0 ? QPoint(tx + 6, ty) : QPoint(tx, ty + 6);
                QPen pen{QColor::fromRgb(scene.PenColor)};
                pen.setWidth(3);
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRect(at, QSize(Face - 1, Face - 1)));
            }
            if (here == scene.Selection && value != 0) {
                // Invert writes the pixels directly, so the painter is ended first and begun again
                // for the tiles still to come, which can draw over the inverted face.
                p.end();
                Invert(picture, QRect(tx + 6, ty, Face, Face));
                p.begin(&picture);
            }
        }
    return picture;
}

QImage PaintSliderNext(const SliderArt& art, const SliderScene& scene) {
    QImage picture = Canvas(art.NextGrid, SliderNextWidth, SliderNextHeight);
    if (!scene.ShowNext) return picture;
    QPainter p(&picture);
    // NextTiles holds values from 0, hence the + 1; the three tiles stand at x 16 and y 26, 58 and
    // 90.
    for (int k = 1; k <= 3; ++k)
        DrawTile(p, art, static_cast<std::uint8_t>(scene.NextTiles[static_cast<size_t>(k - 1)] + 1),
                 16, 32 * k - 6);
    return picture;
}

} // namespace tavuri
