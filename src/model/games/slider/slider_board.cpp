// Slider's board rules: the box geometry, the path search and the line removal.
#include "games/slider/slider_board.h"

namespace tavuri {
namespace {

struct Step {
    int Dx, Dy;
};
constexpr Step R{1, 0}, L{-1, 0}, U{0, -1}, D{0, 1};

// The order in which the search leaves a cell, by where it lies against the selected tile:
// the directions towards the tile come first.
std::array<Step, 4> Order(SliderCell at, SliderCell to) {
    if (at.X < to.X && at.Y == to.Y) return {R, U, L, D};
    if (at.X > to.X && at.Y == to.Y) return {L, U, R, D};
    if (at.X == to.X && at.Y > to.Y) return {U, L, R, D};
    if (at.X == to.X && at.Y < to.Y) return {D, L, R, U};
    if (at.X < to.X && at.Y > to.Y) return {R, U, L, D};
    if (at.X < to.X && at.Y < to.Y) return {R, D, L, U};
    if (at.X > to.X && at.Y > to.Y) return {L, U, R, D};
    return {L, D, R, U};
}

class PathSearch {
public:
    PathSearch(SliderBoard& board, SliderCell from, std::uint8_t value, const SliderStepHook& step)
        : Board(board), From(from), Value(value), StepHook(step) {}

    bool Visit(SliderCell at) {
        if (!SliderBoard::Inside(at.X, at.Y)) return false;
        if (Board.Cell(at) != 0 && at != From) return false;
        bool& seen = Visited[static_cast<size_t>((at.Y - 1) * SliderSize + at.X - 1)];
        if (seen) return false;
        if (at == From) return true;
        seen = true;
        bool found = false;
        for (const Step s : Order(at, From)) {
            found = Visit({at.X + s.Dx, at.Y + s.Dy});
            if (found) break;
        }
        if (found) {
            // On the way back the tile is seen passing through this cell.
            if (StepHook) {
                Board.Set(at, Value);
                StepHook(Board);
            }
            Board.Set(at, 0);
        }
        return found;
    }

private:
    SliderBoard& Board;
    SliderCell From;
    std::uint8_t Value;
    const SliderStepHook& StepHook;
    std::array<bool, SliderSize * SliderSize> Visited{};
};

} // namespace

int SliderBoard::TileCount() const {
    int n = 0;
    for (std::uint8_t c : Cells)
        n += c != 0;
    return n;
}

std::optional<SliderCell> SliderCellAt(int px, int py) {
    if (px < 16 || py < 13) return std::nullopt;
    const int x = (px - 16) / 32 + 1, y = (py - 13) / 32 + 1;
    if (!SliderBoard::Inside(x, y)) return std::nullopt;
    return SliderCell{x, y};
}

bool FindSliderPath(SliderBoard& board, SliderCell from, SliderCell target, std::uint8_t value,
                    const SliderStepHook& step) {
    if (from.None() || !SliderBoard::Inside(from.X, from.Y)) return false;
    PathSearch search(board, from, value, step);
    return search.Visit(target);
}

int RemoveLines(SliderBoard& board) {
    // Every cell starts a scan in each of the eight directions, so every tile of every run is
    // found, and a joker between two runs of different colours is marked by both.
    static constexpr Step Directions[] = {{1, -1}, {0, -1}, {-1, -1}, {1, 0},
                                          {-1, 0}, {1, 1},  {0, 1},   {-1, 1}};
    std::array<bool, SliderSize * SliderSize> marked{};
    const auto mark = [&marked](int x, int y) {
        marked[static_cast<size_t>((y - 1) * SliderSize + x - 1)] = true;
    };
    for (int x = 1; x <= SliderSize; ++x)
        for (int y = 1; y <= SliderSize; ++y) {
            const std::uint8_t start = board.Cell(x, y);
            if (start == 0) continue;
            for (const Step d : Directions) {
                std::uint8_t colour = start;
                int count = 0;
                int cx = x, cy = y;
                for (;; cx += d.Dx, cy += d.Dy) {
                    const std::uint8_t cell = board.Cell(cx, cy); // 0 outside the board
                    if (cell == 0) break;
                    if (colour == SliderJoker && cell != SliderJoker) colour = cell;
                    if (colour != SliderJoker && cell != colour && cell != SliderJoker) break;
                    ++count;
                }
                if (count < SliderLineLength) continue;
                for (int k = 0; k < count; ++k)
                    mark(x + k * d.Dx, y + k * d.Dy);
            }
        }
    int removed = 0;
    for (int x = 1; x <= SliderSize; ++x)
        for (int y = 1; y <= SliderSize; ++y)
            if (marked[static_cast<size_t>((y - 1) * SliderSize + x - 1)]) {
                board.Set(x, y, 0);
                ++removed;
            }
    return removed;
}

} // namespace tavuri
