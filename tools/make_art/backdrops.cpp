// Backdrops and small sprites: the cloud and violet pictures behind dialogs and panels, the
// pause banner, the six lettered tiles of the welcome animation and the toolbar's wallpaper.
#include "art.h"
#include "art_kit.h"

#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tavuri::art {

namespace {

// A small generator of our own, so the pictures come out the same with every library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

// A puff of cloud: a soft disc fading to nothing at its rim.
void Puff(QPainter& p, QPointF c, double r, QColor colour) {
    QRadialGradient g(c, r);
    g.setColorAt(0, colour);
    g.setColorAt(0.6, colour);
    colour.setAlpha(0);
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

struct Blob {
    QPointF c;
    double r;
};

// A heaped cloud `width` wide whose flat base lies on `base`: puffs piled higher in the
// middle.
std::vector<Blob> Cloud(Dice& dice, QPointF base, double width) {
    std::vector<Blob> blobs;
    // A flat row along the base, then heaps piled higher towards the middle.
    for (double u = -0.9; u <= 0.9; u += 0.15)
        blobs.push_back({QPointF(base.x() + u * width / 2, base.y() - width * 0.05),
                         width * 0.09 * (1.1 - 0.3 * std::abs(u))});
    for (int i = 0; i < 22; ++i) {
        const double u = dice.Between(-0.85, 0.85);
        const double height = (1 - u * u) * width * 0.2 * dice.Between(0.3, 1.0);
        const double r = width * dice.Between(0.12, 0.2) * (1 - 0.5 * std::abs(u));
        blobs.push_back({QPointF(base.x() + u * width / 2, base.y() - height - r * 0.5), r});
    }
    return blobs;
}

// The cloud with a soft blue-grey shade under the white, shifted by `offset`.
void PaintCloud(QPainter& p, const std::vector<Blob>& blobs, QPointF offset) {
    for (const Blob& b : blobs)
        Puff(p, b.c + offset + QPointF(0, b.r * 0.35), b.r * 1.15, QColor(178, 194, 218, 110));
    for (const Blob& b : blobs)
        Puff(p, b.c + offset, b.r, QColor(255, 255, 255, 215));
}

QPainterPath Lettering(const QString& text, int pixelSize, QPointF centre) {
    QFont font("DejaVu Serif", 10, QFont::Bold);
    font.setPixelSize(pixelSize);
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.translate(centre - path.boundingRect().center());
    return path;
}

} // namespace

QImage CloudsPicture() {
    // Tiled behind the hall-of-fame table, so it must join itself without a seam: the sky
    // varies with a whole period over the picture and every cloud is drawn again one picture
    // width and height away, so what leaves one edge comes back at the other.
    const int size = 400;
    QImage image = NewPicture(size, size, false);
    for (int y = 0; y < size; ++y) {
        const double t = 0.5 - 0.5 * std::cos(2 * M_PI * y / size);
        const QRgb row = qRgb(int(196 + 22 * t), int(214 + 16 * t), int(236 + 10 * t));
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + size, row);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(2024);
    const double clouds[][3] = {{80, 70, 120}, {300, 150, 100}, {170, 250, 150}, {360, 360, 130}};
    for (const auto& c : clouds) {
        const std::vector<Blob> blobs = Cloud(dice, QPointF(c[0], c[1]), c[2]);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                PaintCloud(p, blobs, QPointF(dx * size, dy * size));
    }
    p.end();
    return image;
}

QImage VioletPicture() {
    // A quiet lavender in the side panel's indigo family, with the same waves.
    const int size = 349;
    QImage image = NewPicture(size, size, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(size * 0.4, size * 0.35), size * 0.9);
    g.setColorAt(0, QColor(226, 222, 242));
    g.setColorAt(1, QColor(186, 178, 220));
    p.fillRect(image.rect(), g);
    p.setOpacity(0.22);
    DrawWaves(p, QRectF(0, 0, size, size), 20, QColor(255, 255, 255), QColor(0, 0, 0, 0));
    p.setOpacity(1);
    p.end();
    return image;
}

QImage PauseBanner() {
    const int width = 156, height = 61;
    QImage image = NewPicture(width, height, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF band(3, 6, width - 10, height - 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(band.translated(3, 4), 14, 14);
    QLinearGradient fill(0, band.top(), 0, band.bottom());
    fill.setColorAt(0, QColor(92, 60, 170));
    fill.setColorAt(1, QColor(40, 26, 100));
    p.setPen(QPen(palette::Gold, 3));
    p.setBrush(fill);
    p.drawRoundedRect(band, 14, 14);
    p.setPen(QPen(QColor(255, 230, 150, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(band.adjusted(4, 4, -4, -4), 10, 10);
    const QPainterPath word = Lettering("PAUSE", 30, band.center() + QPointF(0, 1));
    p.strokePath(word, QPen(palette::Ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gold(0, band.top() + 10, 0, band.bottom() - 10);
    gold.setColorAt(0, QColor(255, 246, 196));
    gold.setColorAt(1, QColor(246, 190, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(word);
    p.end();
    return image;
}

std::vector<QImage> StartLogos() {
    // Six tiles spelling the program's name, one letter each, in the tiles' three inks.
    const QString letters = "TAVURI";
    const QColor inks[] = {palette::Red, palette::Green, palette::Blue};
    std::vector<QImage> logos;
    for (int i = 0; i < letters.size(); ++i) {
        QImage image = NewPicture(38, 40, true);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF face(1.5, 1.5, 30, 34);
        DrawTile(p, face, TileFace::Blank, 4);
        const QPainterPath letter = Lettering(letters.mid(i, 1), 26, face.center());
        p.setPen(Qt::NoPen);
        p.setBrush(inks[i % 3]);
        p.drawPath(letter);
        p.end();
        logos.push_back(image);
    }
    return logos;
}

QImage ToolbarWallpaper() {
    // The toolbar is taller than the picture, so copies meet both across and down: a flat
    // colour, and waves that repeat every 25 pixels across (four times in 100) and, drawn a
    // little squashed, three times down the 32 pixels, so no copy shows a seam.
    const int width = 100, height = 32;
    const double radius = 12.5, squash = height / (3 * radius);
    QImage image = NewPicture(width, height, false);
    image.fill(QColor(245, 241, 232));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1, squash);
    p.setOpacity(0.10);
    DrawWaves(p, QRectF(0, 0, width, height / squash), radius, QColor(110, 84, 50),
              QColor(0, 0, 0, 0));
    p.end();
    return image;
}

} // namespace tavuri::art
