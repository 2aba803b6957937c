// Solitaire's removal as the window shows it: over the board as it is once the pair has gone,
// the pair's tiles slide towards the nearer side as overlays, one column a step.
#pragma once

#include <QImage>

#include <array>
#include <functional>

#include "board/board.h"
#include "core/frontend.h"

namespace tavuri {

struct BoardGeometry;
class GamePicture;

class RemovalSlideShow {
public:
    // Takes the pair off `board` (the copy the animation paints); the tiles' pictures are made
    // once here, not at every step.
    RemovalSlideShow(const RemovalAnimation& animation, Board& board,
                     const BoardGeometry& geometry, GamePicture& picture,
                     const std::function<QImage(int tile)>& tilePicture);

    // Moves the tiles one column on; false once both have left.
    bool Step();

private:
    RemovalAnimation animation_;
    const BoardGeometry& geometry_;
    GamePicture& picture_;
    std::array<QImage, 2> pictures_;
    int step_ = 0;
};

} // namespace tavuri
