// Writing a theme as a tileset picture in one of the two layouts the game reads, and reading
// such a picture back into its 43 face pictures the way the game cuts it.
#pragma once

#include "theme.h"

#include <QImage>
#include <QPoint>
#include <array>

namespace tavuri::art {

// The cell (column, row) of each face 1..43 in the 9 x 5 grid; index 0 is unused.
QPoint FaceCell(int face);

// One face (1..43) rendered at w x h pixels.
QImage RenderFace(const Theme& t, int face, int w, int h);

// The tileset picture of a theme in its layout (grid: 9 x 5 cells of the theme's cell size;
// composite: 370 x 568 with the masks below the faces).
QImage BuildTilesetPicture(const Theme& t);

// Writes the picture to `dir`/<name>.jpg (grid) or .bmp (composite); returns the path or an
// empty string on failure.
QString WriteTileset(const Theme& t, const QString& dir);

// The 43 face pictures (index 1..43) of a tileset picture, cut as the game cuts them.
std::array<QImage, 44> CutTileset(const QImage& picture);

} // namespace tavuri::art
