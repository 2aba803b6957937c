// Memory: a concentration game on the stacked board. Tiles lie face down in one flat
// rectangle; two turned up leave the board when they match and turn back with a penalty when
// they do not, judged by the clock a short while after the second is turned.
#pragma once

#include <cstdint>

#include "core/game.h"

namespace tavuri {

class TTavuri;

// The two sizes: tiles, the columns and rows of the rectangle, and its first column and row.
struct MemoryBoardShape {
    std::int32_t Tiles, Columns, Rows, FirstColumn, FirstRow;
};
inline constexpr MemoryBoardShape MemoryEasyShape{32, 8, 4, 10, 7};
inline constexpr MemoryBoardShape MemoryHardShape{60, 10, 6, 8, 5};

inline constexpr std::int32_t MemoryEasyCategory = 1010;
inline constexpr std::int32_t MemoryHardCategory = 1011;

// Clock ticks a turned pair stays on show before it is judged.
inline constexpr std::int32_t MemoryRevealTicks = 10;
// Seconds a pair that does not match costs.
inline constexpr std::int32_t MemoryMissPenalty = 2;

class Memory final : public Game {
public:
    explicit Memory(TTavuri& host) : Host(host) {}

    void Start(Sender sender) override;
    void Click(std::int32_t x, std::int32_t y, MouseButton button) override;
    void TickInAnyMode() override;
    bool SelectionIsState() const override { return true; }

private:
    void Deal(const MemoryBoardShape& shape);
    void RemoveTurnedTile(int tile);

    TTavuri& Host;
};

} // namespace tavuri
