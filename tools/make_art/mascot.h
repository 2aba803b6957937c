// The side panel's mascot: a little mahjong tile with a face, arms and legs, drawn in a pose.
#pragma once

#include "art_kit.h"

#include <QPointF>

namespace tavuri::art {

enum class Expression {
    Smile,     // open eyes, smiling mouth
    Joy,       // eyes shut in delight, wide open mouth
    Wink,      // one eye shut, tongue out
    Content,   // eyes shut in delight, small smile
    Worried,   // raised brows, wobbly mouth
    Sad,       // lowered brows, frown
    Thinking,  // eyes to one side, one brow up, flat mouth
    Determined // frowning brows, grin
};

// Limb angles are in degrees from straight down, growing outward and up (180 points straight
// up); the elbow and knee bend the lower segment further by their own angle.
struct Pose {
    double armL = 20, elbowL = 0, armR = 20, elbowR = 0;
    double legL = 8, kneeL = 0, legR = 8, kneeR = 0;
    double tilt = 0; // turns the body around its feet, degrees clockwise
    double lift = 0; // raises the whole figure (a jump)
    Expression face = Expression::Smile;
    bool lookUp = false;
};

// Geometry of the figure, shared with the props drawn around it.
struct MascotFrame {
    QPointF bodyTopLeft;
    double bodyWidth;
    double bodyHeight;
    QPointF handL, handR, footL, footR;
    QPointF headTop; // the middle of the body's top edge
};

// Draws the figure standing on the line y = groundY, centred on centreX.
MascotFrame DrawMascot(QPainter& p, double centreX, double groundY, const Pose& pose);

} // namespace tavuri::art
