// The hall-of-fame side panel: its backdrop and its list of mascot pictures, one per pose.
#include "art.h"
#include "mascot.h"

#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>
#include <vector>

namespace tavuri::art {

namespace {

// Each picture is 92 by 166, with the figure standing on y = 158 and centred at x = 44. The
// backdrop is 468 tall.
constexpr int PanelWidth = 92;
constexpr int BackdropHeight = 468;
constexpr int PictureHeight = 166;
constexpr double Ground = 158;
constexpr double Centre = 44;

// --- Props drawn around the figure -------------------------------------------------------

void Drop(QPainter& p, QPointF tip, double size, const QColor& colour) {
    // Two mirrored cubics run from the tip to a rounded bottom 1.9 * size below it and back up.
    // SweatDrop's size of 4.2 therefore makes a drop about 8 tall with its point at the top.
    QPainterPath d(tip);
    d.cubicTo(tip + QPointF(size * 0.9, size * 1.1), tip + QPointF(size * 0.7, size * 1.9),
              tip + QPointF(0, size * 1.9));
    d.cubicTo(tip + QPointF(-size * 0.7, size * 1.9), tip + QPointF(-size * 0.9, size * 1.1), tip);
    p.setPen(QPen(colour.darker(160), 1.0));
    p.setBrush(colour);
    p.drawPath(d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(tip + QPointF(-size * 0.25, size * 1.15), size * 0.18, size * 0.3);
}

void SweatDrop(QPainter& p, QPointF tip) {
    Drop(p, tip, 4.2, QColor(120, 200, 255));
}

void Note(QPainter& p, QPointF head, const QColor& colour, bool pair = false) {
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(colour);
    // The head is rotated -20 degrees about its own centre. Save and restore keep that rotation
    // off the stem, which rises 11 from a point 2.8 right of the head.
    p.save();
    p.translate(head);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 3.2, 2.3);
    p.restore();
    p.drawLine(head + QPointF(2.8, -1), head + QPointF(2.8, -12));
    if (pair) {
        p.save();
        // A second head, 9 right and 2 lower, gets its own stem. A thick flat-capped beam then
        // joins the tops of the two stems.
        p.translate(head + QPointF(9, 2));
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), 3.2, 2.3);
        p.restore();
        p.drawLine(head + QPointF(11.8, 1), head + QPointF(11.8, -10));
        p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(head + QPointF(2.8, -11), head + QPointF(11.8, -9));
    } else {
        // A single note gets a curled flag from the top of its stem instead of a beam.
        QPainterPath flag(head + QPointF(2.8, -12));
        flag.quadTo(head + QPointF(7, -9), head + QPointF(6, -4.5));
        p.strokePath(flag, QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    }
}

void Heart(QPainter& p, QPointF c, double s, const QColor& colour) {
    // The outline starts and ends at the bottom point, 0.9 * s below c. The two lobes meet at a
    // dip 0.35 * s above c.
    QPainterPath h(c + QPointF(0, s * 0.9));
    h.cubicTo(c + QPointF(-s * 1.3, 0), c + QPointF(-s * 0.7, -s * 1.1), c + QPointF(0, -s * 0.35));
    h.cubicTo(c + QPointF(s * 0.7, -s * 1.1), c + QPointF(s * 1.3, 0), c + QPointF(0, s * 0.9));
    p.setPen(QPen(colour.darker(140), 0.9));
    p.setBrush(colour);
    p.drawPath(h);
}

void MotionArcs(QPainter& p, QPointF c, double radius, double from, double span) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        // Each pass widens the radius by 4 and lowers the alpha by 70, so the outer arc is the
        // fainter one.
        const double r = radius + i * 4;
        p.setPen(QPen(QColor(255, 255, 255, 220 - i * 70), 1.6, Qt::SolidLine, Qt::RoundCap));
        // drawArc takes angles in sixteenths of a degree, counted anticlockwise from three
        // o'clock, and the int conversion truncates fractions. For example, from 20 with span 70
        // sweeps the upper right quarter.
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(from * 16), int(span * 16));
    }
}

void ThoughtBubble(QPainter& p, QPointF c, QPointF toward) {
    p.setPen(QPen(palette::Ink, 1.2));
    p.setBrush(Qt::white);
    // The trail steps from the bubble toward `toward`, with each step 1/3.2 of the distance. The
    // small circles sit at 2.1 and 1.55 steps, and the smaller one is farther from the bubble.
    const QPointF step = (toward - c) / 3.2;
    p.drawEllipse(c + step * 2.1, 2.0, 2.0);
    p.drawEllipse(c + step * 1.55, 3.0, 3.0);
    p.drawEllipse(c, 13, 11);
    QPainterPath q;
    QFont f("DejaVu Sans", 14, QFont::Bold);
    // The glyph is added with its baseline at the origin. It is then moved so that its bounding
    // box is centred on the bubble.
    q.addText(0, 0, f, "?");
    const QRectF b = q.boundingRect();
    q.translate(c - b.center());
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Blue);
    p.drawPath(q);
}

void Cloud(QPainter& p, QPointF c, double s, const QColor& colour) {
    QPainterPath cloud;
    cloud.addEllipse(c + QPointF(-s * 0.9, 0), s * 0.6, s * 0.5);
    cloud.addEllipse(c + QPointF(0, -s * 0.3), s * 0.75, s * 0.65);
    cloud.addEllipse(c + QPointF(s * 0.85, 0), s * 0.6, s * 0.5);
    cloud.addRoundedRect(QRectF(c.x() - s * 1.2, c.y(), s * 2.4, s * 0.5), s * 0.25, s * 0.25);
    // simplified merges the overlapping lobes and the base into one outline. The stroke then draws
    // only the outer edge, with no seams inside the cloud.
    cloud = cloud.simplified();
    p.setPen(QPen(colour.darker(130), 1.0));
    p.setBrush(colour);
    p.drawPath(cloud);
}

void Rain(QPainter& p, const std::vector<QPointF>& at) {
    // Each streak runs 5 down and 1.5 to the left, so the rain slants.
    p.setPen(QPen(QColor(150, 200, 255, 230), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (QPointF d : at)
        p.drawLine(d, d + QPointF(-1.5, 5));
}

void Sun(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(palette::Gold, 1.8, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        // Eight rays are spaced 45 degrees apart, starting at 10 degrees. Each runs from 2.5 to
        // 6.5 outside the disc, which is drawn after them.
        const double a = qDegreesToRadians(i * 45.0 + 10);
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * (r + 2.5), c + d * (r + 6.5));
    }
    p.setPen(QPen(palette::GoldDark, 1.0));
    p.setBrush(QColor(255, 214, 80));
    p.drawEllipse(c, r, r);
}

// A paper umbrella held at `hand`, its shaft leaning by `lean` degrees; `open` widens it.
void Umbrella(QPainter& p, QPointF hand, double length, double lean, double width) {
    // Everything below is drawn in hand-local coordinates, with the shaft running up the negative
    // y axis. Because y grows downward, a negative lean tips the umbrella to the left.
    p.save();
    p.translate(hand);
    p.rotate(lean);
    const QPointF top(0, -length);
    // Handle and shaft.
    p.setPen(QPen(QColor(120, 70, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 3), top);
    // Canopy: a shallow dome with a scalloped rim, in red paper with pale ribs.
    const double w = width / 2, h = width * 0.36, rimY = top.y() + h;
    QPainterPath canopy(QPointF(-w, rimY));
    canopy.cubicTo(QPointF(-w * 0.9, rimY - h * 0.9), QPointF(-w * 0.35, top.y() - h * 0.05),
                   QPointF(0, top.y() - h * 0.05));
    canopy.cubicTo(QPointF(w * 0.35, top.y() - h * 0.05), QPointF(w * 0.9, rimY - h * 0.9),
                   QPointF(w, rimY));
    const int scallops = 5;
    // The scallops run right to left, from where the dome ended back to (-w, rimY), so the outline
    // closes where it began. Each quad's control point rises 0.28 * h above the rim, bowing the
    // edge upward. With five scallops and w = 30, each spans 12.
    for (int i = scallops; i > 0; --i) {
        const double x0 = -w + 2 * w * i / scallops, x1 = -w + 2 * w * (i - 1) / scallops;
        canopy.quadTo(QPointF((x0 + x1) / 2, rimY - h * 0.28), QPointF(x1, rimY));
    }
    QLinearGradient g(QPointF(-w, 0), QPointF(w, 0));
    g.setColorAt(0, QColor(200, 30, 50));
    g.setColorAt(0.5, QColor(240, 70, 80));
    g.setColorAt(1, QColor(180, 24, 44));
    p.setPen(QPen(palette::Ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(canopy);
    p.save();
    // Clipping to the canopy keeps the ribs and the band inside it. The inner save and restore
    // drop the clip before the knob is drawn.
    p.setClipPath(canopy);
    p.setPen(QPen(QColor(255, 220, 200, 200), 0.9));
    // Ribs run from the peak to the four inner scallop points. The two rim ends are already part
    // of the outline.
    for (int i = 1; i < scallops; ++i) {
        const double x = -w + 2 * w * i / scallops;
        p.drawLine(QPointF(0, top.y() - h * 0.05), QPointF(x, rimY));
    }
    // A white band like the ring of a paper umbrella.
    p.setPen(QPen(QColor(255, 244, 230), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, top.y() + h * 0.1), w * 0.34, h * 0.42);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Ink);
    // The knob is drawn after the clip is gone, so its top shows above the dome.
    p.drawEllipse(QPointF(0, top.y() - h * 0.08), 1.8, 1.8);
    // This undoes the translate, the rotate and the pens and brushes set here, leaving the
    // painter's state as the caller had it.
    p.restore();
}

void Confetti(QPainter& p, const std::vector<std::pair<QPointF, int>>& pieces) {
    const QColor colours[] = {palette::Gold, QColor(255, 110, 150), QColor(110, 210, 255),
                              QColor(140, 230, 120)};
    for (const auto& [at, i] : pieces) {
        p.save();
        p.translate(at);
        // Each piece's index sets both its turn (i * 37 degrees) and its colour (i % 4), so pieces
        // with equal indices match.
        p.rotate(i * 37.0);
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i % 4]);
        p.drawRect(QRectF(-2, -1.2, 4, 2.4));
        p.restore();
    }
}

// --- The nineteen pictures ---------------------------------------------------------------

using Scene = std::function<void(QPainter&)>;

// Every scene's figure stands at the same ground line and centre unless an x is given.
MascotFrame Figure(QPainter& p, const Pose& pose, double x = Centre) {
    return DrawMascot(p, x, Ground, pose);
}

// Where the figure's hands and feet will be, for props drawn behind it.
MascotFrame Measure(const Pose& pose, double x = Centre) {
    // The figure is drawn into a scratch image of picture size, at the same ground line and
    // default centre. The returned frame therefore matches what Figure later draws with the same
    // pose and x, and the scratch pixels are discarded.
    QImage scratch(PanelWidth, PictureHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    return DrawMascot(p, x, Ground, pose);
}

// Order matters: a scene's position in this list is its picture's index, and PanelPictures reports
// that index in its warnings.
std::vector<Scene> Scenes() {
    std::vector<Scene> s;
    // 0: standing, at ease.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 18;
        pose.armR = 18;
        Figure(p, pose);
        DrawSparkle(p, QPointF(76, 92), 4, QColor(255, 240, 160));
    });
    // 1: waving hello (the welcome screen and every mode without a game).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 15;
        pose.armR = 125;
        pose.elbowR = 35;
        pose.face = Expression::Joy;
        const MascotFrame f = Figure(p, pose);
        MotionArcs(p, f.handR + QPointF(-3, 4), 9, 20, 70);
        DrawSparkle(p, QPointF(14, 84), 4, QColor(255, 240, 160));
    });
    // 2: arms open wide, a big thank-you.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 80;
        pose.elbowL = 25;
        pose.armR = 80;
        pose.elbowR = 25;
        pose.face = Expression::Content;
        Figure(p, pose);
        Heart(p, QPointF(72, 86), 4.5, QColor(255, 110, 150));
        Heart(p, QPointF(18, 78), 3.5, QColor(255, 150, 180));
    });
    // 3: jumping for joy (Clicks, cleared or doing well).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 150;
        pose.elbowL = 10;
        pose.armR = 150;
        pose.elbowR = 10;
        pose.legL = 25;
        // With 25 - 50 = -25 degrees the shins tuck back under the body, and lift 14 raises the
        // figure off its shadow.
        pose.kneeL = -50;
        pose.legR = 25;
        pose.kneeR = -50;
        pose.lift = 14;
        pose.face = Expression::Joy;
        Figure(p, pose);
        DrawStar(p, QPointF(12, 58), 6, 2.6, palette::Gold, palette::GoldDark, 10);
        DrawStar(p, QPointF(80, 66), 5, 2.2, palette::Gold, palette::GoldDark, -12);
        DrawSparkle(p, QPointF(70, 44), 3.5, Qt::white);
        DrawSparkle(p, QPointF(20, 92), 3, QColor(255, 240, 160));
    });
    // 4: a wink and a raised hand (Clicks, many groups left).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 40;
        // A negative elbow folds the forearm back in. 40 - 110 = -70 degrees, and on the left side
        // Direction gives (0.94, 0.34), toward the body, which puts the hand on the hip.
        pose.elbowL = -110;
        pose.armR = 95;
        // The right forearm ends at 95 + 75 = 170 degrees, nearly straight up.
        pose.elbowR = 75;
        pose.face = Expression::Wink;
        const MascotFrame f = Figure(p, pose);
        DrawSparkle(p, f.handR + QPointF(6, -8), 5, QColor(255, 240, 160));
        DrawSparkle(p, f.handR + QPointF(-5, -15), 3, Qt::white);
    });
    // 5: hands to the cheeks, worried (Clicks, few groups left).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 120;
        // 120 + 85 = 205 degrees points each forearm up and inward, about (0.42, -0.91) on the
        // left side, which brings the hands to the cheeks.
        pose.elbowL = 85;
        pose.armR = 120;
        pose.elbowR = 85;
        pose.face = Expression::Worried;
        const MascotFrame f = Figure(p, pose);
        // The drops are placed from the frame's body corner, so they stay beside the head if the
        // body size or pose changes.
        SweatDrop(p, f.bodyTopLeft + QPointF(f.bodyWidth + 6, -4));
        SweatDrop(p, f.bodyTopLeft + QPointF(-6, 2));
    });
    // 6: thinking, a finger to the temple (Rivers and Memory, middling time).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 40;
        pose.elbowL = -110;
        pose.armR = 120;
        pose.elbowR = 85;
        pose.face = Expression::Thinking;
        const MascotFrame f = Figure(p, pose);
        ThoughtBubble(p, QPointF(68, 62), f.headTop + QPointF(8, -2));
    });
    // 7: skipping along happily (Rivers and Memory, quick).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 120;
        pose.elbowL = 20;
        pose.armR = 60;
        pose.elbowR = -40;
        pose.legL = 35;
        // The raised leg's shin turns to 35 - 60 = -25 degrees, kicking back under the body. The
        // right leg stays straight down.
        pose.kneeL = -60;
        pose.legR = 0;
        pose.lift = 6;
        pose.tilt = -6;
        pose.face = Expression::Joy;
        Figure(p, pose);
        Note(p, QPointF(70, 70), QColor(255, 230, 120), true);
        Note(p, QPointF(14, 62), QColor(160, 230, 255));
    });
    // 8: tired and sad (Rivers and Memory, slow).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 6;
        pose.armR = 6;
        pose.legL = 4;
        pose.legR = 4;
        pose.tilt = 5;
        pose.face = Expression::Sad;
        const MascotFrame f = Figure(p, pose);
        // The cloud's base reaches y = 65 (58 + half of 14), so the fixed rain streaks below it
        // start at y = 71.
        Cloud(p, QPointF(46, 58), 14, QColor(150, 160, 185));
        Rain(p, {{38, 72}, {48, 76}, {58, 71}, {33, 80}});
        // This places a tear just below and outside the left eye. The eye lies 12 right of the
        // body corner and about 17 below it.
        Drop(p, f.bodyTopLeft + QPointF(9, 24), 2.2, QColor(140, 210, 255));
    });
    // 9: cheering with both arms up (Solitaire cleared, or going fine; Slider middling).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 145;
        pose.elbowL = -15;
        pose.armR = 145;
        pose.elbowR = -15;
        pose.legL = 16;
        pose.legR = 16;
        pose.face = Expression::Joy;
        Figure(p, pose);
        // Each pair is a position plus an index that sets the piece's colour and turn.
        Confetti(p, {{{14, 48}, 0},
                     {{30, 38}, 1},
                     {{62, 40}, 2},
                     {{78, 52}, 3},
                     {{22, 66}, 2},
                     {{72, 70}, 1},
                     {{46, 30}, 3},
                     {{8, 78}, 1},
                     {{84, 84}, 0}});
        DrawStar(p, QPointF(46, 52), 5, 2.2, palette::Gold, palette::GoldDark);
    });
    // 10: hands on the hips, content (Solitaire with plenty of moves; Slider nearly clear).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 45;
        pose.elbowL = -115;
        pose.armR = 45;
        pose.elbowR = -115;
        pose.legL = 14;
        pose.legR = 14;
        pose.face = Expression::Content;
        Figure(p, pose);
        DrawSparkle(p, QPointF(74, 82), 5, QColor(255, 240, 160));
        DrawSparkle(p, QPointF(16, 74), 3.5, Qt::white);
    });
    // 11: scratching the head, nervous (Solitaire short of moves; Slider crowded).
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 20;
        pose.armR = 150;
        pose.elbowR = 75;
        pose.face = Expression::Worried;
        const MascotFrame f = Figure(p, pose);
        SweatDrop(p, f.bodyTopLeft + QPointF(-7, 0));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(f.handR + QPointF(5, -4), f.handR + QPointF(9, -7));
        p.drawLine(f.handR + QPointF(6, 1), f.handR + QPointF(10, 0));
    });
    // 12-15: the hidden set, with a paper umbrella.
    // 12: standing under the umbrella in the rain.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 20;
        pose.armR = 95;
        pose.elbowR = 70;
        pose.face = Expression::Smile;
        pose.lookUp = true;
        // The umbrella must sit behind the figure. The hand is therefore measured first, the
        // umbrella is drawn there, and the figure is drawn last with the same pose.
        const MascotFrame f = Measure(pose);
        // The rain is drawn first, so the canopy covers any streak under it.
        Rain(p, {{8, 34}, {22, 20}, {80, 26}, {86, 52}, {6, 72}, {86, 84}, {10, 104}, {84, 112}});
        Umbrella(p, f.handR, 62, -34, 60);
        Figure(p, pose);
    });
    // 13: twirling the umbrella, one foot up.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 115;
        pose.elbowL = 35;
        pose.armR = 70;
        pose.elbowR = -20;
        pose.legL = 8;
        pose.legR = 40;
        pose.kneeR = -70;
        pose.tilt = -5;
        pose.face = Expression::Joy;
        const MascotFrame f = Measure(pose);
        Umbrella(p, f.handL, 54, 36, 56);
        Figure(p, pose);
        // Here the rain is drawn last, in the corners clear of the figure and the umbrella.
        Rain(p, {{8, 30}, {84, 24}, {6, 96}, {86, 96}, {80, 122}});
    });
    // 14: floating down under the umbrella.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 100;
        pose.elbowL = 30;
        pose.armR = 170;
        pose.elbowR = 0;
        pose.legL = 10;
        pose.kneeL = 20;
        pose.legR = 4;
        pose.kneeR = -25;
        // A lift of 24 would give a shadow scale of 0.4, so DrawMascot holds it at 0.45.
        pose.lift = 24;
        pose.face = Expression::Content;
        const MascotFrame f = Measure(pose);
        Umbrella(p, f.handR, 34, -42, 60);
        Figure(p, pose);
        DrawSparkle(p, QPointF(10, 124), 4, QColor(255, 240, 160));
        DrawSparkle(p, QPointF(84, 112), 3.5, Qt::white);
        DrawSparkle(p, QPointF(80, 140), 3, QColor(255, 240, 160));
    });
    // 15: the umbrella over the shoulder as a sunshade, waving.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 30;
        pose.elbowL = 80;
        pose.armR = 125;
        pose.elbowR = 35;
        pose.face = Expression::Joy;
        const MascotFrame f = Measure(pose);
        // The sun is drawn before the umbrella, so the canopy is painted over it wherever they
        // meet.
        Sun(p, QPointF(72, 28), 8);
        Umbrella(p, f.handL, 66, 24, 52);
        Figure(p, pose);
        MotionArcs(p, f.handR + QPointF(-3, 4), 8, 20, 70);
    });
    // 16-18: Hashira, picked at random on every repaint.
    // 16: dancing.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 150;
        pose.elbowL = 20;
        pose.armR = 50;
        pose.elbowR = -30;
        pose.legL = 10;
        pose.legR = 55;
        pose.kneeR = -40;
        pose.tilt = -8;
        pose.face = Expression::Joy;
        Figure(p, pose);
        Note(p, QPointF(66, 66), QColor(255, 230, 120), true);
        Note(p, QPointF(12, 56), QColor(255, 150, 200));
        Note(p, QPointF(80, 100), QColor(160, 230, 255));
    });
    // 17: juggling three tiles.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 115;
        pose.elbowL = 30;
        pose.armR = 115;
        pose.elbowR = 30;
        pose.legL = 14;
        pose.legR = 14;
        pose.face = Expression::Determined;
        pose.lookUp = true;
        Figure(p, pose);
        // Each tile is drawn in its own translated and turned frame, as a 12 by 16 tile centred on
        // its point. Save and restore keep each turn from adding to the next.
        p.save();
        p.translate(22, 54);
        p.rotate(-20);
        DrawTile(p, QRectF(-6, -8, 12, 16), TileFace::Dot2, 2);
        p.restore();
        p.save();
        p.translate(46, 34);
        p.rotate(10);
        DrawTile(p, QRectF(-6, -8, 12, 16), TileFace::Bam3, 2);
        p.restore();
        p.save();
        p.translate(70, 56);
        p.rotate(25);
        DrawTile(p, QRectF(-6, -8, 12, 16), TileFace::Dragon, 2);
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 140), 1.2, Qt::DashLine));
        // The dashed arc is centred at (46, 55) and sweeps 140 degrees from 20 degrees over the
        // top, linking the three tiles.
        p.drawArc(QRectF(16, 30, 60, 50), 20 * 16, 140 * 16);
    });
    // 18: flexing, full of fight.
    s.push_back([](QPainter& p) {
        Pose pose;
        pose.armL = 92;
        pose.elbowL = 85;
        pose.armR = 92;
        pose.elbowR = 85;
        pose.legL = 20;
        pose.legR = 20;
        pose.face = Expression::Determined;
        const MascotFrame f = Figure(p, pose);
        // The stars are placed from the hand positions, so each sits above a fist.
        DrawStar(p, f.handL + QPointF(-4, -12), 5, 2.2, palette::Gold, palette::GoldDark, -10);
        DrawStar(p, f.handR + QPointF(4, -12), 5, 2.2, palette::Gold, palette::GoldDark, 10);
        DrawSparkle(p, QPointF(46, 80), 4, Qt::white);
    });
    return s;
}

} // namespace

QImage PanelBackdrop() {
    QImage image = NewPicture(PanelWidth, BackdropHeight, false);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Deep indigo, a little lighter in the middle, equal at the top and bottom edges so that
    // copies stacked below one another join without a seam.
    QLinearGradient g(0, 0, 0, BackdropHeight);
    g.setColorAt(0, QColor(26, 22, 70));
    g.setColorAt(0.5, QColor(44, 30, 96));
    g.setColorAt(1, QColor(26, 22, 70));
    p.fillRect(image.rect(), g);
    // Waves whose rows repeat every 18 pixels (468 = 26 x 18).
    p.setOpacity(0.16);
    DrawWaves(p, QRectF(0, 0, PanelWidth, BackdropHeight), 36, QColor(150, 170, 255),
              QColor(0, 0, 0, 0));
    p.setOpacity(1);
    // A thin gold edge against the board.
    p.fillRect(QRectF(0, 0, 2, BackdropHeight), QColor(170, 130, 40));
    p.fillRect(QRectF(2, 0, 1, BackdropHeight), QColor(250, 210, 110));
    // Ending the painter here finishes all drawing into the image. Without it, the painter would
    // be destroyed only after the return value is built.
    p.end();
    return image;
}

std::vector<QImage> PanelPictures() {
    std::vector<QImage> pictures;
    for (const Scene& scene : Scenes()) {
        // Each scene gets a fresh picture and painter, so any state one scene leaves behind cannot
        // reach the next.
        QImage image = NewPicture(PanelWidth, PictureHeight, true);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        scene(p);
        // The painter is ended before any pixels are read, so the checks see the finished drawing.
        p.end();
        // A picture cut off at its edge shows as a hard line in the panel.
        for (int y = 0; y < image.height(); ++y)
            for (int x : {0, image.width() - 1})
                if (qAlpha(image.pixel(x, y)) > 24 || (y == 0 && qAlpha(image.pixel(x, 0)) > 24))
                    std::fprintf(stderr, "make_art: panel picture %zu touches its edge at %d,%d\n",
                                 pictures.size(), x, y);
        // As with the side columns above, any pixel with an alpha over 24 counts as a hit, so
        // faint antialiasing passes. A hit only prints a warning, and the picture is still kept.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, 0)) > 24)
                std::fprintf(stderr, "make_art: panel picture %zu touches its top at %d\n",
                             pictures.size(), x);
        // The picture is pushed after the checks, so pictures.size() in the warnings is the index
        // of the picture being checked.
        pictures.push_back(image);
    }
    return pictures;
}

} // namespace tavuri::art
