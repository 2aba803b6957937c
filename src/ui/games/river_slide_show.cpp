// The Rivers slide, one place a step.
#include "ui/games/river_slide_show.h"

#include "presentation/board_renderer.h"

namespace tavuri {

RiverSlideShow::RiverSlideShow(const RiverSlide& slide, Board& board)
    : slide_(slide), board_(board) {
    if (slide_.Path.empty()) return;
    board_.RemoveTile(slide_.Tile);
    board_.PutTile(slide_.Tile, slide_.Path.front());
}

bool RiverSlideShow::Step(BoardRenderer& renderer) {
    // The first step stands on the tile's own place: nothing moves there.
    while (step_ + 1 < slide_.Path.size() && slide_.Path[step_ + 1] == slide_.Path[step_])
        ++step_;
    if (step_ + 1 >= slide_.Path.size()) return false;
    const TilePosition from = slide_.Path[step_], to = slide_.Path[++step_];
    board_.SetCell(from.Column, from.Row, from.Level, 0);
    board_.PutTile(slide_.Tile, to);
    renderer.RedrawPlace(RepaintKind::Tile, from.Column - 1, from.Row - 1, from.Level - 1);
    renderer.RedrawPlace(RepaintKind::Tile, to.Column - 1, to.Row - 1, to.Level - 1);
    return true;
}

} // namespace tavuri
