// The toolbar's glyphs: one flat picture per button, bold shapes with a dark outline, drawn on a
// 48-unit grid and scaled to the size asked for.
#include "art.h"
#include "art_kit.h"

#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace tavuri::art {

namespace {

// Outline is measured in 48-unit grid units. At 24 px the painter's 0.5 scale makes it 1.6 px.
constexpr double Outline = 3.2; // outline width in grid units

QPen InkPen(double width = Outline) {
    return QPen(palette::Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Vertical gradient from 35 % lighter at `top` down to `colour` at `bottom`, both in grid
// y-coordinates matching the shape's extent.
QBrush Shaded(const QColor& colour, double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour);
    return g;
}

// A thick line drawn as a coloured stroke inside a dark one.
void OutlinedStroke(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
                    Qt::PenCapStyle cap = Qt::RoundCap) {
    // The ink stroke is wider by 2 × 0.75 × Outline = 4.8 units, leaving a 2.4-unit dark rim on
    // each side once the coloured stroke is drawn on top.
    p.strokePath(path,
                 QPen(palette::Ink, width + 2 * Outline * 0.75, Qt::SolidLine, cap, Qt::RoundJoin));
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
}

// A 20-unit circle centred on the 48-unit grid leaves a 4-unit margin for the outline.
void Disc(QPainter& p, const QColor& colour) {
    p.setPen(InkPen());
    p.setBrush(Shaded(colour, 4, 44));
    p.drawEllipse(QPointF(24, 24), 20, 20);
    // A soft highlight on the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(19, 16), 11, 7);
}

// The text is laid out at 100 px, then scaled so its bounding-box height equals `height` and its
// centre lands on `centre`.
void Letter(QPainter& p, const QString& text, QPointF centre, double height) {
    QFont font("DejaVu Sans", 10, QFont::Black);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    const double scale = height / b.height();
    // QTransform applies the last-added step first to points: move the box centre to the origin,
    // then scale, then move it to `centre`.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    path = t.map(path);
    p.setPen(QPen(palette::Ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
}

// `d` is the unit direction of `angle` and `n` is perpendicular to it. The point lies 0.35 size
// beyond `tip`, and the base corners lie `size` behind it at ±0.85 size sideways. At (45, 36), 0°,
// size 10, the vertices are (48.5, 36), (35, 44.5) and (35, 27.5).
void Arrowhead(QPainter& p, QPointF tip, double angle, double size, const QColor& colour) {
    const double a = qDegreesToRadians(angle);
    const QPointF d(std::cos(a), std::sin(a)), n(-d.y(), d.x());
    QPainterPath head(tip + d * size * 0.35);
    head.lineTo(tip - d * size + n * size * 0.85);
    head.lineTo(tip - d * size - n * size * 0.85);
    head.closeSubpath();
    p.setPen(InkPen(Outline * 0.9));
    p.setBrush(colour);
    p.drawPath(head);
}

void New(QPainter& p) {
    // The star is drawn after the tile so it overlaps the tile's upper right, turned 8°.
    DrawTile(p, QRectF(7, 9, 26, 33), TileFace::Dot1, 5);
    DrawStar(p, QPointF(36, 13), 12, 5.4, palette::Gold, palette::Ink, 8);
}

void Back(QPainter& p) {
    const QColor blue(58, 122, 224);
    QPainterPath arc(QPointF(36, 40));
    arc.cubicTo(QPointF(46, 28), QPointF(38, 12), QPointF(22, 13));
    arc.lineTo(QPointF(17, 13));
    OutlinedStroke(p, arc, blue, 7, Qt::FlatCap);
    // Size 12 from a tip at x = 5 puts the arrowhead's base at x = 17, where the arc ends.
    Arrowhead(p, QPointF(5, 13), 180, 12, blue);
}

void Hint(QPainter& p) {
    // Rays, then the bulb, then its screw base.
    p.setPen(QPen(palette::Gold.darker(115), 3, Qt::SolidLine, Qt::RoundCap));
    // Five rays at −180°, −135°, −90°, −45° and 0°: left, upper left, up, upper right and right.
    // Each runs from 17 to 22 units from (24, 19).
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-180.0 + i * 45.0);
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(QPointF(24, 19) + d * 17, QPointF(24, 19) + d * 22);
    }
    QPainterPath bulb(QPointF(17, 32));
    bulb.cubicTo(QPointF(9, 25), QPointF(11, 7), QPointF(24, 7));
    bulb.cubicTo(QPointF(37, 7), QPointF(39, 25), QPointF(31, 32));
    bulb.lineTo(QPointF(30, 35));
    bulb.lineTo(QPointF(18, 35));
    bulb.closeSubpath();
    p.setPen(InkPen());
    QRadialGradient glow(QPointF(21, 15), 18);
    glow.setColorAt(0, QColor(255, 252, 210));
    glow.setColorAt(1, QColor(255, 208, 50));
    p.setBrush(glow);
    p.drawPath(bulb);
    p.setBrush(QColor(170, 176, 190));
    p.drawRoundedRect(QRectF(17, 35, 14, 9), 2.5, 2.5);
    p.setPen(InkPen(1.6));
    p.drawLine(QPointF(18, 39.5), QPointF(30, 39.5));
}

void Shuffle(QPainter& p) {
    const QColor orange(240, 130, 40), teal(30, 170, 160);
    QPainterPath a(QPointF(6, 36));
    a.cubicTo(QPointF(20, 36), QPointF(24, 13), QPointF(36, 13));
    QPainterPath b(QPointF(6, 13));
    b.cubicTo(QPointF(20, 13), QPointF(24, 36), QPointF(36, 36));
    // The teal curve is drawn first so the orange one crosses over it. Each arrowhead of size 10
    // has its tip at x = 45, putting its base at x = 35, where its curve ends near x = 36.
    OutlinedStroke(p, b, teal, 6, Qt::FlatCap);
    Arrowhead(p, QPointF(45, 36), 0, 10, teal);
    OutlinedStroke(p, a, orange, 6, Qt::FlatCap);
    Arrowhead(p, QPointF(45, 13), 0, 10, orange);
}

void Pause(QPainter& p) {
    Disc(p, QColor(40, 70, 160));
    p.setPen(InkPen(2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(15, 13, 7, 22), 2, 2);
    p.drawRoundedRect(QRectF(26, 13, 7, 22), 2, 2);
}

void Play(QPainter& p) {
    Disc(p, QColor(40, 150, 70));
    QPainterPath t(QPointF(18, 12));
    t.lineTo(QPointF(36, 24));
    t.lineTo(QPointF(18, 36));
    t.closeSubpath();
    p.setPen(InkPen(2.2));
    p.setBrush(Qt::white);
    p.drawPath(t);
}

void Music(QPainter& p) {
    const QColor purple(150, 70, 190);
    p.setPen(InkPen());
    p.setBrush(Shaded(purple, 6, 14));
    // The beam, the two stems and the two heads.
    QPainterPath beam(QPointF(16, 11));
    beam.lineTo(QPointF(40, 5));
    beam.lineTo(QPointF(40, 12));
    beam.lineTo(QPointF(16, 18));
    beam.closeSubpath();
    p.drawPath(beam);
    p.setPen(InkPen(Outline * 0.9));
    // The stems use fillRect, which ignores the pen, and sit over the beam's ends.
    p.fillRect(QRectF(15.5, 13, 3, 23), palette::Ink);
    p.fillRect(QRectF(37.5, 8, 3, 23), palette::Ink);
    // Each head is drawn in its own translated and rotated frame, so the −6 to 6 gradient runs
    // across the tilted ellipse. Save and restore undo the frame for the next head.
    for (QPointF head : {QPointF(12, 36), QPointF(34, 31)}) {
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.setPen(InkPen());
        p.setBrush(Shaded(purple, -6, 6));
        p.drawEllipse(QPointF(0, 0), 7.5, 5.5);
        p.restore();
    }
}

void Layout(QPainter& p) {
    // The two lower tiles are drawn first, so the upper tile overlaps both.
    DrawTile(p, QRectF(4, 22, 17, 22), TileFace::Bam2, 3.5);
    DrawTile(p, QRectF(22, 22, 17, 22), TileFace::Dot2, 3.5);
    DrawTile(p, QRectF(13, 5, 17, 22), TileFace::Dragon, 3.5);
}

void Help(QPainter& p) {
    Disc(p, QColor(50, 110, 210));
    Letter(p, "?", QPointF(24, 24.5), 26);
}

void About(QPainter& p) {
    Disc(p, QColor(20, 150, 150));
    Letter(p, "i", QPointF(24, 24.5), 26);
}

void Hall(QPainter& p) {
    p.setPen(InkPen());
    // Handles behind the cup.
    p.setBrush(Qt::NoBrush);
    QPainterPath handles;
    handles.addEllipse(QPointF(11, 15), 7, 7);
    handles.addEllipse(QPointF(37, 15), 7, 7);
    // The handles are stroked in ink, then gold, before the cup, so the cup covers their inner
    // halves.
    p.strokePath(handles, QPen(palette::Ink, 6.5));
    p.strokePath(handles, QPen(palette::Gold, 3));
    QPainterPath cup(QPointF(10, 6));
    cup.lineTo(QPointF(38, 6));
    cup.cubicTo(QPointF(38, 22), QPointF(32, 29), QPointF(24, 29));
    cup.cubicTo(QPointF(16, 29), QPointF(10, 22), QPointF(10, 6));
    cup.closeSubpath();
    p.setPen(InkPen());
    p.setBrush(Shaded(palette::Gold, 6, 29));
    p.drawPath(cup);
    p.setBrush(palette::GoldDark);
    p.drawRect(QRectF(21, 29, 6, 7));
    p.setBrush(Shaded(QColor(150, 80, 40), 36, 44));
    p.drawRoundedRect(QRectF(13, 36, 22, 8), 2, 2);
    // The outline colour has zero alpha, so DrawStar draws the white star with no pen.
    DrawStar(p, QPointF(24, 16), 6, 2.7, Qt::white, QColor(0, 0, 0, 0));
}

void Exit(QPainter& p) {
    // The door frame, the open door, and an arrow leaving through it.
    p.setPen(InkPen());
    p.setBrush(QColor(70, 50, 40));
    p.drawRect(QRectF(6, 5, 22, 38));
    // The door is drawn over the dark frame and reaches below it, to y = 47 against the frame's
    // 43.
    QPainterPath door(QPointF(6, 5));
    door.lineTo(QPointF(19, 9));
    door.lineTo(QPointF(19, 47));
    door.lineTo(QPointF(6, 43));
    door.closeSubpath();
    p.setBrush(Shaded(QColor(190, 120, 60), 5, 47));
    p.drawPath(door);
    p.setBrush(palette::Gold);
    p.setPen(InkPen(1.5));
    p.drawEllipse(QPointF(16, 28), 1.8, 1.8);
    const QColor red(220, 50, 50);
    QPainterPath shaft(QPointF(24, 24));
    shaft.lineTo(QPointF(36, 24));
    // The shaft ends at x = 36, where the size-10 arrowhead tipped at 46 has its base.
    OutlinedStroke(p, shaft, red, 6, Qt::FlatCap);
    Arrowhead(p, QPointF(46, 24), 0, 10, red);
}

} // namespace

std::vector<std::pair<QString, QImage>> ToolbarGlyphs(int size) {
    // Every drawer works on the 48-unit grid. The table's order is the output's order, and each
    // name becomes a file name in main.
    const std::vector<std::pair<QString, std::function<void(QPainter&)>>> glyphs = {
        {"new", New},     {"back", Back},   {"hint", Hint},   {"shuffle", Shuffle},
        {"pause", Pause}, {"play", Play},   {"music", Music}, {"layout", Layout},
        {"help", Help},   {"about", About}, {"hall", Hall},   {"exit", Exit},
    };
    std::vector<std::pair<QString, QImage>> out;
    for (const auto& [name, draw] : glyphs) {
        QImage image = NewPicture(size, size, true);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling by size/48 maps the grid onto the picture: 24 gives half scale and 48 gives
        // one-to-one.
        p.scale(size / 48.0, size / 48.0);
        draw(p);
        p.end();
        out.emplace_back(name, image);
    }
    return out;
}

} // namespace tavuri::art
