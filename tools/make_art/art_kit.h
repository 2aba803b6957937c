// Shared drawing pieces of the art maker: the palette, a small mahjong tile, wave patterns and
// saving pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tavuri::art {

// The palette every picture draws from, so the pictures look like one set.
namespace palette {
inline const QColor Ink{52, 36, 40};      // outlines
inline const QColor Ivory{252, 246, 228}; // tile faces
inline const QColor IvoryShade{226, 214, 186};
inline const QColor TileBack{38, 140, 110}; // the green back layer of a tile
inline const QColor TileBackDark{22, 96, 76};
inline const QColor Red{214, 52, 52};
inline const QColor Maroon{132, 0, 0};
inline const QColor Blue{44, 98, 190};
inline const QColor Green{46, 150, 72};
inline const QColor Gold{246, 196, 56};
inline const QColor GoldDark{190, 128, 20};
inline const QColor Cheek{255, 140, 150};
inline const QColor Night{24, 22, 64};
inline const QColor Plum{88, 30, 96};
} // namespace palette

enum class TileFace { Blank, Dot1, Dot2, Dot3, Dot5, Bam2, Bam3, Bam4, Dragon, Flower, Back };

// A mahjong tile whose face fills `face`; its green back shows below and to the right by
// `depth` pixels. Every size from a dozen pixels up reads as a tile.
void DrawTile(QPainter& p, const QRectF& face, TileFace kind, double depth);

// Only the symbol of a face, inside `r` (used on tiles and on the mascot's belly).
void DrawFaceSymbol(QPainter& p, const QRectF& r, TileFace kind);

// Rows of overlapping fans (seigaiha waves) over `area`, in one colour; `radius` is the fan's.
void DrawWaves(QPainter& p, const QRectF& area, double radius, const QColor& line,
               const QColor& fill);

// A star of `points` points (five unless said) centred on `c`; a transparent outline draws
// none.
void DrawStar(QPainter& p, QPointF c, double outer, double inner, const QColor& fill,
              const QColor& outline, double rotation = 0, int points = 5);

// A four-pointed sparkle.
void DrawSparkle(QPainter& p, QPointF c, double size, const QColor& colour);

QImage NewPicture(int width, int height, bool transparent);

// Saves through a temporary file and a rename; exits with a message on failure.
void Save(const QImage& image, const QString& path, const char* format = "PNG", int quality = -1);

} // namespace tavuri::art
