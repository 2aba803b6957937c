// Clicks boards written as their lowest rows of digits, for tests.
#pragma once

#include <string>
#include <vector>

#include "games/clicks/clicks_board.h"

namespace tavuri::test {

// The bottom row last, column 0 leftmost; '.' is empty and every row above is empty too.
inline ClicksBoard ClicksFromBottom(const std::vector<std::string>& rows) {
    ClicksBoard board;
    const int first = ClicksRows - static_cast<int>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
            if (rows[i][c] != '.')
                board.Set(static_cast<int>(c), first + static_cast<int>(i),
                          static_cast<std::uint8_t>(rows[i][c] - '0'));
    return board;
}

} // namespace tavuri::test
