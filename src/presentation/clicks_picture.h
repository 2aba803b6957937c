// Paints the Clicks board into the board picture, over the background already copied there.
#pragma once

#include <QImage>
#include <QRect>

#include "games/clicks/clicks_board.h"
#include "presentation/clicko.h"

namespace tavuri {

// Columns are painted right to left and rows top to bottom, so where neighbouring pieces
// overlap by their 3-D edge the one painted later covers the other: a piece's edge shows
// only where its left or lower neighbour is missing. Only `area` of the picture changes.
void RedrawClicks(QImage& boardBitmap, const QRect& area, const ClicksBoard& board,
                  const ClickoList& pieces);

} // namespace tavuri
