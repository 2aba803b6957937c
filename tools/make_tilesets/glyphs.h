// Glyph drawing for the tiles: CJK characters from AR PL UKai (Debian fonts-arphic-ukai,
// Arphic Public License) and indices from Liberation Sans Bold (fonts-liberation, GPL 2 with the
// font exception), both loaded from their installed files so every run draws the same shapes. Only
// rendered outlines end up in the pictures; no font file is copied.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace tavuri::art {

// Loads the two fonts; returns false (with the reason on stderr) when one is missing.
bool LoadGlyphFonts();

// The outline of text in the brush font or the index font, at a nominal size of 100.
QPainterPath CjkPath(const QString& text);
QPainterPath IndexPath(const QString& text);

// Scale that makes `path` fit into `box` keeping its proportions.
qreal FitScale(const QPainterPath& path, const QRectF& box);

// Draws `path` scaled by `scale`, centred on `centre`, filled with `fill`; `bold` widens the
// strokes by that many face units (0 for the font's own weight).
void DrawPath(QPainter& p, const QPainterPath& path, qreal scale, QPointF centre,
              const QBrush& fill, qreal bold = 0);

// Fits a CJK string into `box` and draws it.
void DrawCjk(QPainter& p, const QString& text, const QRectF& box, const QBrush& fill,
             qreal bold = 0);

// A small index (digit or letter) with its cap height `height`, centred on `centre`.
void DrawIndex(QPainter& p, const QString& text, QPointF centre, qreal height,
               const QColor& colour);

} // namespace tavuri::art
