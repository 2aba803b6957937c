// Clicks in the window: the board renderer's hook that paints the Clicks board.
#pragma once

#include <QImage>
#include <QRect>

#include <functional>

#include "presentation/clicko.h"

namespace tavuri {

class TTavuri;

// Paints the controller's Clicks board with the given pieces (kept by the caller).
std::function<void(QImage& boardBitmap, const QRect& area)> ClicksPainter(TTavuri& game,
                                                                          const ClickoList& pieces);

} // namespace tavuri
