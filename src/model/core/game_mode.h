// What the main window runs: the one byte that every rule switches on.
#pragma once

#include <cstdint>

namespace tavuri {

enum class GameMode : std::uint8_t {
    Starting = 0,
    Solitaire = 1,
    TwoPlayer = 2,
    Rivers = 3,
    Memory = 4,
    Clicks = 5,
    Slider = 6,
    Hashira = 7,
    LayoutEditor = 8,
    Welcome = 9,
    Paused = 10,
    Inactive = 11,
    GameOverScreen = 12,
    Closing = 13,
};

} // namespace tavuri
