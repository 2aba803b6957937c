// Dialog placement.
#include "ui/core/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace tavuri {

void CentreOverGamePicture(QWidget& dialog, const QWidget* gamePicture) {
    if (gamePicture == nullptr || !gamePicture->isVisible()) {
        CentreOnScreen(dialog);
        return;
    }
    // adjustSize runs first, so frameGeometry already has the dialog's final size when it is
    // centred.
    dialog.adjustSize();
    const QPoint origin = gamePicture->mapToGlobal(QPoint(0, 0));
    const QSize size = dialog.frameGeometry().size();
    // For a picture at global (100, 50) sized 800 x 600 and a 300 x 200 dialog, the dialog moves
    // to (350, 250). A dialog larger than the picture starts left of or above it.
    dialog.move(origin.x() + (gamePicture->width() - size.width()) / 2,
                origin.y() + (gamePicture->height() - size.height()) / 2);
}

void CentreOnScreen(QWidget& dialog) {
    dialog.adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the dialog is only resized and stays where it is.
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
}

namespace {

// A rectangle in 64-bit numbers, so no sum of stored values can overflow.
struct Span {
    std::int64_t Left, Top, Width, Height;
};

std::int64_t Overlap(const Span& a, const QRect& b) {
    // The overlap runs from the larger left edge to the smaller right edge: a span at 0 width 100
    // and a screen at 50 width 150 overlap by 50. A zero or negative width or height means no
    // overlap and gives 0.
    const std::int64_t w = std::min(a.Left + a.Width, std::int64_t{b.x()} + b.width()) -
                           std::max(a.Left, std::int64_t{b.x()});
    const std::int64_t h = std::min(a.Top + a.Height, std::int64_t{b.y()} + b.height()) -
                           std::max(a.Top, std::int64_t{b.y()});
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

QRect PlaceStoredWindow(const WindowBounds& stored, bool sameScreenWidth,
                        const std::vector<QRect>& available) {
    // The assumed 1024 x 768 screen used when no screen areas are given.
    static const std::vector<QRect> fallback{QRect(0, 0, 1024, 768)};
    const std::vector<QRect>& screens = available.empty() ? fallback : available;
    Span b{stored.Left, stored.Top, stored.Width, stored.Height};
    // The smallest size applies before any fitting to a screen.
    b.Width = std::max<std::int64_t>(b.Width, SmallestWindowWidth);
    b.Height = std::max<std::int64_t>(b.Height, SmallestWindowHeight);
    const QRect& first = screens.front();
    // When the screen width has changed, the size is capped to the first screen and centred on it:
    // a 2000 x 1000 window on a 1920 x 1080 screen at (0, 0) becomes 1920 x 1000 at (0, 40).
    if (!sameScreenWidth) {
        b.Width = std::min<std::int64_t>(b.Width, first.width());
        b.Height = std::min<std::int64_t>(b.Height, first.height());
        b.Left = first.x() + std::max<std::int64_t>(0, (first.width() - b.Width) / 2);
        b.Top = first.y() + std::max<std::int64_t>(0, (first.height() - b.Height) / 2);
    }
    // The first screen is the default, and only a strictly larger overlap replaces it, so ties
    // keep the earlier screen.
    const QRect* screen = &first;
    std::int64_t best = 0;
    for (const QRect& s : screens)
        if (const std::int64_t o = Overlap(b, s); o > best) {
            best = o;
            screen = &s;
        }
    // The floor of 1 keeps the size positive even for a screen area of zero width or height.
    const std::int64_t w = std::min<std::int64_t>(b.Width, std::max(screen->width(), 1));
    const std::int64_t h = std::min<std::int64_t>(b.Height, std::max(screen->height(), 1));
    // Because w is at most the screen width, the upper bound is never below the lower one, and the
    // window lies wholly on the screen.
    const std::int64_t left =
        std::clamp<std::int64_t>(b.Left, screen->x(), screen->x() + screen->width() - w);
    const std::int64_t top =
        std::clamp<std::int64_t>(b.Top, screen->y(), screen->y() + screen->height() - h);
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(w),
                 static_cast<int>(h));
}

} // namespace tavuri
