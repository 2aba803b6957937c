// The splash picture: the title over a night sky, a fan of tiles, and a maroon ribbon on which
// the program writes its version at (228, 138).
#include "art.h"
#include "art_kit.h"

#include <QPainterPath>
#include <QtMath>

namespace tavuri::art {

namespace {

constexpr int Width = 400;
constexpr int Height = 240;

// addText puts the baseline at y 0. Shifting by centre minus the bounding box's centre centres the
// visible glyphs themselves on centre.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    return path;
}

void Title(QPainter& p) {
    QFont font("DejaVu Serif", 10, QFont::Bold);
    // The pixel size overrides the point size given above, so the letters are 78 pixels high,
    // spaced 2 pixels apart.
    font.setPixelSize(78);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QPainterPath title = TextPath("Tavuri", font, QPointF(Width / 2.0, 82));
    // Shadow, dark rim, then the gold letters with a bright upper half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is the same path shifted 3 right and 4 down, drawn before anything else so the
    // letters cover it.
    p.drawPath(title.translated(3, 4));
    // The 7-pixel stroke is centred on the outline. The fill drawn next covers its inner half,
    // leaving a 3.5-pixel dark rim outside.
    p.strokePath(title, QPen(palette::Ink, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF b = title.boundingRect();
    // The gradient runs over the title's own height. The stops at 0.45 and 0.55 make a sharp step
    // near the middle, giving the bright upper half.
    QLinearGradient gold(0, b.top(), 0, b.bottom());
    gold.setColorAt(0, QColor(255, 246, 196));
    gold.setColorAt(0.45, QColor(250, 206, 80));
    gold.setColorAt(0.55, QColor(228, 160, 40));
    gold.setColorAt(1, QColor(250, 200, 90));
    p.setBrush(gold);
    p.setPen(QPen(QColor(120, 60, 10), 1.4));
    p.drawPath(title);
}

void Ribbon(QPainter& p) {
    // The ribbon's colour is the one the version text is written on, so the text sits in it.
    const QColor maroon = palette::Maroon;
    // The band spans x 96..304 and y 133..156.
    const QRectF band(96, 133, 208, 23);
    QPainterPath tails;
    // side -1 builds the left tail and +1 the right one. Each tail is lowered 5 pixels and reaches
    // 22 pixels out, with its notch at 14. For the left tail that puts the points at x 74 and the
    // notch at 82. The tails are drawn before the band so its rectangle covers their inner edges.
    for (int side : {-1, 1}) {
        const double x = side < 0 ? band.left() : band.right();
        QPainterPath tail(QPointF(x, band.top() + 5));
        tail.lineTo(QPointF(x + side * 22, band.top() + 5));
        tail.lineTo(QPointF(x + side * 14, band.center().y() + 5));
        tail.lineTo(QPointF(x + side * 22, band.bottom() + 5));
        tail.lineTo(QPointF(x, band.bottom() + 5));
        tail.closeSubpath();
        tails.addPath(tail);
    }
    p.setPen(QPen(palette::Ink, 1.5));
    p.setBrush(maroon.darker(140));
    p.drawPath(tails);
    p.setBrush(maroon);
    p.setPen(Qt::NoPen);
    p.drawRect(band);
    p.setPen(QPen(palette::Gold, 1.5));
    // The gold lines sit 1.5 pixels inside the top and bottom edges, under the ink outline drawn
    // next.
    p.drawLine(band.topLeft() + QPointF(0, 1.5), band.topRight() + QPointF(0, 1.5));
    p.drawLine(band.bottomLeft() - QPointF(0, 1.5), band.bottomRight() - QPointF(0, 1.5));
    p.setPen(QPen(palette::Ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(band);

    QFont font("DejaVu Sans", 10, QFont::Bold);
    font.setPixelSize(12);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(255, 222, 140));
    // The text box ends at x 222 and the text is right-aligned, so the words finish just before
    // the version written at 228.
    p.drawText(QRectF(band.left(), band.top(), 222 - band.left(), band.height()),
               Qt::AlignRight | Qt::AlignVCenter, "six tile games");
}

void TileFan(QPainter& p) {
    const TileFace faces[] = {TileFace::Bam3, TileFace::Dot5, TileFace::Dot1, TileFace::Dragon,
                              TileFace::Flower};
    // The pivot is at y 300, below the picture. Angles of -26, -13, 0, 13 and 26 degrees spread
    // the five tiles in an arc.
    const QPointF pivot(Width / 2.0, 300);
    for (int i = 0; i < 5; ++i) {
        // save and restore keep each tile's rotation from adding to the next one's.
        p.save();
        p.translate(pivot);
        p.rotate(-26 + i * 13);
        p.translate(-pivot);
        DrawTile(p, QRectF(Width / 2.0 - 17, 170, 34, 46), faces[i], 5);
        p.restore();
    }
}

} // namespace

QImage SplashPicture() {
    QImage image = NewPicture(Width, Height, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, palette::Night);
    sky.setColorAt(0.7, palette::Plum);
    sky.setColorAt(1, QColor(120, 40, 90));
    p.fillRect(image.rect(), sky);

    // Stars and a full moon behind the title.
    const QPointF stars[] = {{24, 22},  {60, 48},  {112, 16}, {150, 40}, {372, 110}, {36, 120},
                             {250, 18}, {292, 44}, {86, 96},  {380, 24}, {14, 70},   {330, 130}};
    for (QPointF s : stars)
        DrawSparkle(p, s, 2.5, QColor(255, 250, 220, 200));
    // A soft halo of radius 62 fades to full transparency. The opaque moon of radius 34 and its
    // two slightly darker spots are drawn over it.
    QRadialGradient glow(QPointF(322, 62), 62);
    glow.setColorAt(0, QColor(255, 244, 200, 120));
    glow.setColorAt(1, QColor(255, 244, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(322, 62), 62, 62);
    p.setBrush(QColor(255, 246, 214));
    p.drawEllipse(QPointF(322, 62), 34, 34);
    p.setBrush(QColor(240, 226, 186));
    p.drawEllipse(QPointF(310, 52), 7, 6);
    p.drawEllipse(QPointF(334, 74), 5, 4);

    // Waves along the bottom.
    p.setOpacity(0.26);
    // The waves fill only the strip from y 178 to the bottom at 26% opacity. Opacity is restored
    // right after.
    DrawWaves(p, QRectF(0, 178, Width, Height - 178), 22, QColor(250, 200, 120),
              QColor(70, 24, 80));
    p.setOpacity(1);

    // The title, ribbon and tiles are drawn in this order, each over the sky and the ones before
    // it.
    Title(p);
    Ribbon(p);
    TileFan(p);

    // A thin gold frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::GoldDark, 2));
    p.drawRect(QRectF(1, 1, Width - 2, Height - 2));
    p.setPen(QPen(QColor(255, 222, 140, 160), 1));
    p.drawRect(QRectF(4.5, 4.5, Width - 9, Height - 9));
    p.end();
    return image;
}

} // namespace tavuri::art
