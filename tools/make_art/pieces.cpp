// The seven small pieces of Clicks, Slider and Hashira: coloured mahjong tiles of 38 x 38 whose
// 32 x 32 face sits top right, with a 6-pixel 3-D edge down the left and along the bottom.
#include "art.h"
#include "art_kit.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QtMath>

namespace tavuri::art {
namespace {

constexpr double Edge = 6;  // the 3-D edge; neighbours overlap by exactly this much
constexpr double Face = 32; // the face, as wide and high as a board cell

// Piece colours, the strongest first: the easy game uses only the first four.
const QColor PieceColours[] = {
    {206, 40, 44},   // red
    {36, 150, 64},   // green
    {36, 84, 196},   // blue
    {244, 192, 24},  // yellow
    {150, 58, 176},  // purple
    {24, 184, 206},  // cyan
    {250, 250, 250}, // the joker's frame
};

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (QPointF pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The body below the face: the left side and the bottom side with their slanted ends. Both
// reach a few pixels under the face, so its rounded corners show the body, not a hole.
void DrawSides(QPainter& p, const QColor& colour) {
    constexpr double Under = 4;
    const QPainterPath left = Polygon({{Edge, 0},
                                       {Edge + Under, 0},
                                       {Edge + Under, Face},
                                       {Edge, Face},
                                       {0, Face + Edge},
                                       {0, Edge}});
    const QPainterPath bottom = Polygon({{Edge, Face - Under},
                                         {Edge + Face, Face - Under},
                                         {Edge + Face, Face},
                                         {Face, Face + Edge},
                                         {0, Face + Edge},
                                         {Edge, Face}});
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(150));
    p.drawPath(left);
    p.setBrush(colour.darker(210));
    p.drawPath(bottom);
    // An ivory band along both sides, the bone layer of a real tile under its coloured back.
    p.setBrush(palette::IvoryShade);
    p.drawPath(Polygon({{Edge, 1}, {Edge, Face}, {Edge - 2.5, Face + 2.5}, {Edge - 2.5, 3.5}}));
    p.setBrush(palette::IvoryShade.darker(125));
    p.drawPath(Polygon({{Edge, Face},
                        {Edge + Face - 1, Face},
                        {Face + 3.5, Face + 2.5},
                        {Edge - 2.5, Face + 2.5}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::Ink, 1));
    p.drawPath(Polygon({{Edge, 0.5},
                        {0.5, Edge},
                        {0.5, Face + Edge - 0.5},
                        {Face, Face + Edge - 0.5},
                        {Face + Edge - 0.5, Face}}));
}

// The face filled with `fill`, outlined, with a raised rim of white at the given opacity.
void DrawFacePlate(QPainter& p, const QRectF& face, const QBrush& fill, int rimAlpha) {
    p.setPen(QPen(palette::Ink, 1));
    p.setBrush(fill);
    p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, rimAlpha), 1));
    p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
}

// The face: the piece's colour, lighter towards the top left.
void DrawFace(QPainter& p, const QRectF& face, const QColor& colour) {
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(0.55, colour);
    g.setColorAt(1, colour.darker(118));
    DrawFacePlate(p, face, g, 110);
}

const QColor Symbol = palette::Ivory;

// Piece 1: one big coin, the circles suit.
void Coin(QPainter& p, QPointF c, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(Symbol);
    p.drawEllipse(c, 10.5, 10.5);
    p.setBrush(colour);
    p.drawEllipse(c, 7.5, 7.5);
    p.setBrush(Symbol);
    p.drawEllipse(c, 4.5, 4.5);
    p.setBrush(colour.darker(140));
    p.drawEllipse(c, 2, 2);
}

// Piece 2: two bamboo stalks with their nodes.
void Bamboo(QPainter& p, QPointF c, const QColor& colour) {
    p.setPen(Qt::NoPen);
    for (double dx : {-5.5, 5.5}) {
        const QRectF stalk(c.x() + dx - 3.2, c.y() - 11.5, 6.4, 23);
        p.setBrush(Symbol);
        p.drawRoundedRect(stalk, 3, 3);
        p.setBrush(colour.darker(115));
        for (double y : {-4.0, 4.0})
            p.drawRect(QRectF(stalk.left(), c.y() + y - 0.8, stalk.width(), 1.6));
    }
}

// Piece 3: the dragon's frame, a square with a bar through it.
void DragonFrame(QPainter& p, QPointF c) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Symbol, 3.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(c.x() - 8.5, c.y() - 8.5, 17, 17));
    p.setPen(QPen(Symbol, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x(), c.y() - 12.5), QPointF(c.x(), c.y() + 12.5));
}

// Piece 4: a five-petalled plum flower, the flowers suit.
void Flower(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 40, 40));
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-90.0 + i * 72.0);
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 6.2, 5.2, 5.2);
    }
    p.setBrush(Symbol);
    p.drawEllipse(c, 3.4, 3.4);
}

// Piece 5: the wind's compass, a four-pointed star.
void Compass(QPainter& p, QPointF c) {
    DrawStar(p, c, 12.0, 3.6, Symbol, Qt::transparent, 0, 4);
}

// Piece 6: the winter season's snow crystal.
void Crystal(QPainter& p, QPointF c) {
    p.setPen(QPen(Symbol, 2.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double a = qDegreesToRadians(90.0 + i * 60.0);
        const QPointF d(std::cos(a) * 11, std::sin(a) * 11);
        p.drawLine(c - d, c + d);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Symbol);
    for (int i = 0; i < 6; ++i) {
        const double a = qDegreesToRadians(90.0 + i * 60.0);
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 11, 2.1, 2.1);
    }
}

// Piece 7, the joker: a rainbow wheel of all six colours under a white star, so it reads as
// fitting any colour.
void Joker(QPainter& p, const QRectF& face) {
    const QPointF c = face.center();
    QConicalGradient wheel(c, 90);
    for (int i = 0; i <= 6; ++i)
        wheel.setColorAt(i / 6.0, PieceColours[i % 6]);
    DrawFacePlate(p, face, wheel, 150);
    DrawStar(p, c + QPointF(0, 0.8), 12.5, 5.2, Qt::white, palette::Ink);
}

} // namespace

std::vector<QImage> ClickoPieces() {
    std::vector<QImage> pieces;
    const QRectF face(Edge, 0, Face, Face);
    const QPointF c = face.center();
    for (int i = 0; i < 7; ++i) {
        QImage image = NewPicture(38, 38, true);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour = i == 6 ? QColor(120, 120, 130) : PieceColours[i];
        DrawSides(p, colour);
        if (i == 6) {
            Joker(p, face);
        } else {
            DrawFace(p, face, colour);
            switch (i) {
            case 0:
                Coin(p, c, colour);
                break;
            case 1:
                Bamboo(p, c, colour);
                break;
            case 2:
                DragonFrame(p, c);
                break;
            case 3:
                Flower(p, c);
                break;
            case 4:
                Compass(p, c);
                break;
            default:
                Crystal(p, c);
                break;
            }
        }
        p.end();
        pieces.push_back(image);
    }
    return pieces;
}

} // namespace tavuri::art
