// The removal's slide, one column a step.
#include "ui/games/removal_slide_show.h"

#include <vector>

#include "board/geometry.h"
#include "presentation/tileset.h"
#include "ui/core/game_picture.h"

namespace tavuri {

RemovalSlideShow::RemovalSlideShow(const RemovalAnimation& animation, Board& board,
                                   const BoardGeometry& geometry, GamePicture& picture,
                                   const std::function<QImage(int tile)>& tilePicture)
    : animation_(animation), geometry_(geometry), picture_(picture) {
    // Both tiles leave the board copy at once, so every step paints over the board without them; a
    // picture is made only for a tile that moves (Direction not 0).
    for (size_t k = 0; k < animation_.Tiles.size(); ++k) {
        const TileSlide& slide = animation_.Tiles[k];
        board.RemoveTile(slide.Tile);
        if (slide.Direction != 0) pictures_[k] = tilePicture(slide.Tile);
    }
}

bool RemovalSlideShow::Step() {
    // step_ runs from 1 to Steps; the call after the last returns false and leaves the overlays as
    // they were.
    if (++step_ > animation_.Steps) return false;
    std::vector<GamePicture::Overlay> overlays;
    for (size_t k = 0; k < animation_.Tiles.size(); ++k) {
        const TileSlide& slide = animation_.Tiles[k];
        if (slide.Direction == 0) continue;
        const int column = slide.ColumnAt(step_);
        // A column of 0 or at least BoardColumns gets no overlay; the others are placed at the top
        // level, shifted left by TileSide.
        if (column <= 0 || column >= BoardColumns) continue; // gone past the side
        overlays.push_back({pictures_[k],
                            QPoint(geometry_.CoordX(column - 1, BoardLevels - 1) - TileSide,
                                   geometry_.CoordY(slide.From.Row - 1, BoardLevels - 1))});
    }
    // Replaces the last step's overlays, so a tile that has gone past the side disappears.
    picture_.SetOverlays(std::move(overlays));
    return true;
}

} // namespace tavuri
