// The small built-in pictures that draw a tile's 3-D sides (112 to 116) and the transparent
// corners of the tile mask (110, 111), made from their pixel tables.
#pragma once

#include <QImage>

namespace tavuri {

// The colours the side pictures are drawn in; the side colour is replaced by the player's
// border colour once the pictures are in the tileset.
inline constexpr QRgb BuiltInSideColor = qRgb(0xCE, 0x94, 0x8C);
inline constexpr QRgb BuiltInOutlineColor = qRgb(0x63, 0x63, 0x31);

// The built-in picture with the given resource number (110..116) as a 24-bit picture, or a
// null picture for any other number.
QImage SidePicture(int number);

} // namespace tavuri
