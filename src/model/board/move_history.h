// The undo history: one record per removed tile, pairs in consecutive records. Record k is the
// (k + 1)-th tile removed in the game, so a new game simply starts writing at 0 again; records
// past the current index are left over from undone moves.
#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace tavuri {

struct MoveRecord {
    std::uint8_t Tile = 0;
    TilePosition Place;
    friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

class MoveHistory {
public:
    static constexpr int Size = 146;

    // Indexes outside 0..145 are ignored on writing and read as an empty record.
    void Write(int index, int tile, TilePosition place) {
        if (index >= 0 && index < Size) Records[index] = {static_cast<std::uint8_t>(tile), place};
    }
    MoveRecord At(int index) const {
        return index >= 0 && index < Size ? Records[index] : MoveRecord{};
    }

private:
    std::array<MoveRecord, Size> Records{};
};

// Puts the last removed pair back on the board (TilesLeft += 2). Does nothing on a full board.
// Returns whether a pair came back.
bool BackHistory(Board& board, const MoveHistory& history);

} // namespace tavuri
