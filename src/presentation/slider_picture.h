// Slider's two pictures: the board (320 x 320) over the `Grid` picture, with the picked tile
// inverted and the pointer's cell outlined, and the next box (64 x 144) over `NextGrid`.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>

#include "games/slider/slider.h"
#include "presentation/clicko.h"

namespace tavuri {

inline constexpr int SliderBoxSize = 320;
inline constexpr int SliderNextWidth = 64, SliderNextHeight = 144;

// The built-in pictures Slider draws with: tile value v is Clicko[v - 1] (38 x 38).
struct SliderArt {
    QImage Grid;     // 320 x 320
    QImage NextGrid; // 64 x 144
    ClickoList Clicko;
};

// What one repaint shows.
struct SliderScene {
    SliderBoard Board;
    SliderNextTiles NextTiles{};
    SliderCell Selection;
    SliderCell Hover;
    bool HighlightSlider = false; // "Highlight Slider": outline the cell under the pointer
    bool ShowNext = true;         // "Show Next Tiles"
    QRgb PenColor = qRgb(0, 255, 0);
};

// The board picture; cells are painted from the right column to the left, top to bottom in a
// column, so a tile's raised edge lies under its left neighbour's face.
QImage PaintSliderBoard(const SliderArt& art, const SliderScene& scene);
// The next box: the three next tiles in a column when "Show Next Tiles" is on.
QImage PaintSliderNext(const SliderArt& art, const SliderScene& scene);

} // namespace tavuri
