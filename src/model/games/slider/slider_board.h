// Slider's 9 x 9 board and its pure rules: the cell under a point of the Slider box, the path
// search through empty cells and the removal of lines of five or more.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tavuri {

inline constexpr int SliderSize = 9;
inline constexpr std::uint8_t SliderJoker = 7;
inline constexpr int SliderLineLength = 5;

// A cell (x, y), both 1..9; (0, 0) means none.
struct SliderCell {
    int X = 0;
    int Y = 0;
    bool None() const { return X == 0; }
    friend bool operator==(const SliderCell&, const SliderCell&) = default;
};

// 0 is an empty cell, 1..6 a colour, 7 the joker. Reads outside 1..9 give 0 and writes there
// are dropped, so no position can reach past the array.
class SliderBoard {
public:
    static bool Inside(int x, int y) {
        return x >= 1 && x <= SliderSize && y >= 1 && y <= SliderSize;
    }

    std::uint8_t Cell(int x, int y) const { return Inside(x, y) ? Cells[Index(x, y)] : 0; }
    std::uint8_t Cell(SliderCell c) const { return Cell(c.X, c.Y); }
    void Set(int x, int y, std::uint8_t value) {
        if (Inside(x, y)) Cells[Index(x, y)] = value;
    }
    void Set(SliderCell c, std::uint8_t value) { Set(c.X, c.Y, value); }
    void Clear() { Cells.fill(0); }

    int TileCount() const;
    bool Full() const { return TileCount() == SliderSize * SliderSize; }

    friend bool operator==(const SliderBoard&, const SliderBoard&) = default;

private:
    static int Index(int x, int y) { return (y - 1) * SliderSize + (x - 1); }
    std::array<std::uint8_t, SliderSize * SliderSize> Cells{};
};

// The cell of the Slider box (320 x 320) under the point, or none in the margins: cell (x, y)
// covers 16 + 32(x - 1) <= px < 16 + 32x and 13 + 32(y - 1) <= py < 13 + 32y.
std::optional<SliderCell> SliderCellAt(int px, int py);

// The middle of a cell of the Slider box.
inline int SliderCentreX(int x) {
    return 32 * x;
}
inline int SliderCentreY(int y) {
    return 32 * y - 3;
}

// Where the tile of a cell is drawn in the Slider box (its top-left corner).
inline int SliderTileX(int x) {
    return 32 * x - 16;
}
inline int SliderTileY(int y) {
    return 32 * y - 22;
}

// Called on the way back from a found path, for every cell from the one next to the selected
// tile to the target, with the cell holding the moving tile for that moment.
using SliderStepHook = std::function<void(const SliderBoard&)>;

// Depth-first search from the empty target back to the selected tile `from`, through empty
// cells, trying the directions towards the tile first. When a path exists, true; the board is
// as it was (every path cell empty again) and `step` has seen the tile travel.
bool FindSliderPath(SliderBoard& board, SliderCell from, SliderCell target, std::uint8_t value,
                    const SliderStepHook& step = {});

// Empties every cell of a run of five or more of one colour in a row, column or diagonal (a
// joker fits any colour and can serve two runs) and returns how many cells it emptied.
int RemoveLines(SliderBoard& board);

} // namespace tavuri
