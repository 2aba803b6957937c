// The Clicks board: 18 columns by 12 rows of pieces, and the rules that read and change it:
// the deal, a group's removal, the settling passes and the group count.
#pragma once

#include <array>
#include <cstdint>

namespace tavuri {

class RandomGenerator;

inline constexpr int ClicksColumns = 18; // 0..17, left to right
inline constexpr int ClicksRows = 12;    // 0..11, top to bottom
inline constexpr int ClicksCells = ClicksColumns * ClicksRows;

class ClicksBoard {
public:
    static constexpr bool Inside(int c, int r) {
        return c >= 0 && c < ClicksColumns && r >= 0 && r < ClicksRows;
    }
    // 0 is empty, 1..N a piece; every position outside the board reads as empty.
    std::uint8_t At(int c, int r) const { return Inside(c, r) ? Cells[Index(c, r)] : 0; }
    void Set(int c, int r, std::uint8_t v) {
        if (Inside(c, r)) Cells[Index(c, r)] = v;
    }
    void Clear() { Cells.fill(0); }
    std::int32_t Pieces() const;

    friend bool operator==(const ClicksBoard&, const ClicksBoard&) = default;

private:
    friend std::int32_t CountGroups(const ClicksBoard& board);
    // Column by column, so a column's cells lie together.
    static constexpr int Index(int c, int r) { return c * ClicksRows + r; }
    std::array<std::uint8_t, ClicksCells> Cells{};
};

// Fills column by column (c = 0..17) and within a column row by row (r = 0..11), each cell
// Random(kinds) + 1; nothing balances the kinds.
void FillClicksBoard(ClicksBoard& board, RandomGenerator& random, int kinds);

// Whether the piece at (c, r) has an equal piece to its right, below, left or above; an empty
// cell has none.
bool HasEqualNeighbour(const ClicksBoard& board, int c, int r);

// Empties the group of v joined to (c, r) through the cells' sides; returns how many pieces
// went.
std::int32_t RemoveGroup(ClicksBoard& board, int c, int r, std::uint8_t v);

// One settling pass: pieces fall row by row from the top, then empty columns close towards the
// left. Returns whether anything moved; the board is settled after a pass that moved nothing.
bool SettlePass(ClicksBoard& board);

// The number of groups a click would remove (two or more equal pieces joined by their sides).
std::int32_t CountGroups(const ClicksBoard& board);

} // namespace tavuri
