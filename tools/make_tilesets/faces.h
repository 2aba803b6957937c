// Painting the 42 faces and the back of a tile. Every function paints in face units: the
// painter is set up so that the face is the rectangle (0, 0, 40, 50), whatever its pixel size.
#pragma once

#include "theme.h"

#include <QPainter>

namespace tavuri::art {

constexpr qreal kFaceW = 40;
constexpr qreal kFaceH = 50;

// Faces as the game numbers them.
constexpr int kFirstCrak = 1, kFirstBamboo = 10, kFirstDot = 19, kFirstFlower = 28,
              kFirstSeason = 32, kFirstDragon = 36, kFirstWind = 39, kBackFace = 43;

// One face (1..42) or the back (43), complete with its tile body and edge.
void PaintFace(QPainter& p, const Theme& t, int face);

// The body that the composite layout shares between faces (it is also the back there).
void PaintCompositeBody(QPainter& p, const Theme& t);

// Pieces used by the face painters.
void PaintBody(QPainter& p, const Theme& t, int seed);
void PaintEdge(QPainter& p, const Theme& t);
void PaintBack(QPainter& p, const Theme& t);
void PaintGroupPanel(QPainter& p, const Theme& t, const QColor& tint, const QColor& line);

void PaintDots(QPainter& p, const Theme& t, int count);
void PaintBamboos(QPainter& p, const Theme& t, int count);
void PaintCharacter(QPainter& p, const Theme& t, int number);
void PaintWind(QPainter& p, const Theme& t, int index);   // 0 N, 1 S, 2 E, 3 W
void PaintDragon(QPainter& p, const Theme& t, int index); // 0 red, 1 green, 2 white
void PaintFlower(QPainter& p, const Theme& t, int index); // 0 bamboo, 1 plum, 2 mum, 3 orchid
void PaintSeason(QPainter& p, const Theme& t, int index); // 0 winter, 1 spring, 2 summer, 3 autumn

// Width in face units of a line that is `pixels` device pixels wide (at least one pixel).
qreal PixelLine(const QPainter& p, qreal pixels);

} // namespace tavuri::art
