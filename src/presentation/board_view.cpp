// Pen colours of the pointer rectangle.
#include "presentation/board_view.h"

namespace tavuri {

QRgb HighlightPenColor(HighlightMode mode) {
    switch (mode) {
    case HighlightMode::RedRectangle:
        return qRgb(255, 0, 0);
    case HighlightMode::BlueRectangle:
        return qRgb(0, 0, 255);
    default:
        return qRgb(0, 128, 0);
    }
}

} // namespace tavuri
