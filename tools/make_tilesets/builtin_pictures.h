// The pictures built into the game: the white "filled" picture, the miniature tile of the
// layout chooser (bitmap 2) and the two hand cursors "HAND" and "HAND2".
#pragma once

#include <QString>

namespace tavuri::art {

// Writes filled.bmp, 2.bmp, HAND.png and HAND2.png into `dir`; false on a write failure.
bool WriteBuiltinPictures(const QString& dir);

} // namespace tavuri::art
