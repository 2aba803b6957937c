// The Clicks board's rules.
#include "games/clicks/clicks_board.h"

#include "board/random.h"

namespace tavuri {
namespace {

constexpr int Dc[4] = {1, 0, -1, 0}; // right, below, left, above
constexpr int Dr[4] = {0, 1, 0, -1};

} // namespace

std::int32_t ClicksBoard::Pieces() const {
    std::int32_t n = 0;
    for (std::uint8_t v : Cells)
        n += v != 0;
    return n;
}

void FillClicksBoard(ClicksBoard& board, RandomGenerator& random, int kinds) {
    for (int c = 0; c < ClicksColumns; ++c)
        for (int r = 0; r < ClicksRows; ++r)
            board.Set(c, r, static_cast<std::uint8_t>(random.Random(kinds) + 1));
}

bool HasEqualNeighbour(const ClicksBoard& board, int c, int r) {
    const std::uint8_t v = board.At(c, r);
    if (v == 0) return false;
    for (int d = 0; d < 4; ++d)
        if (board.At(c + Dc[d], r + Dr[d]) == v) return true;
    return false;
}

std::int32_t RemoveGroup(ClicksBoard& board, int c, int r, std::uint8_t v) {
    if (v == 0 || board.At(c, r) != v) return 0;
    board.Set(c, r, 0);
    std::int32_t removed = 1;
    for (int d = 0; d < 4; ++d)
        removed += RemoveGroup(board, c + Dc[d], r + Dr[d], v);
    return removed;
}

bool SettlePass(ClicksBoard& board) {
    bool moved = false;
    // Rows are visited downwards, so a piece that has just fallen is looked at again on the
    // next row: a lone piece reaches the bottom in one pass, a stack comes down a piece a pass.
    for (int r = 0; r < ClicksRows - 1; ++r)
        for (int c = 0; c < ClicksColumns; ++c) {
            const std::uint8_t v = board.At(c, r);
            if (v != 0 && board.At(c, r + 1) == 0) {
                board.Set(c, r + 1, v);
                board.Set(c, r, 0);
                moved = true;
            }
        }
    // A column's lowest piece has reached the bottom row, so an empty bottom cell is an empty
    // column: the columns right of it move one place left.
    for (int c = 0; c < ClicksColumns - 1; ++c) {
        if (board.At(c, ClicksRows - 1) != 0) continue;
        for (int k = c + 1; k < ClicksColumns && !moved; ++k)
            moved = board.At(k, ClicksRows - 1) != 0;
        if (!moved) continue;
        for (int k = c + 1; k < ClicksColumns; ++k)
            for (int r = 0; r < ClicksRows; ++r)
                board.Set(k - 1, r, board.At(k, r));
        for (int r = 0; r < ClicksRows; ++r)
            board.Set(ClicksColumns - 1, r, 0);
    }
    return moved;
}

// Runs every 50 ms: one flood per group over a fixed stack, no allocation.
std::int32_t CountGroups(const ClicksBoard& board) {
    std::array<bool, ClicksCells> marked{};
    std::array<std::uint8_t, ClicksCells> stack{};
    std::int32_t groups = 0;
    for (int c = 0; c < ClicksColumns; ++c)
        for (int r = 0; r < ClicksRows; ++r) {
            const int start = ClicksBoard::Index(c, r);
            if (marked[start] || !HasEqualNeighbour(board, c, r)) continue;
            ++groups;
            const std::uint8_t v = board.Cells[start];
            int top = 0;
            stack[top++] = static_cast<std::uint8_t>(start);
            marked[start] = true;
            while (top > 0) {
                const int i = stack[--top];
                const int ic = i / ClicksRows, ir = i % ClicksRows;
                for (int d = 0; d < 4; ++d) {
                    const int nc = ic + Dc[d], nr = ir + Dr[d];
                    if (!ClicksBoard::Inside(nc, nr)) continue;
                    const int n = ClicksBoard::Index(nc, nr);
                    if (marked[n] || board.Cells[n] != v) continue;
                    marked[n] = true;
                    stack[top++] = static_cast<std::uint8_t>(n);
                }
            }
        }
    return groups;
}

} // namespace tavuri
