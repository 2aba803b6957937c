// The honours and bonus faces: winds, dragons, the four flowers and the four seasons.
#include "faces.h"
#include "glyphs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace tavuri::art {
namespace {

const QPointF kIndexAt(34.2, 6.8);
const qreal kIndexHeight = 6.2;

QColor Mix(const QColor& a, const QColor& b, qreal k) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * k,
                            a.greenF() + (b.greenF() - a.greenF()) * k,
                            a.blueF() + (b.blueF() - a.blueF()) * k, a.alphaF());
}

QPointF Polar(QPointF c, qreal r, qreal degrees) {
    qreal a = qDegreesToRadians(degrees);
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

// A pointed leaf from `base` in direction `degrees` (0 = right, 90 = down).
void Leaf(QPainter& p, const Theme& t, QPointF base, qreal degrees, qreal length, qreal width,
          const QColor& colour) {
    p.save();
    p.translate(base);
    p.rotate(degrees);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -width, length * 0.7, -width * 0.8, length, 0);
    leaf.cubicTo(length * 0.7, width * 0.8, length * 0.3, width, 0, 0);
    p.setPen(QPen(colour.darker(150), PixelLine(p, 0.35)));
    p.setBrush(colour);
    p.drawPath(leaf);
    p.setPen(QPen(Mix(colour, t.leafDark, 0.6), PixelLine(p, 0.35)));
    p.drawLine(QPointF(length * 0.1, 0), QPointF(length * 0.8, 0));
    p.restore();
}

void Blossom(QPainter& p, const Theme& t, QPointF c, qreal r) {
    p.save();
    p.setPen(QPen(t.petal.darker(140), PixelLine(p, 0.35)));
    p.setBrush(t.petal);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(Polar(c, r * 0.55, -90 + i * 72), r * 0.5, r * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(t.mumCentre);
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.restore();
}

void Branch(QPainter& p, const QColor& colour, const QPainterPath& path, qreal width) {
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void BambooPlant(QPainter& p, const Theme& t) {
    auto stalk = [&](QPointF a, QPointF b, qreal w) {
        p.save();
        p.setPen(QPen(t.leafDark, w + PixelLine(p, 0.8), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(t.leaf, w, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        p.setPen(QPen(t.leafDark, PixelLine(p, 0.7)));
        QLineF l(a, b);
        for (qreal k : {0.28, 0.58, 0.86}) {
            QPointF q = l.pointAt(k);
            p.drawLine(q - QPointF(w * 0.7, 0), q + QPointF(w * 0.7, 0));
        }
        p.restore();
    };
    stalk(QPointF(14, 46), QPointF(18, 6), 3.2);
    stalk(QPointF(25, 46), QPointF(27, 16), 2.6);
    Leaf(p, t, QPointF(17.2, 14), 200, 12, 2.4, t.leaf);
    Leaf(p, t, QPointF(17.2, 14), 230, 10, 2.2, t.leafDark);
    Leaf(p, t, QPointF(26.4, 24.5), -30, 11, 2.3, t.leaf);
    Leaf(p, t, QPointF(26.4, 24.5), 10, 10, 2.1, t.leafDark);
    Leaf(p, t, QPointF(15.8, 31), 170, 9, 2.0, t.leaf);
}

void Plum(QPainter& p, const Theme& t) {
    QPainterPath branch;
    branch.moveTo(7, 46);
    branch.cubicTo(12, 36, 10, 28, 18, 22);
    branch.cubicTo(24, 17, 24, 12, 30, 6);
    Branch(p, t.branch, branch, 2.6);
    QPainterPath twig;
    twig.moveTo(14, 30);
    twig.cubicTo(20, 30, 26, 32, 32, 29);
    Branch(p, t.branch, twig, 1.6);
    Blossom(p, t, QPointF(25, 11), 5);
    Blossom(p, t, QPointF(17, 21), 5.8);
    Blossom(p, t, QPointF(30, 28.5), 4.6);
    Blossom(p, t, QPointF(10.5, 38), 4.4);
    p.setPen(Qt::NoPen);
    p.setBrush(t.petal.darker(115));
    p.drawEllipse(QPointF(21.5, 31.2), 1.6, 1.6);
    p.drawEllipse(QPointF(23.5, 15), 1.4, 1.4);
}

void Chrysanthemum(QPainter& p, const Theme& t) {
    QPainterPath stem;
    stem.moveTo(20, 47);
    stem.cubicTo(19, 40, 21, 34, 20, 28);
    Branch(p, t.leafDark, stem, 1.8);
    Leaf(p, t, QPointF(19.8, 40), 200, 10, 3, t.leaf);
    Leaf(p, t, QPointF(20.2, 36), -25, 10, 3, t.leaf);
    const QPointF c(20, 19);
    p.save();
    for (int layer = 0; layer < 2; ++layer) {
        qreal len = layer == 0 ? 12.5 : 8.5;
        QColor colour = layer == 0 ? t.mum : Mix(t.mum, Qt::white, 0.35);
        int petals = layer == 0 ? 18 : 14;
        for (int i = 0; i < petals; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 360.0 / petals + layer * 11);
            QPainterPath petal;
            petal.moveTo(0, -1.2);
            petal.cubicTo(len * 0.5, -1.9, len * 0.9, -1.4, len, 0);
            petal.cubicTo(len * 0.9, 1.4, len * 0.5, 1.9, 0, 1.2);
            p.setPen(QPen(t.mum.darker(150), PixelLine(p, 0.3)));
            p.setBrush(colour);
            p.drawPath(petal);
            p.restore();
        }
    }
    p.setPen(QPen(t.mumCentre.darker(140), PixelLine(p, 0.35)));
    p.setBrush(t.mumCentre);
    p.drawEllipse(c, 3.2, 3.2);
    p.restore();
}

void Orchid(QPainter& p, const Theme& t) {
    // Long arching leaves from one tuft.
    auto blade = [&](QPointF tip, QPointF ctrl, qreal w) {
        QPainterPath leaf;
        leaf.moveTo(19, 47);
        leaf.quadTo(ctrl, tip);
        leaf.quadTo(ctrl + QPointF(w, w * 0.6), QPointF(21.5, 47));
        leaf.closeSubpath();
        p.setPen(QPen(t.leafDark, PixelLine(p, 0.35)));
        p.setBrush(t.leaf);
        p.drawPath(leaf);
    };
    blade(QPointF(4, 24), QPointF(8, 40), 2.8);
    blade(QPointF(36, 30), QPointF(30, 36), -2.8);
    blade(QPointF(30, 44), QPointF(26, 40), -1.6);
    QPainterPath stem;
    stem.moveTo(20, 46);
    stem.cubicTo(19, 36, 16, 26, 21, 18);
    Branch(p, t.leafDark, stem, 1.1);
    // The flower: three sepals, two petals and a darker lip.
    const QPointF c(21, 16);
    p.save();
    auto petal = [&](qreal deg, qreal len, qreal w, const QColor& colour) {
        p.save();
        p.translate(c);
        p.rotate(deg);
        QPainterPath shape;
        shape.moveTo(0, 0);
        shape.cubicTo(len * 0.3, -w, len * 0.8, -w, len, 0);
        shape.cubicTo(len * 0.8, w, len * 0.3, w, 0, 0);
        p.setPen(QPen(t.orchid.darker(150), PixelLine(p, 0.35)));
        p.setBrush(colour);
        p.drawPath(shape);
        p.restore();
    };
    QColor light = Mix(t.orchid, Qt::white, 0.45);
    petal(-90, 11, 3.2, light);
    petal(30, 10, 3.0, light);
    petal(150, 10, 3.0, light);
    petal(-30, 8.5, 3.6, t.orchid);
    petal(-150, 8.5, 3.6, t.orchid);
    p.setPen(QPen(t.orchid.darker(170), PixelLine(p, 0.35)));
    p.setBrush(t.orchid.darker(135));
    p.drawEllipse(c + QPointF(0, 3.6), 3.0, 3.4);
    p.setPen(Qt::NoPen);
    p.setBrush(t.mumCentre);
    p.drawEllipse(c + QPointF(0, 1.4), 1.2, 1.0);
    p.restore();
}

void Snowflake(QPainter& p, const Theme& t) {
    const QPointF c(20, 26);
    p.save();
    p.setPen(QPen(t.snow, 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        qreal a = -90 + i * 60;
        p.drawLine(c, Polar(c, 15, a));
        for (qreal d : {6.5, 10.5}) {
            QPointF base = Polar(c, d, a);
            qreal len = d < 8 ? 4.2 : 3.4;
            p.drawLine(base, Polar(base, len, a - 45));
            p.drawLine(base, Polar(base, len, a + 45));
        }
    }
    p.setBrush(Mix(t.snow, Qt::white, 0.5));
    p.setPen(QPen(t.snow, 1.2));
    QPolygonF hex;
    for (int i = 0; i < 6; ++i)
        hex << Polar(c, 3, -90 + i * 60);
    p.drawPolygon(hex);
    p.restore();
}

void Sprout(QPainter& p, const Theme& t) {
    p.save();
    // Soil.
    QPainterPath mound;
    mound.moveTo(7, 45);
    mound.cubicTo(10, 38, 30, 38, 33, 45);
    mound.closeSubpath();
    p.setPen(QPen(t.branch.darker(130), PixelLine(p, 0.4)));
    p.setBrush(t.branch);
    p.drawPath(mound);
    QPainterPath stem;
    stem.moveTo(20, 41);
    stem.cubicTo(20, 33, 19, 26, 20, 18);
    Branch(p, t.leafDark, stem, 1.8);
    Leaf(p, t, QPointF(20, 27), -35, 13, 4.2, t.leaf);
    Leaf(p, t, QPointF(19.6, 31), 205, 12, 4.0, Mix(t.leaf, t.leafDark, 0.3));
    // A pink bud opening at the top.
    p.setPen(QPen(t.petal.darker(140), PixelLine(p, 0.35)));
    p.setBrush(t.petal);
    QPainterPath bud;
    bud.moveTo(20, 19);
    bud.cubicTo(14, 15, 16, 7, 20, 5);
    bud.cubicTo(24, 7, 26, 15, 20, 19);
    p.drawPath(bud);
    p.setBrush(Mix(t.petal, Qt::white, 0.4));
    QPainterPath inner;
    inner.moveTo(20, 18);
    inner.cubicTo(17.5, 14, 18.5, 10, 20, 8);
    inner.cubicTo(21.5, 10, 22.5, 14, 20, 18);
    p.drawPath(inner);
    p.restore();
}

void Sun(QPainter& p, const Theme& t) {
    const QPointF c(20, 25);
    p.save();
    p.setPen(QPen(t.sun.darker(130), PixelLine(p, 0.4)));
    p.setBrush(Mix(t.sun, t.red, 0.35));
    for (int i = 0; i < 12; ++i) {
        qreal a = i * 30;
        QPolygonF ray;
        ray << Polar(c, 9.2, a - 9) << Polar(c, i % 2 ? 13.5 : 15.5, a) << Polar(c, 9.2, a + 9);
        p.drawPolygon(ray);
    }
    QRadialGradient disc(c - QPointF(2.5, 2.5), 10);
    disc.setColorAt(0, Mix(t.sun, Qt::white, 0.6));
    disc.setColorAt(1, t.sun);
    p.setBrush(disc);
    p.drawEllipse(c, 8.8, 8.8);
    p.restore();
}

void Maple(QPainter& p, const Theme& t) {
    const QPointF c(20, 27);
    // Lobes by angle from straight up (clockwise), with their lengths.
    struct Lobe {
        qreal angle, length;
    };
    const Lobe lobes[] = {{-128, 8}, {-62, 13.5}, {0, 17}, {62, 13.5}, {128, 8}};
    QPolygonF leaf;
    leaf << Polar(c, 2.5, 90 - 8);
    for (const Lobe& l : lobes) {
        qreal a = l.angle - 90;
        leaf << Polar(c, l.length * 0.35, a - 30) << Polar(c, l.length * 0.72, a - 13)
             << Polar(c, l.length * 0.62, a - 8) << Polar(c, l.length, a)
             << Polar(c, l.length * 0.62, a + 8) << Polar(c, l.length * 0.72, a + 13);
    }
    leaf << Polar(c, 2.5, 90 + 8);
    p.save();
    p.setPen(
        QPen(t.maple.darker(150), PixelLine(p, 0.45), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient shade(10, 10, 30, 42);
    shade.setColorAt(0, Mix(t.maple, t.sun, 0.45));
    shade.setColorAt(1, t.maple);
    p.setBrush(shade);
    p.drawPolygon(leaf);
    p.setPen(QPen(t.maple.darker(150), 0.7, Qt::SolidLine, Qt::RoundCap));
    for (const Lobe& l : lobes)
        p.drawLine(c, Polar(c, l.length * 0.8, l.angle - 90));
    p.setPen(QPen(t.branch, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(1.5, 18));
    p.restore();
}

void WhiteDragon(QPainter& p, const Theme& t) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t.whiteDragon, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QRectF outer(7.5, 6.5, 25, 37);
    p.drawRect(outer);
    p.setPen(QPen(t.whiteDragon, 1.1));
    p.drawRect(outer.adjusted(3.6, 3.6, -3.6, -3.6));
    // Square notches at the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(t.whiteDragon);
    for (QPointF k : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()})
        p.drawRect(QRectF(k - QPointF(2.6, 2.6), QSizeF(5.2, 5.2)));
    p.restore();
}

} // namespace

void PaintWind(QPainter& p, const Theme& t, int index) {
    static const QString glyphs = QString::fromUtf8("北南東西");
    static const char* const letters[] = {"N", "S", "E", "W"};
    DrawCjk(p, glyphs.at(index), QRectF(4.5, 9, 31, 36), t.wind, t.glyphBold);
    DrawIndex(p, letters[index], kIndexAt, kIndexHeight, t.red);
}

void PaintDragon(QPainter& p, const Theme& t, int index) {
    if (index == 0) {
        DrawCjk(p, QString::fromUtf8("中"), QRectF(7, 5, 26, 40), t.red, t.glyphBold);
    } else if (index == 1) {
        DrawCjk(p, QString::fromUtf8("發"), QRectF(4.5, 5.5, 31, 39), t.green, t.glyphBold);
    } else {
        WhiteDragon(p, t);
    }
}

void PaintFlower(QPainter& p, const Theme& t, int index) {
    // Players number the flowers plum 1, orchid 2, chrysanthemum 3, bamboo 4.
    static const char* const numbers[] = {"4", "1", "3", "2"};
    switch (index) {
    case 0:
        BambooPlant(p, t);
        break;
    case 1:
        Plum(p, t);
        break;
    case 2:
        Chrysanthemum(p, t);
        break;
    default:
        Orchid(p, t);
        break;
    }
    DrawIndex(p, numbers[index], kIndexAt, kIndexHeight, t.flowerIndex);
}

void PaintSeason(QPainter& p, const Theme& t, int index) {
    // Spring 1, summer 2, autumn 3, winter 4.
    static const char* const numbers[] = {"4", "1", "2", "3"};
    switch (index) {
    case 0:
        Snowflake(p, t);
        break;
    case 1:
        Sprout(p, t);
        break;
    case 2:
        Sun(p, t);
        break;
    default:
        Maple(p, t);
        break;
    }
    DrawIndex(p, numbers[index], kIndexAt, kIndexHeight, t.seasonIndex);
}

} // namespace tavuri::art
