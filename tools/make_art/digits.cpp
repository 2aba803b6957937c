// Hashira's points digits `Digitaux`: 0..9, 20 x 22, gold with an ink outline on transparency.
#include "art.h"
#include "art_kit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace tavuri::art {

// Each digit from 0 to 9 goes in its own 20 × 22 picture, stored at the index equal to its value.
// One bold 21-px font is shared by all of them.
std::vector<QImage> PointDigits() {
    std::vector<QImage> digits;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(21);
    font.setBold(true);
    for (int d = 0; d <= 9; ++d) {
        QImage image = NewPicture(20, 22, true);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString::number(d));
        // Centre the outline in the picture whatever the digit's width.
        const QRectF box = glyph.boundingRect();
        // Shifts the glyph's bounding-box centre onto (10, 11), the picture's centre.
        glyph.translate(10 - box.center().x(), 11 - box.center().y());
        // The gradient is fixed in picture coordinates, from y = 2 to 20, so every digit shades
        // alike from ivory through gold to dark gold.
        QLinearGradient fill(0, 2, 0, 20);
        fill.setColorAt(0, palette::Ivory);
        fill.setColorAt(0.45, palette::Gold);
        fill.setColorAt(1, palette::GoldDark);
        // The 2.2-px ink stroke is drawn first and the fill second. The fill covers the stroke's
        // inner half, so about 1.1 px of outline shows outside.
        p.setPen(QPen(palette::Ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(glyph);
        p.end();
        digits.push_back(image);
    }
    return digits;
}

} // namespace tavuri::art
