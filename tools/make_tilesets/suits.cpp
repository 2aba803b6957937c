// The three suits: dots (coins), bamboos (sticks, and the bird on the one of bamboos) and
// characters (a numeral over the sign for ten thousand).
#include "faces.h"
#include "glyphs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace tavuri::art {
namespace {

// B, G and R pick the theme's blue, green and red through HueOf, so the dot layouts below name a
// colour role and not a fixed colour.
enum Hue { B, G, R };

// Any value other than B or G gives red.
QColor HueOf(const Theme& t, Hue h) {
    return h == B ? t.blue : h == G ? t.green : t.red;
}

QColor Mix(const QColor& a, const QColor& b, qreal k) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * k,
                            a.greenF() + (b.greenF() - a.greenF()) * k,
                            a.blueF() + (b.blueF() - a.blueF()) * k, a.alphaF());
}

// Draws one coin of radius r at c in the style of the theme's finish; save and restore leave the
// caller's pen and brush as they were. Ivory is a disc with a dotRing ring at 0.6 r and a dotRing
// centre, Jade a soft halo out to 1.45 r with a ring and a lit core, Candy a shaded ball with a
// white gleam.
void Coin(QPainter& p, const Theme& t, QPointF c, qreal r, const QColor& colour) {
    p.save();
    switch (t.finish) {
    case Finish::Ivory:
        p.setPen(QPen(colour.darker(135), PixelLine(p, 0.45)));
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
        p.setPen(QPen(t.dotRing, r * 0.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.6, r * 0.6);
        p.setPen(Qt::NoPen);
        p.setBrush(t.dotRing);
        p.drawEllipse(c, r * 0.17, r * 0.17);
        break;
    case Finish::Jade: {
        // Below its first stop at 0.6 the gradient holds that stop's colour, so the halo is a flat
        // alpha-70 tint out to 0.87 r (0.6 × 1.45) and fades to nothing at 1.45 r.
        QRadialGradient glow(c, r * 1.45);
        glow.setColorAt(0.6, QColor(colour.red(), colour.green(), colour.blue(), 70));
        glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, r * 1.45, r * 1.45);
        p.setPen(QPen(colour, r * 0.28));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r * 0.84, r * 0.84);
        // The gradient centre sits up and to the left of c, so the core looks lit from the upper
        // left; the ring before it spans 0.70 r to 0.98 r, leaving a gap between 0.42 r and 0.70 r
        // where the halo tint shows.
        QRadialGradient core(c - QPointF(r * 0.2, r * 0.2), r * 0.6);
        core.setColorAt(0, Mix(colour, Qt::white, 0.55));
        core.setColorAt(1, colour);
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(c, r * 0.42, r * 0.42);
        break;
    }
    case Finish::Candy: {
        QRadialGradient ball(c - QPointF(r * 0.35, r * 0.4), r * 1.35);
        ball.setColorAt(0, Mix(colour, Qt::white, 0.45));
        ball.setColorAt(0.55, colour);
        ball.setColorAt(1, colour.darker(135));
        p.setPen(QPen(colour.darker(150), PixelLine(p, 0.45)));
        p.setBrush(ball);
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 210));
        // The gleam is a 0.32 r by 0.22 r ellipse up and to the left of c, on the same side as the
        // gradient's bright centre.
        p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.42), r * 0.32, r * 0.22);
        break;
    }
    }
    p.restore();
}

// The one of dots: a green coin of radius 14 centred on the 40 x 50 face, a ring of petals, then a
// red coin of 0.42 r (5.88 units) painted last over the green coin's centre.
void BigDot(QPainter& p, const Theme& t) {
    const QPointF c(20, 25);
    const qreal r = 14;
    Coin(p, t, c, r, t.green);
    p.save();
    // A ring of petals around a red heart.
    p.setPen(Qt::NoPen);
    // Twelve petals at 30-degree steps (i × π/6) on a circle of 0.62 r = 8.68 units; even ones are
    // blue and odd ones red, so the colours alternate all the way round.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        QPointF q(c.x() + r * 0.62 * std::cos(a), c.y() + r * 0.62 * std::sin(a));
        p.setBrush(i % 2 ? t.red : t.blue);
        p.drawEllipse(q, r * 0.1, r * 0.1);
    }
    p.restore();
    Coin(p, t, c, r * 0.42, t.red);
}

// Centre of one coin in face units, and the colour role it takes.
struct Dot {
    qreal x, y;
    Hue hue;
};

// Every dot in one call shares radius r; case 7 of PaintDots calls this twice to mix two sizes.
void PlaceDots(QPainter& p, const Theme& t, const std::vector<Dot>& dots, qreal r) {
    for (const Dot& d : dots)
        Coin(p, t, QPointF(d.x, d.y), r, HueOf(t, d.hue));
}

// One bamboo stick from `a` to `b` with a joint at each end and one in the middle.
void Stick(QPainter& p, const Theme& t, QPointF a, QPointF b, qreal w, const QColor& colour) {
    // Everything below is drawn in a frame whose origin is a and whose y axis points along the
    // stick, so the stick is an upright rounded rect 0..len long and the gradient runs across it
    // at any slant.
    QLineF axis(a, b);
    p.save();
    p.translate(a);
    p.rotate(-axis.angle() - 90); // local y runs from a to b
    const qreal len = axis.length();
    QLinearGradient across(-w / 2, 0, w / 2, 0);
    // Green sticks take the theme's stickLight except on Candy, which lightens its own colour; any
    // non-green stick is overridden on the next line with a 50% blend toward white, so stickLight
    // only reaches green sticks of the Ivory and Jade finishes.
    QColor light = t.finish == Finish::Candy ? Mix(colour, Qt::white, 0.55) : t.stickLight;
    if (colour != t.green) light = Mix(colour, Qt::white, 0.5);
    across.setColorAt(0, colour);
    across.setColorAt(0.3, light);
    across.setColorAt(0.65, colour);
    across.setColorAt(1, colour.darker(140));
    // Colour equality also picks the outline: the theme's stickDark for green, a darker shade of
    // the stick's own colour otherwise.
    QColor outline = colour == t.green ? t.stickDark : colour.darker(170);
    p.setPen(QPen(outline, PixelLine(p, 0.45)));
    p.setBrush(across);
    p.drawRoundedRect(QRectF(-w / 2, 0, w, len), w * 0.45, w * 0.45);
    // Joints: a band a little wider than the stick.
    const qreal jh = std::max<qreal>(1.3, w * 0.36);
    // The end joints sit 0.9 jh in from each end, so they lie wholly inside 0..len; all three
    // reuse the across gradient and the outline pen.
    for (qreal y : {jh * 0.9, len / 2, len - jh * 0.9}) {
        QRectF joint(-w * 0.62, y - jh / 2, w * 1.24, jh);
        p.setBrush(across);
        p.drawRoundedRect(joint, jh / 2, jh / 2);
    }
    p.restore();
}

// Draws back to front in fixed face units: tail, body, wing, head with crest, beak and eye, then
// legs and branch, so each later part covers the roots of the earlier ones.
void Bird(QPainter& p, const Theme& t) {
    p.save();
    p.setPen(QPen(t.bird.darker(170), PixelLine(p, 0.45)));
    // Tail: three long feathers fanning out to the lower left, each with an eye.
    const std::array<double, 3> angles{200, 222, 244};
    // Each feather is built 19 units long along local x from the pivot (21, 29), then turned by
    // 200, 222 or 244 degrees; the middle one (i == 1) gets a red eye and the outer two blue.
    for (std::size_t i = 0; i < angles.size(); ++i) {
        p.save();
        p.translate(21, 29);
        p.rotate(angles[i]);
        QPainterPath feather;
        feather.moveTo(0, -1.5);
        feather.cubicTo(8, -4.5, 16, -4.2, 19, 0);
        feather.cubicTo(16, 4.2, 8, 4.5, 0, 1.5);
        feather.closeSubpath();
        p.setBrush(t.birdTail);
        p.drawPath(feather);
        p.setBrush(i == 1 ? t.red : t.blue);
        p.drawEllipse(QPointF(15, 0), 2.2, 2.2);
        p.restore();
    }
    // Body, breast forward and up.
    QPainterPath body;
    body.moveTo(19, 33);
    body.cubicTo(13, 28, 15, 17, 23, 15);
    body.cubicTo(30, 14, 32, 22, 30, 27);
    body.cubicTo(28, 32, 23, 35, 19, 33);
    QLinearGradient bodyShade(15, 15, 30, 33);
    bodyShade.setColorAt(0, Mix(t.bird, Qt::white, 0.3));
    bodyShade.setColorAt(1, t.bird);
    p.setBrush(bodyShade);
    p.drawPath(body);
    // Wing.
    QPainterPath wing;
    wing.moveTo(18, 22);
    wing.cubicTo(22, 19, 28, 22, 27, 27);
    wing.cubicTo(24, 31, 19, 31, 16, 29);
    wing.cubicTo(17, 27, 17, 24, 18, 22);
    p.setBrush(t.birdWing);
    p.drawPath(wing);
    // Head with crest, eye and beak.
    p.setBrush(t.bird);
    p.drawEllipse(QPointF(27, 12), 4.6, 4.4);
    p.setBrush(t.red);
    // Three red crest plumes, each a line from the top of the head to a round tip; the middle tip
    // sits 1.2 units higher than the other two (−0.6 against +0.6).
    for (int i = 0; i < 3; ++i) {
        QPointF base(25.2 + i * 1.6, 8.2);
        QPointF tip(23.5 + i * 2.6, 4.6 + (i == 1 ? -0.6 : 0.6));
        p.setPen(QPen(t.red, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base, tip);
        p.setPen(Qt::NoPen);
        p.drawEllipse(tip, 1.1, 1.1);
    }
    QPainterPath beak;
    beak.moveTo(31, 11);
    beak.lineTo(36, 13);
    beak.lineTo(31, 14.5);
    beak.closeSubpath();
    p.setPen(QPen(t.red.darker(150), PixelLine(p, 0.4)));
    p.setBrush(t.sun);
    p.drawPath(beak);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // White eye, then a smaller black pupil shifted 0.4 units toward the beak.
    p.drawEllipse(QPointF(28.2, 11.4), 1.5, 1.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(28.6, 11.5), 0.8, 0.8);
    // Legs on a short branch.
    p.setPen(QPen(t.branch, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 33), QPointF(20, 40));
    p.drawLine(QPointF(25, 32), QPointF(25, 40));
    p.setPen(QPen(t.branch, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 41.5), QPointF(33, 39.5));
    p.restore();
}

} // namespace

// Lays out count coins in face units, with the face centre at (20, 25); counts 1 to 8 have their
// own cases and any other value, 9 included, falls to the nine-dot grid. Radii shrink as counts
// grow, from 8.5 for two down to 5.2 for eight and nine.
void PaintDots(QPainter& p, const Theme& t, int count) {
    switch (count) {
    case 1:
        BigDot(p, t);
        break;
    case 2:
        PlaceDots(p, t, {{20, 14.5, G}, {20, 35.5, B}}, 8.5);
        break;
    case 3:
        PlaceDots(p, t, {{10.5, 11.5, B}, {20, 25, R}, {29.5, 38.5, G}}, 7);
        break;
    case 4:
        PlaceDots(p, t, {{12, 14, B}, {28, 14, G}, {12, 36, G}, {28, 36, B}}, 7.2);
        break;
    case 5:
        PlaceDots(p, t, {{11, 12, B}, {29, 12, G}, {20, 25, R}, {11, 38, G}, {29, 38, B}}, 6.5);
        break;
    case 6:
        PlaceDots(p, t,
                  {{12.5, 10, G},
                   {27.5, 10, G},
                   {12.5, 26, R},
                   {27.5, 26, R},
                   {12.5, 40, R},
                   {27.5, 40, R}},
                  6.2);
        break;
    case 7:
        // Seven: three smaller green coins on a diagonal from the upper left down to the right,
        // then a 2 x 2 block of larger red ones below.
        PlaceDots(p, t, {{10, 7, G}, {20, 11.5, G}, {30, 16, G}}, 4.8);
        PlaceDots(p, t, {{12.5, 29, R}, {27.5, 29, R}, {12.5, 41.5, R}, {27.5, 41.5, R}}, 5.6);
        break;
    case 8:
        PlaceDots(p, t,
                  {{12.5, 8.5, B},
                   {27.5, 8.5, B},
                   {12.5, 19.5, B},
                   {27.5, 19.5, B},
                   {12.5, 30.5, B},
                   {27.5, 30.5, B},
                   {12.5, 41.5, B},
                   {27.5, 41.5, B}},
                  5.2);
        break;
    default:
        PlaceDots(p, t,
                  {{9, 10, B},
                   {20, 10, B},
                   {31, 10, B},
                   {9, 25, R},
                   {20, 25, R},
                   {31, 25, R},
                   {9, 40, G},
                   {20, 40, G},
                   {31, 40, G}},
                  5.2);
        break;
    }
}

// Lays out count sticks in face units; count 1 is the bird and any value outside 1 to 8 falls to
// the nine-stick grid. The col helper draws an upright stick at x from y0 down to y1.
void PaintBamboos(QPainter& p, const Theme& t, int count) {
    const QColor g = t.green, r = t.red, b = t.blue;
    const qreal w = 5.4;
    // The default width 5.4 is the same as w.
    auto col = [&](qreal x, qreal y0, qreal y1, const QColor& c, qreal width = 5.4) {
        Stick(p, t, QPointF(x, y0), QPointF(x, y1), width, c);
    };
    switch (count) {
    case 1:
        Bird(p, t);
        break;
    case 2:
        col(20, 4, 23.5, g, 6.5);
        col(20, 26.5, 46, b, 6.5);
        break;
    case 3:
        col(20, 4, 23.5, b, 6);
        col(13, 26.5, 46, g, 6);
        col(27, 26.5, 46, g, 6);
        break;
    case 4:
        col(13, 4, 23.5, b, 6);
        col(27, 4, 23.5, g, 6);
        col(13, 26.5, 46, g, 6);
        col(27, 26.5, 46, b, 6);
        break;
    case 5:
        col(10, 4, 23.5, g);
        col(30, 4, 23.5, b);
        col(20, 15.5, 34.5, r);
        col(10, 26.5, 46, b);
        col(30, 26.5, 46, g);
        break;
    case 6:
        for (qreal x : {10.0, 20.0, 30.0}) {
            col(x, 4, 23.5, g);
            col(x, 26.5, 46, b);
        }
        break;
    case 7:
        col(20, 3.5, 16, r);
        for (qreal x : {10.0, 20.0, 30.0}) {
            col(x, 18, 31, g);
            col(x, 33, 46.5, g);
        }
        break;
    case 8:
        col(7.5, 4, 23.5, g, 5);
        col(32.5, 4, 23.5, g, 5);
        // The four blue sticks of eight slant: the upper pair leans inward toward the top (x 14.5
        // → 17.4 and 25.5 → 22.6), and the lower pair mirrors it toward the bottom edge.
        Stick(p, t, QPointF(14.5, 23), QPointF(17.4, 4.5), 4.6, b);
        Stick(p, t, QPointF(25.5, 23), QPointF(22.6, 4.5), 4.6, b);
        col(7.5, 26.5, 46, g, 5);
        col(32.5, 26.5, 46, g, 5);
        Stick(p, t, QPointF(14.5, 27), QPointF(17.4, 45.5), 4.6, b);
        Stick(p, t, QPointF(25.5, 27), QPointF(22.6, 45.5), 4.6, b);
        break;
    default:
        for (int row = 0; row < 3; ++row) {
            // Rows start at 3.5, 18 and 32.5 and each stick is 13 long, which leaves 1.5-unit gaps
            // and ends the last row at 45.5.
            qreal y0 = 3.5 + row * 14.5;
            col(9.5, y0, y0 + 13, g, w);
            col(20, y0, y0 + 13, r, w);
            col(30.5, y0, y0 + 13, b, w);
        }
        break;
    }
}

// number must be 1 to 9, since it indexes the nine numerals at number − 1. The numeral is centred
// at (20, 12.5) in the upper part of the face; the ten-thousand sign fills a 25 x 23 box below it
// from y = 24.
void PaintCharacter(QPainter& p, const Theme& t, int number) {
    static const QString numerals = QString::fromUtf8("一二三四五六七八九");
    // One scale for all numerals, so that the flat ones do not grow.
    static const qreal scale = [] {
        qreal s = 1e9;
        for (QChar c : numerals)
            s = std::min(s, FitScale(CjkPath(c), QRectF(0, 0, 31, 19)));
        return s;
    }();
    QPainterPath numeral = CjkPath(numerals.at(number - 1));
    // The numeral's stroke is 0.7 wider than the glyphBold used for the sign below.
    DrawPath(p, numeral, scale, QPointF(20, 12.5), t.numeral, t.glyphBold + 0.7);
    DrawCjk(p, QString::fromUtf8("萬"), QRectF(7.5, 24, 25, 23), t.wan, t.glyphBold);
}

} // namespace tavuri::art
