// The shipped backgrounds, each painted from its own fixed seed.
#pragma once

#include "canvas.h"

namespace tavuri::art {

Canvas PaintSeashore(int width, int height);
Canvas PaintBambooGrove(int width, int height);
Canvas PaintNightSky(int width, int height);
Canvas PaintSilk(int width, int height);

} // namespace tavuri::art
