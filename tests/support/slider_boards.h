// Slider boards written as rows of digits (row 1 first, column 1 leftmost; missing rows and
// columns are empty), and back, for tests.
#pragma once

#include <string>
#include <vector>

#include "games/slider/slider_board.h"

namespace tavuri::test {

inline SliderBoard SliderRows(const std::vector<std::string>& rows) {
    SliderBoard board;
    for (size_t y = 0; y < rows.size() && y < SliderSize; ++y)
        for (size_t x = 0; x < rows[y].size() && x < SliderSize; ++x)
            board.Set(static_cast<int>(x) + 1, static_cast<int>(y) + 1,
                      static_cast<std::uint8_t>(rows[y][x] - '0'));
    return board;
}

inline std::string SliderText(const SliderBoard& board) {
    std::string text;
    for (int y = 1; y <= SliderSize; ++y) {
        for (int x = 1; x <= SliderSize; ++x)
            text += static_cast<char>('0' + board.Cell(x, y));
        text += '\n';
    }
    return text;
}

} // namespace tavuri::test
