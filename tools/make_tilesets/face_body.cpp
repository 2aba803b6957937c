// Tile bodies, edges and backs for the three finishes, and the face dispatcher.
#include "faces.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

namespace tavuri::art {
namespace {

// A tiny deterministic generator for the jade veins (same picture on every machine).
struct Lcg {
    // Each Next advances the state and returns its top 24 bits over 2^24, in [0, 1).
    std::uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24);
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

// Every painter here draws in these face units; the caller's world transform maps them to pixels.
const QRectF kFace(0, 0, kFaceW, kFaceH);

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The gradient runs along the diagonal from top left to bottom right, not straight down.
void FillGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Light along the top and left, shade along the bottom and right: a slightly domed top.
void Bevel(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark) {
    qreal w = PixelLine(p, 0.7);
    qreal e = PixelLine(p, 0.5);
    // The inset equals the edge stroke of PaintEdge plus half the bevel width, so the bevel lies
    // just inside the edge line.
    QRectF in = r.adjusted(e + w / 2, e + w / 2, -e - w / 2, -e - w / 2);
    p.save();
    p.setPen(QPen(light, w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(in.topLeft(), in.topRight());
    p.drawLine(in.topLeft(), in.bottomLeft());
    p.setPen(QPen(dark, w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(in.bottomLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomRight());
    p.restore();
}

void JadeVeins(QPainter& p, const Theme& t, int seed) {
    // The same face number always gets the same clouds and veins, while different faces get
    // different ones.
    Lcg rng{std::uint32_t(seed) * 2654435761u + 977u};
    p.save();
    // The clip keeps the clouds and the veins starting outside the face, with ranges reaching -5,
    // from spilling past it.
    p.setClipRect(kFace);
    // All draws come from one generator stream, so changing a count or a range shifts every later
    // vein.
    for (int k = 0; k < 3; ++k) {
        QPointF c(rng.Range(0, kFaceW), rng.Range(0, kFaceH));
        QRadialGradient cloud(c, rng.Range(10, 22));
        cloud.setColorAt(0, WithAlpha(t.highlight, int(rng.Range(18, 34))));
        cloud.setColorAt(1, WithAlpha(t.highlight, 0));
        p.fillRect(kFace, cloud);
    }
    for (int k = 0; k < 4; ++k) {
        QPainterPath vein;
        QPointF a(rng.Range(-5, 15), rng.Range(-5, 55));
        QPointF b(rng.Range(25, 45), rng.Range(-5, 55));
        vein.moveTo(a);
        vein.cubicTo(QPointF(rng.Range(0, 40), rng.Range(0, 50)),
                     QPointF(rng.Range(0, 40), rng.Range(0, 50)), b);
        p.setPen(QPen(WithAlpha(t.highlight, int(rng.Range(20, 45))), rng.Range(0.3, 0.9)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(vein);
    }
    p.restore();
}

void CandyBody(QPainter& p, const Theme& t) {
    FillGradient(p, kFace, t.backTop, t.backBottom);
    // A glossy band across the top, as on a boiled sweet.
    QLinearGradient gloss(0, 0, 0, 18);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, kFaceW, 18), gloss);
}

QPainterPath CandyPanel() {
    QPainterPath panel;
    panel.addRoundedRect(QRectF(2.5, 2.5, kFaceW - 5, kFaceH - 5), 4.5, 4.5);
    return panel;
}

void Lollipop(QPainter& p, const Theme& t) {
    QPointF c(20, 25);
    const qreal r = 11;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c, r, r);
    // A two-armed swirl in the accent colour.
    for (int arm = 0; arm < 2; ++arm) {
        QPainterPath swirl;
        for (int i = 0; i <= 60; ++i) {
            double s = i / 60.0;
            // The two arms start half a turn apart and each winds 1.3 turns, the radius growing
            // linearly to r - 1.2 = 9.8.
            double a = arm * M_PI + s * 2.6 * M_PI;
            double rr = s * (r - 1.2);
            QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            if (i == 0)
                swirl.moveTo(q);
            else
                swirl.lineTo(q);
        }
        p.setPen(QPen(t.backAccent, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(swirl);
    }
    // The rim is drawn after the swirls so it covers their round caps at the edge.
    p.setPen(QPen(t.backAccent.darker(115), PixelLine(p, 0.6)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.restore();
}

} // namespace

// Rounds the requested width to whole pixels, at least one, then converts back to units; at scale
// 3, 0.7 units becomes 2 pixels, or 0.667 units, and at scale 0.5, 0.35 pixels becomes 1 pixel, or
// 2 units.
qreal PixelLine(const QPainter& p, qreal units) {
    // The length of a unit vector, whatever rotation the painter is in.
    qreal scale = std::sqrt(std::abs(p.worldTransform().determinant()));
    qreal pixels = std::max<qreal>(1, std::round(units * scale));
    return pixels / scale;
}

// The seed is used only by the Jade finish.
void PaintBody(QPainter& p, const Theme& t, int seed) {
    switch (t.finish) {
    case Finish::Ivory:
        FillGradient(p, kFace, t.bodyTop, t.bodyBottom);
        Bevel(p, kFace, t.highlight, t.shade);
        break;
    case Finish::Jade:
        FillGradient(p, kFace, t.bodyTop, t.bodyBottom);
        JadeVeins(p, t, seed);
        Bevel(p, kFace, WithAlpha(t.highlight, 110), t.shade);
        break;
    case Finish::Candy: {
        CandyBody(p, t);
        // The vertical gradient spans exactly the panel's rectangle from CandyPanel.
        QLinearGradient g(0, 2.5, 0, kFaceH - 2.5);
        g.setColorAt(0, t.panelTop);
        g.setColorAt(1, t.panelBottom);
        p.save();
        p.setPen(QPen(t.panelEdge, PixelLine(p, 0.6)));
        p.setBrush(g);
        p.drawPath(CandyPanel());
        p.restore();
        break;
    }
    }
}

void PaintEdge(QPainter& p, const Theme& t) {
    qreal w = PixelLine(p, 0.5);
    p.save();
    p.setPen(QPen(t.edge, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Insetting by half the pen width keeps the whole stroke inside the face.
    p.drawRect(kFace.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    p.restore();
}

void PaintBack(QPainter& p, const Theme& t) {
    switch (t.finish) {
    case Finish::Ivory:
        FillGradient(p, kFace, t.backTop, t.backBottom);
        Bevel(p, kFace, WithAlpha(t.highlight, 150), WithAlpha(t.shade, 90));
        break;
    case Finish::Jade: {
        FillGradient(p, kFace, t.backTop, t.backBottom);
        // A fixed seed gives every back the same veins.
        JadeVeins(p, t, 4242);
        Bevel(p, kFace, WithAlpha(t.highlight, 110), t.shade);
        // A fine gold frame with a lozenge in the middle.
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(t.backAccent, PixelLine(p, 0.7)));
        p.drawRect(QRectF(4, 4, kFaceW - 8, kFaceH - 8));
        p.setPen(QPen(WithAlpha(t.backAccent, 150), PixelLine(p, 0.4)));
        p.drawRect(QRectF(6, 6, kFaceW - 12, kFaceH - 12));
        QPainterPath lozenge;
        lozenge.moveTo(20, 17);
        lozenge.lineTo(26, 25);
        lozenge.lineTo(20, 33);
        lozenge.lineTo(14, 25);
        lozenge.closeSubpath();
        p.setPen(QPen(t.backAccent, PixelLine(p, 0.7)));
        p.drawPath(lozenge);
        p.setPen(Qt::NoPen);
        p.setBrush(t.backAccent);
        p.drawEllipse(QPointF(20, 25), 1.6, 1.6);
        p.restore();
        break;
    }
    case Finish::Candy:
        CandyBody(p, t);
        Lollipop(p, t);
        break;
    }
    PaintEdge(p, t);
}

// Candy uses its lollipop back as the composite body; the other finishes use the plain body with
// seed 0 plus the edge.
void PaintCompositeBody(QPainter& p, const Theme& t) {
    if (t.finish == Finish::Candy) {
        PaintBack(p, t);
    } else {
        PaintBody(p, t, 0);
        PaintEdge(p, t);
    }
}

void PaintGroupPanel(QPainter& p, const Theme& t, const QColor& tint, const QColor& line) {
    p.save();
    QRectF r(2.5, 2.5, kFaceW - 5, kFaceH - 5);
    // On Candy the panel is shrunk by 1.2 units so it sits within the candy panel's outline.
    if (t.finish == Finish::Candy) r = r.adjusted(1.2, 1.2, -1.2, -1.2);
    p.setPen(QPen(line, PixelLine(p, 0.5)));
    p.setBrush(tint);
    p.drawRoundedRect(r, 3, 3);
    p.restore();
}

void PaintFace(QPainter& p, const Theme& t, int face) {
    p.setRenderHint(QPainter::Antialiasing);
    // The back returns early because PaintBack draws its own edge.
    if (face == kBackFace) {
        PaintBack(p, t);
        return;
    }
    PaintBody(p, t, face);
    // Groups are tested from the highest first constant down, so each kFirst value must exceed the
    // one tested after it; the three numbered suits count from 1, the other groups from 0.
    if (face >= kFirstWind) {
        PaintWind(p, t, face - kFirstWind);
    } else if (face >= kFirstDragon) {
        PaintDragon(p, t, face - kFirstDragon);
    } else if (face >= kFirstSeason) {
        PaintGroupPanel(p, t, t.seasonPanel, WithAlpha(t.seasonIndex, 140));
        PaintSeason(p, t, face - kFirstSeason);
    } else if (face >= kFirstFlower) {
        PaintGroupPanel(p, t, t.flowerPanel, WithAlpha(t.flowerIndex, 140));
        PaintFlower(p, t, face - kFirstFlower);
    } else if (face >= kFirstDot) {
        PaintDots(p, t, face - kFirstDot + 1);
    } else if (face >= kFirstBamboo) {
        PaintBamboos(p, t, face - kFirstBamboo + 1);
    } else {
        PaintCharacter(p, t, face - kFirstCrak + 1);
    }
    // The edge goes last so the motif never covers it.
    PaintEdge(p, t);
}

} // namespace tavuri::art
