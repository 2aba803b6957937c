// Shared drawing pieces of the art maker.
#include "art_kit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <cstdlib>

namespace tavuri::art {

namespace {

// Outline width is one twenty-sixth of the face width, floored at 0.8 px so small tiles keep a
// visible edge: a 26-px face gets 1.0 px, while a 13-px face would get 0.5 and is raised to 0.8.
double Stroke(const QRectF& face) {
    return std::max(0.8, face.width() / 26.0);
}

// Three concentric discs, each painted over the last: the full disc in `colour`, an ivory ring out
// to 0.62 r, then a coloured centre of 0.34 r. The painter is left with no pen and a `colour`
// brush, which DrawFaceSymbol's save and restore later undo.
void Dot(QPainter& p, QPointF c, double r, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    p.setBrush(palette::Ivory);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setBrush(colour);
    p.drawEllipse(c, r * 0.34, r * 0.34);
}

// The stick is centred horizontally on `top.x()` and hangs down from `top.y()`. A corner radius of
// half the width rounds both ends fully.
void Stick(QPainter& p, QPointF top, double width, double height, const QColor& colour) {
    const QRectF r(top.x() - width / 2, top.y(), width, height);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(r, width / 2, width / 2);
    // Bamboo nodes: a pale band at the middle and near both ends.
    p.setBrush(colour.lighter(150));
    // Each band is 0.24 of the width tall and centred on 22 %, 50 % and 78 % of the height.
    // `lighter(150)` makes the colour half as bright again.
    for (double f : {0.22, 0.5, 0.78})
        p.drawRect(QRectF(r.left(), r.top() + f * height - width * 0.12, width, width * 0.24));
}

} // namespace

// Sizes come from `s`, the shorter side, so discs stay round in a tall rectangle, while offsets
// along an axis use that axis's own length. Save and restore keep pen, brush and render hint from
// reaching the caller. Blank and Back draw nothing.
void DrawFaceSymbol(QPainter& p, const QRectF& r, TileFace kind) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    const double s = std::min(r.width(), r.height());
    switch (kind) {
    case TileFace::Blank:
    case TileFace::Back:
        break;
    case TileFace::Dot1: {
        // Five discs, each painted over the last, alternate between colour and ivory. R = 0.42 s
        // gives a diameter of 0.84 of the shorter side.
        const double R = s * 0.42;
        p.setPen(Qt::NoPen);
        p.setBrush(palette::Blue);
        p.drawEllipse(c, R, R);
        p.setBrush(palette::Ivory);
        p.drawEllipse(c, R * 0.78, R * 0.78);
        p.setBrush(palette::Green);
        p.drawEllipse(c, R * 0.62, R * 0.62);
        p.setBrush(palette::Ivory);
        p.drawEllipse(c, R * 0.42, R * 0.42);
        p.setBrush(palette::Red);
        p.drawEllipse(c, R * 0.3, R * 0.3);
        break;
    }
    case TileFace::Dot2: {
        // The two dots sit 22 % of the height above and below the centre.
        const double d = r.height() * 0.22;
        Dot(p, c - QPointF(0, d), s * 0.2, palette::Green);
        Dot(p, c + QPointF(0, d), s * 0.2, palette::Blue);
        break;
    }
    case TileFace::Dot3: {
        // The dots run diagonally from the upper left (c − step) through the centre to the lower
        // right.
        const QPointF step(r.width() * 0.24, r.height() * 0.26);
        Dot(p, c - step, s * 0.15, palette::Blue);
        Dot(p, c, s * 0.15, palette::Red);
        Dot(p, c + step, s * 0.15, palette::Green);
        break;
    }
    case TileFace::Dot5: {
        const double dx = r.width() * 0.25, dy = r.height() * 0.27;
        Dot(p, c + QPointF(-dx, -dy), s * 0.14, palette::Blue);
        Dot(p, c + QPointF(dx, -dy), s * 0.14, palette::Green);
        Dot(p, c + QPointF(-dx, dy), s * 0.14, palette::Green);
        Dot(p, c + QPointF(dx, dy), s * 0.14, palette::Blue);
        Dot(p, c, s * 0.14, palette::Red);
        break;
    }
    case TileFace::Bam2:
    case TileFace::Bam3:
    case TileFace::Bam4: {
        const int n = kind == TileFace::Bam2 ? 2 : kind == TileFace::Bam3 ? 3 : 4;
        const double w = r.width() * (n == 4 ? 0.13 : 0.16);
        // The gap shrinks as the count grows so the row stays inside the face. On a 100-wide rect,
        // n = 3 gives offsets −24, 0, 24 with 16-wide sticks, spanning ±32. n = 4 gives (i − 1.5)
        // × 19, from −28.5 to 28.5, with 13-wide sticks, spanning ±35.
        const double gap = r.width() * (n == 2 ? 0.3 : n == 3 ? 0.24 : 0.19);
        const double h = r.height() * 0.72;
        for (int i = 0; i < n; ++i) {
            // Subtracting (n − 1) / 2 centres the row on c: for n = 2 the offsets are −0.5 and
            // +0.5 gap.
            const double x = c.x() + (i - (n - 1) / 2.0) * gap;
            // Only the middle stick of the three-stick face is red.
            const QColor colour = (n == 3 && i == 1) ? palette::Red : palette::Green;
            Stick(p, QPointF(x, c.y() - h / 2), w, h, colour);
        }
        break;
    }
    case TileFace::Dragon: {
        // The frame is 0.6 s wide and 0.72 s tall, centred on c.
        const QRectF box(c.x() - s * 0.3, c.y() - s * 0.36, s * 0.6, s * 0.72);
        p.setBrush(Qt::NoBrush);
        // Square caps and mitre joins keep the frame's corners sharp.
        p.setPen(QPen(palette::Red, s * 0.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(box);
        p.setPen(QPen(palette::Red, s * 0.09, Qt::SolidLine, Qt::FlatCap));
        // The upright bar overshoots the frame by 0.08 s at top and bottom. The crossbar stops 0.1
        // s short of each side.
        p.drawLine(QPointF(c.x(), box.top() - s * 0.08), QPointF(c.x(), box.bottom() + s * 0.08));
        p.drawLine(QPointF(box.left() + s * 0.1, c.y()), QPointF(box.right() - s * 0.1, c.y()));
        break;
    }
    case TileFace::Flower: {
        // The flower head sits 10 % of the height above centre. The stem runs from it down to 10 %
        // above the bottom.
        const QPointF head = c - QPointF(0, r.height() * 0.1);
        p.setPen(QPen(palette::Green, s * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head, QPointF(c.x(), r.bottom() - r.height() * 0.1));
        p.setPen(Qt::NoPen);
        p.setBrush(palette::Green);
        p.drawEllipse(QPointF(c.x() + s * 0.12, c.y() + r.height() * 0.2), s * 0.1, s * 0.05);
        const double pr = s * 0.13;
        for (int i = 0; i < 5; ++i) {
            // Petals sit 72° apart, starting at −90°, which is straight up because y grows
            // downward. Each is pushed 1.1 pr from the head's centre, so neighbours overlap.
            const double a = qDegreesToRadians(-90.0 + i * 72.0);
            p.setBrush(QColor(236, 96, 150));
            p.drawEllipse(head + QPointF(std::cos(a), std::sin(a)) * pr * 1.1, pr, pr);
        }
        // The gold centre is drawn last so it covers the petals' inner edges.
        p.setBrush(palette::Gold);
        p.drawEllipse(head, pr * 0.8, pr * 0.8);
        break;
    }
    }
    p.restore();
}

void DrawTile(QPainter& p, const QRectF& face, TileFace kind, double depth) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Corner radius is 14 % of the face width for all three layers, so their outlines run
    // parallel.
    const double radius = face.width() * 0.14;
    const double line = Stroke(face);
    QPen outline(palette::Ink, line);
    outline.setJoinStyle(Qt::RoundJoin);

    // Back layer, then a sliver of ivory body, then the face.
    p.setPen(outline);
    // Layers are drawn from the farthest to the face. The back is shifted by the full depth and
    // the ivory body by 45 % of it, so each later layer leaves only a sliver of the previous one.
    // With depth 4 the back sits at (+4, +4) and the body at (+1.8, +1.8).
    p.setBrush(palette::TileBack);
    p.drawRoundedRect(face.translated(depth, depth), radius, radius);
    p.setBrush(palette::IvoryShade);
    p.drawRoundedRect(face.translated(depth * 0.45, depth * 0.45), radius, radius);

    // A back face gets a gradient from a lighter to the plain back green and no symbol.
    if (kind == TileFace::Back) {
        QLinearGradient g(face.topLeft(), face.bottomRight());
        g.setColorAt(0, palette::TileBack.lighter(125));
        g.setColorAt(1, palette::TileBack);
        p.setBrush(g);
        p.drawRoundedRect(face, radius, radius);
    } else {
        QLinearGradient g(face.topLeft(), face.bottomRight());
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, palette::Ivory);
        p.setBrush(g);
        p.drawRoundedRect(face, radius, radius);
        // The symbol is inset by 12 % of the width on every side; the vertical inset also uses the
        // width.
        const double inset = face.width() * 0.12;
        DrawFaceSymbol(p, face.adjusted(inset, inset, -inset, -inset), kind);
    }
    p.restore();
}

void DrawWaves(QPainter& p, const QRectF& area, double radius, const QColor& line,
               const QColor& fill) {
    // Drawn on a layer of its own: each fan first clears (or fills) the disc it covers, so the
    // fans of a lower row hide the rings of the row above, as in the woven pattern.
    const QRect bounds = area.toAlignedRect();
    // The layer covers the area's aligned bounding rect. Translating by its top-left lets the
    // loops below work in the caller's coordinates.
    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter l(&layer);
    l.setRenderHint(QPainter::Antialiasing);
    l.translate(-bounds.topLeft());
    // Rows are half a radius apart, and odd rows are shifted by one radius so each fan nests
    // between two of the row above. Both loops start and end beyond the area so fans cut by the
    // edges are still drawn.
    const double rowStep = radius / 2;
    int row = 0;
    for (double y = area.top() - radius; y < area.bottom() + radius; y += rowStep, ++row) {
        const double shift = (row % 2) ? radius : 0;
        for (double x = area.left() - 2 * radius + shift; x < area.right() + 2 * radius;
             x += 2 * radius) {
            const QPointF c(x, y + radius);
            l.setPen(Qt::NoPen);
            // A fully transparent fill selects the Clear mode, which erases the disc to
            // transparency. The black brush only has to be non-empty for the ellipse to be filled.
            // Any other fill is painted normally.
            if (fill.alpha() == 0) {
                l.setCompositionMode(QPainter::CompositionMode_Clear);
                l.setBrush(Qt::black);
            } else {
                l.setBrush(fill);
            }
            l.drawEllipse(c, radius, radius);
            // The mode is reset before the rings; otherwise the rings too would erase instead of
            // draw.
            l.setCompositionMode(QPainter::CompositionMode_SourceOver);
            l.setBrush(Qt::NoBrush);
            for (int ring = 0; ring < 4; ++ring) {
                // Four rings at 1.0, 0.76, 0.52 and 0.28 of the radius. The outermost has a
                // 0.08-radius pen, the others 0.06.
                const double r = radius * (1.0 - ring * 0.24);
                l.setPen(QPen(line, radius * (ring == 0 ? 0.08 : 0.06)));
                l.drawEllipse(c, r, r);
            }
        }
    }
    // The layer painter must end before the layer is drawn. The layer goes through `p` as one
    // image, so `p`'s opacity and transform apply to the whole pattern at once.
    l.end();
    p.drawImage(bounds.topLeft(), layer);
}

void DrawStar(QPainter& p, QPointF c, double outer, double inner, const QColor& fill,
              const QColor& outline, double rotation, int points) {
    QPainterPath star;
    // There are 2 × points vertices, alternating outer and inner radius, each 180/points degrees
    // apart from the previous, starting at the top (−90°) plus `rotation`. Five points give 36°
    // steps.
    for (int i = 0; i < 2 * points; ++i) {
        const double a = qDegreesToRadians(-90.0 + rotation + i * 180.0 / points);
        const double r = (i % 2) ? inner : outer;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            star.moveTo(pt);
        else
            star.lineTo(pt);
    }
    star.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is 14 % of the outer radius, at least 0.8 px. An outline colour with zero alpha
    // gives no pen at all.
    QPen pen(outline, std::max(0.8, outer * 0.14));
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(outline.alpha() ? pen : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(star);
    p.restore();
}

void DrawSparkle(QPainter& p, QPointF c, double size, const QColor& colour) {
    QPainterPath s;
    // Four quadratic curves join the tips at distance `size` on each axis. Each curve uses the
    // centre as its control point, so the sides bow inward into a four-pointed sparkle.
    s.moveTo(c + QPointF(0, -size));
    s.quadTo(c, c + QPointF(size, 0));
    s.quadTo(c, c + QPointF(0, size));
    s.quadTo(c, c + QPointF(-size, 0));
    s.quadTo(c, c + QPointF(0, -size));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
    p.restore();
}

QImage NewPicture(int width, int height, bool transparent) {
    // A transparent picture is premultiplied ARGB cleared to transparency; an opaque one is RGB32
    // filled black.
    QImage image(width, height,
                 transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::black);
    return image;
}

void Save(const QImage& image, const QString& path, const char* format, int quality) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temporary = path + ".tmp";
    QImage out = image;
    // JPEG output is always converted to RGB888, dropping any alpha. Other formats keep alpha as
    // non-premultiplied ARGB32 when the image has it, and use RGB888 otherwise.
    if (qstrcmp(format, "JPEG") == 0)
        out = image.convertToFormat(QImage::Format_RGB888);
    else if (image.hasAlphaChannel())
        out = image.convertToFormat(QImage::Format_ARGB32);
    else
        out = image.convertToFormat(QImage::Format_RGB888);
    // Writing goes to `path.tmp` first, so a failed write leaves any earlier file at `path` in
    // place. Either failure prints to stderr and ends the process with status 1.
    if (!out.save(temporary, format, quality)) {
        std::fprintf(stderr, "make_art: cannot write %s\n", qPrintable(temporary));
        std::exit(1);
    }
    // The old file is removed first because QFile::rename does not overwrite an existing target.
    QFile::remove(path);
    if (!QFile::rename(temporary, path)) {
        std::fprintf(stderr, "make_art: cannot rename %s\n", qPrintable(temporary));
        std::exit(1);
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), image.width(), image.height());
}

} // namespace tavuri::art
