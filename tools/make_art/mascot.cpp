// The side panel's mascot: a little mahjong tile with a face, arms and legs.
#include "mascot.h"

#include <QPainterPath>
#include <QTransform>
#include <QtMath>

namespace tavuri::art {

namespace {

// Face places each feature as a fraction of the 40 by 52 body, so resizing the body moves the face
// with it.
constexpr double BodyWidth = 40;
constexpr double BodyHeight = 52;
// Besides the tile thickness, this also pushes the right shoulder 2.7 (Depth * 0.6) past the
// body's right edge.
constexpr double Depth = 4.5;
constexpr double Thigh = 8.5, Shin = 8.5;
constexpr double UpperArm = 10.5, Forearm = 9.5;
constexpr double LimbWidth = 3.4;
const QColor Glove(255, 255, 255);
const QColor Shoe(214, 60, 60);

// Direction of a limb at `angle` degrees from straight down, turned outward on `side` (-1 left).
QPointF Direction(double angle, int side) {
    // Angle 0 gives (0, 1), straight down because y grows downward, and 90 gives (side, 0),
    // straight out. Multiplying the sine by side mirrors the left limb.
    const double a = qDegreesToRadians(angle);
    return QPointF(side * std::sin(a), std::cos(a));
}

void Limb(QPainter& p, QPointF from, QPointF joint, QPointF to) {
    QPainterPath path(from);
    path.lineTo(joint);
    path.lineTo(to);
    QPen pen(palette::Ink, LimbWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, pen);
}

void Hand(QPainter& p, QPointF c) {
    p.setPen(QPen(palette::Ink, 1.3));
    p.setBrush(Glove);
    p.drawEllipse(c, 4.2, 4.2);
}

void Foot(QPainter& p, QPointF ankle, int side) {
    p.setPen(QPen(palette::Ink, 1.3));
    p.setBrush(Shoe);
    // The shoe is centred 2.5 outward of the ankle, so its toes point away from the body.
    p.drawEllipse(QRectF(ankle.x() - 4.5 + side * 2.5, ankle.y() - 2.5, 9, 5.5));
}

void OpenEye(QPainter& p, QPointF c, QPointF look, double scale = 1.0) {
    p.setPen(Qt::NoPen);
    p.setBrush(palette::Ink);
    p.drawEllipse(c, 2.7 * scale, 3.5 * scale);
    p.setBrush(Qt::white);
    // Only the highlight follows `look`. Scale shrinks its radius but not its offset from the
    // eye's centre.
    p.drawEllipse(c + look + QPointF(-0.9, -1.3), 1.1 * scale, 1.1 * scale);
}

void HappyEye(QPainter& p, QPointF c) {
    QPainterPath arc(c + QPointF(-3.2, 1.2));
    // The control point sits above both ends, so the stroke arches up like a closed eye.
    arc.quadTo(c + QPointF(0, -3.6), c + QPointF(3.2, 1.2));
    p.strokePath(arc, QPen(palette::Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
}

void Brow(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(palette::Ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void Face(QPainter& p, const QRectF& body, const Pose& pose) {
    const double cx = body.left() + BodyWidth / 2;
    // With BodyHeight 52, the eye line is 17.16 below the body top and the mouth line (my) is
    // 27.56 below it.
    const double ey = body.top() + BodyHeight * 0.33;
    const QPointF eyeL(cx - BodyWidth * 0.2, ey), eyeR(cx + BodyWidth * 0.2, ey);
    const double my = body.top() + BodyHeight * 0.53;
    const QPointF look = pose.lookUp ? QPointF(0.6, -0.9) : QPointF(0, 0);

    // Cheeks first, so the eyes and mouth sit on top of them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 140, 150));
    p.drawEllipse(QPointF(cx - BodyWidth * 0.31, ey + 6.5), 3.6, 2.3);
    p.drawEllipse(QPointF(cx + BodyWidth * 0.31, ey + 6.5), 3.6, 2.3);

    const QPen mouthPen(palette::Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor mouthFill(150, 30, 40);
    const QColor tongue(246, 110, 120);
    switch (pose.face) {
    case Expression::Smile: {
        OpenEye(p, eyeL, look);
        OpenEye(p, eyeR, look);
        QPainterPath m(QPointF(cx - 5, my - 1));
        // The control point below the ends makes the stroke sag into a smile. In the Sad case it
        // sits above them, which gives a frown.
        m.quadTo(QPointF(cx, my + 4.5), QPointF(cx + 5, my - 1));
        p.strokePath(m, mouthPen);
        break;
    }
    case Expression::Joy:
    case Expression::Wink: {
        HappyEye(p, eyeL);
        if (pose.face == Expression::Joy)
            HappyEye(p, eyeR);
        else
            OpenEye(p, eyeR, look);
        // A flat top edge, closed by a cubic that dips about 4.5 below it, forms the open mouth.
        QPainterPath m(QPointF(cx - 6, my - 1.5));
        m.lineTo(QPointF(cx + 6, my - 1.5));
        m.cubicTo(QPointF(cx + 6, my + 6.5), QPointF(cx - 6, my + 6.5), QPointF(cx - 6, my - 1.5));
        p.setPen(mouthPen);
        p.setBrush(mouthFill);
        p.drawPath(m);
        p.save();
        // The clip trims the tongue to the mouth outline. Save and restore drop the clip again
        // before anything else is drawn.
        p.setClipPath(m);
        p.setPen(Qt::NoPen);
        p.setBrush(tongue);
        p.drawEllipse(QPointF(cx, my + 5), 4, 3);
        p.restore();
        break;
    }
    case Expression::Content: {
        HappyEye(p, eyeL);
        HappyEye(p, eyeR);
        QPainterPath m(QPointF(cx - 3.5, my));
        m.quadTo(QPointF(cx, my + 3.5), QPointF(cx + 3.5, my));
        p.strokePath(m, mouthPen);
        break;
    }
    case Expression::Worried: {
        OpenEye(p, eyeL, look);
        OpenEye(p, eyeR, look);
        // The inner brow ends sit higher (-7) than the outer ends (-5), raising the middle of each
        // brow.
        Brow(p, eyeL + QPointF(-3.5, -5), eyeL + QPointF(2.5, -7));
        Brow(p, eyeR + QPointF(3.5, -5), eyeR + QPointF(-2.5, -7));
        QPainterPath m(QPointF(cx - 5, my + 1));
        m.quadTo(QPointF(cx - 2.5, my - 1.5), QPointF(cx, my + 1));
        m.quadTo(QPointF(cx + 2.5, my + 3.5), QPointF(cx + 5, my + 1));
        p.strokePath(m, mouthPen);
        break;
    }
    case Expression::Sad: {
        OpenEye(p, eyeL + QPointF(0, 1), QPointF(0, 0.8), 0.9);
        OpenEye(p, eyeR + QPointF(0, 1), QPointF(0, 0.8), 0.9);
        Brow(p, eyeL + QPointF(-3.5, -4), eyeL + QPointF(2.5, -6.5));
        Brow(p, eyeR + QPointF(3.5, -4), eyeR + QPointF(-2.5, -6.5));
        QPainterPath m(QPointF(cx - 4.5, my + 3));
        m.quadTo(QPointF(cx, my - 2), QPointF(cx + 4.5, my + 3));
        p.strokePath(m, mouthPen);
        break;
    }
    case Expression::Thinking: {
        OpenEye(p, eyeL, QPointF(1.2, -1.2));
        OpenEye(p, eyeR, QPointF(1.2, -1.2));
        Brow(p, eyeR + QPointF(-3, -6.5), eyeR + QPointF(3, -8));
        Brow(p, eyeL + QPointF(-3, -5.5), eyeL + QPointF(3, -5.5));
        p.setPen(mouthPen);
        p.drawLine(QPointF(cx - 1, my + 1.5), QPointF(cx + 4.5, my + 0.5));
        break;
    }
    case Expression::Determined: {
        OpenEye(p, eyeL, look);
        OpenEye(p, eyeR, look);
        // Here the outer ends are higher (-7) than the inner ends (-4.5), which slants the brows
        // into a frown.
        Brow(p, eyeL + QPointF(-3.5, -7), eyeL + QPointF(3, -4.5));
        Brow(p, eyeR + QPointF(3.5, -7), eyeR + QPointF(-3, -4.5));
        const QRectF teeth(cx - 5.5, my - 1.5, 11, 6);
        p.setPen(mouthPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(teeth, 2.5, 2.5);
        p.setPen(QPen(palette::Ink, 0.9));
        p.drawLine(QPointF(teeth.left() + 1, teeth.center().y()),
                   QPointF(teeth.right() - 1, teeth.center().y()));
        break;
    }
    }
}

} // namespace

MascotFrame DrawMascot(QPainter& p, double centreX, double groundY, const Pose& pose) {
    // The state is saved here and restored before returning, so the hint, pens and brushes set
    // below never reach the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // 8.5 + 8.5 * 0.9 = 16.15. A default 8 degree leg starts 2 above the hip and drops 17 * cos 8°
    // ≈ 16.84, so the ankle lands about 1.3 above groundY.
    const double legLength = Thigh + Shin * 0.9;
    const QPointF hip(centreX, groundY - legLength - pose.lift);
    const QRectF body(centreX - BodyWidth / 2, hip.y() - BodyHeight, BodyWidth, BodyHeight);

    // Shadow on the ground, smaller when the figure is in the air.
    const double shadow = std::max(0.45, 1.0 - pose.lift / 40.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // For example, lift 14 gives a scale of 0.65 and radii of 14.3 by 2.3. Any lift of 22 or more
    // is held at a scale of 0.45.
    p.drawEllipse(QPointF(centreX + 2, groundY + 1.5), 22 * shadow, 3.5 * shadow);

    MascotFrame frame{};
    frame.bodyWidth = BodyWidth;
    frame.bodyHeight = BodyHeight;

    // The transform turns points about the hip. With y downward, a positive tilt turns clockwise
    // on screen.
    QTransform tilt;
    tilt.translate(hip.x(), hip.y());
    tilt.rotate(pose.tilt);
    tilt.translate(-hip.x(), -hip.y());

    // Legs behind the body.
    for (int side : {-1, 1}) {
        const double angle = side < 0 ? pose.legL : pose.legR;
        const double knee = side < 0 ? pose.kneeL : pose.kneeR;
        const QPointF top = tilt.map(QPointF(centreX + side * 8, hip.y() - 2));
        // Subtracting tilt * side turns each leg with the body, even though the leg is drawn
        // untransformed. Because Direction mirrors x on the left, tilt 10 at angle 0 gives (-sin
        // 10°, cos 10°) on both sides.
        const QPointF joint = top + Direction(angle - pose.tilt * side, side) * Thigh;
        const QPointF ankle = joint + Direction(angle + knee - pose.tilt * side, side) * Shin;
        Limb(p, top, joint, ankle);
        Foot(p, ankle, side);
        (side < 0 ? frame.footL : frame.footR) = ankle;
    }

    p.save();
    // The transform is combined rather than replaced, so any transform the caller already set
    // still applies.
    p.setTransform(tilt, true);
    DrawTile(p, body, TileFace::Blank, Depth);
    Face(p, body, pose);
    const double badge = BodyWidth * 0.36;
    DrawFaceSymbol(p,
                   QRectF(body.center().x() - badge / 2, body.top() + BodyHeight * 0.76 - badge / 2,
                          badge, badge),
                   TileFace::Dot1);
    // The state is restored before the arms are drawn. Their shoulders are mapped through tilt by
    // hand, so drawing them under the tilt transform would turn them twice.
    p.restore();
    // These corners follow the tilt, while bodyWidth and bodyHeight stay the unturned sizes.
    frame.bodyTopLeft = tilt.map(body.topLeft());
    frame.headTop = tilt.map(QPointF(body.center().x(), body.top()));

    // Arms in front of the body.
    for (int side : {-1, 1}) {
        const double angle = (side < 0 ? pose.armL : pose.armR) - pose.tilt * side;
        const double elbow = side < 0 ? pose.elbowL : pose.elbowR;
        const double x = side < 0 ? body.left() + 1.5 : body.right() + Depth * 0.6;
        const QPointF shoulder = tilt.map(QPointF(x, body.top() + BodyHeight * 0.58));
        const QPointF joint = shoulder + Direction(angle, side) * UpperArm;
        const QPointF hand = joint + Direction(angle + elbow, side) * Forearm;
        Limb(p, shoulder, joint, hand);
        (side < 0 ? frame.handL : frame.handR) = hand;
    }
    // Both hands are drawn after both arms, so each glove covers the end of an arm.
    Hand(p, frame.handL);
    Hand(p, frame.handR);
    p.restore();
    // Frame points are in the caller's coordinates, with the tilt already applied.
    return frame;
}

} // namespace tavuri::art
