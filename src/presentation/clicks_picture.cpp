// Painting the Clicks board.
#include "presentation/clicks_picture.h"

#include <QPainter>

#include "games/clicks/clicks_geometry.h"

namespace tavuri {

// Cell value v from 1 to ClickoCount draws picture v - 1. Zero is an empty cell, and larger values
// are skipped.
void RedrawClicks(QImage& boardBitmap, const QRect& area, const ClicksBoard& board,
                  const ClickoList& pieces) {
    const ClicksArea at = ClicksArea::In(boardBitmap.width(), boardBitmap.height());
    QPainter p(&boardBitmap);
    p.setClipRect(area);
    for (int c = ClicksColumns - 1; c >= 0; --c)
        for (int r = 0; r < ClicksRows; ++r) {
            const int v = board.At(c, r);
            if (v == 0 || v > ClickoCount) continue;
            const QPoint corner(at.PictureX(c), at.PictureY(r));
            // A piece whose 38 x 38 box misses the changed area is skipped; the clip would hide it
            // anyway.
            if (!area.intersects(QRect(corner, QSize(ClickoSize, ClickoSize)))) continue;
            p.drawImage(corner, pieces[static_cast<size_t>(v - 1)]);
        }
}

} // namespace tavuri
