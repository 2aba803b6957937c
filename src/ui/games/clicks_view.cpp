// The Clicks painting hook.
#include "ui/games/clicks_view.h"

#include "core/tavuri.h"
#include "games/clicks/clicks.h"
#include "presentation/clicks_picture.h"

namespace tavuri {

std::function<void(QImage&, const QRect&)> ClicksPainter(TTavuri& game, const ClickoList& pieces) {
    const auto* clicks = dynamic_cast<const ClicksGame*>(&game.GameFor(GameMode::Clicks));
    // The painter holds a reference to pieces, so the caller's list must outlive it; when the
    // controller's Clicks game is not a ClicksGame, it paints nothing.
    return [clicks, &pieces](QImage& boardBitmap, const QRect& area) {
        if (clicks) RedrawClicks(boardBitmap, area, clicks->Pieces(), pieces);
    };
}

} // namespace tavuri
