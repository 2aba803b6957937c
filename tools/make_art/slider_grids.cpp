// Slider's two backdrops: the board `Grid` (320 x 320) with its 9 x 9 wells, and the box of
// next tiles `NextGrid` (64 x 144) with three wells in a column under its title.
#include "art.h"
#include "art_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace tavuri::art {

namespace {

constexpr int Cell = 32;

const QColor Lacquer{96, 22, 30};
const QColor LacquerDeep{52, 10, 18};
const QColor WaveLine{120, 36, 44};

// Red lacquer with a faint wave pattern, framed by a gold rim.
void Lacquered(QPainter& p, const QRectF& area) {
    QLinearGradient shade(area.topLeft(), area.bottomRight());
    shade.setColorAt(0, Lacquer);
    shade.setColorAt(1, LacquerDeep);
    p.fillRect(area, shade);
    DrawWaves(p, area, 12, WaveLine, Qt::transparent);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::GoldDark, 3));
    p.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(palette::Gold, 1));
    p.drawRect(area.adjusted(4.5, 4.5, -4.5, -4.5));
}

// A sunken square a tile stands in: dark floor, shadow above and left, light below and right.
void Well(QPainter& p, int x, int y) {
    const QRectF r(x, y, Cell, Cell);
    p.fillRect(r, QColor(30, 24, 34));
    p.fillRect(QRectF(x, y, Cell, 3), QColor(10, 6, 12));
    p.fillRect(QRectF(x, y, 3, Cell), QColor(10, 6, 12));
    p.fillRect(QRectF(x, y + Cell - 1, Cell, 1), QColor(150, 96, 60));
    p.fillRect(QRectF(x + Cell - 1, y, 1, Cell), QColor(150, 96, 60));
    // A small gold dot marks the middle of an empty well.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 90, 40));
    p.drawEllipse(QPointF(x + Cell / 2.0 + 1, y + Cell / 2.0 + 1), 1.6, 1.6);
}

void Title(QPainter& p, const QString& text, QPointF centre) {
    QFont font("DejaVu Sans", 10, QFont::Bold);
    font.setPixelSize(13);
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centre - path.boundingRect().center());
    p.setPen(QPen(LacquerDeep, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Gold);
    p.drawPath(path);
}

} // namespace

QImage SliderGrid() {
    QImage image = NewPicture(320, 320, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Lacquered(p, QRectF(0, 0, 320, 320));
    // The board: 9 x 9 wells from (16, 16), where cell (x, y) shows its empty place.
    p.fillRect(QRectF(13, 13, 9 * Cell + 6, 9 * Cell + 6), palette::GoldDark);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            Well(p, 16 + x * Cell, 16 + y * Cell);
    return image;
}

QImage SliderNextGrid() {
    QImage image = NewPicture(64, 144, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Lacquered(p, QRectF(0, 0, 64, 144));
    Title(p, "NEXT", QPointF(32, 17));
    // The three next tiles stand from (16, 26) one below the other, 32 pixels apart.
    p.fillRect(QRectF(14, 30, Cell + 4, 3 * Cell + 4), palette::GoldDark);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 0; k < 3; ++k)
        Well(p, 16, 32 + k * Cell);
    return image;
}

} // namespace tavuri::art
