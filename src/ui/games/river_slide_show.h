// The Rivers slide as the window shows it: on a copy of the board the tile stands on each
// place of its path in turn, and only the places it leaves and reaches are painted again.
#pragma once

#include <cstddef>

#include "board/board.h"
#include "core/frontend.h"

namespace tavuri {

class BoardRenderer;

class RiverSlideShow {
public:
    // `board` is the copy the renderer paints; the tile is put back where the slide starts.
    RiverSlideShow(const RiverSlide& slide, Board& board);

    // Moves the tile one place on and repaints around both places; false once it stands on
    // its last place.
    bool Step(BoardRenderer& renderer);

private:
    RiverSlide slide_;
    Board& board_;
    std::size_t step_ = 0;
};

} // namespace tavuri
