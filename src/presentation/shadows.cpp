// Shadow pieces: the neighbour table, the pixel sets of the pieces and their darkening counts.
#include "presentation/shadows.h"

#include <algorithm>
#include <array>

namespace tavuri {
namespace {

// Cell values from 1 up to but not including UndealtPlace count as a painted tile; 0 and values
// from UndealtPlace up cast no shadow.
bool Painted(const Board& board, int column, int row, int level) {
    const int v = board.Cell(column, row, level);
    return v >= 1 && v < UndealtPlace;
}

// A place one level up, at (Dc, Dr) from the shaded tile's anchor, and the pieces a painted tile
// there casts.
struct NeighbourPieces {
    int Dc, Dr;
    std::uint16_t Pieces;
};

// One bit per listed piece: Bits({0, 1}) is 3, Bits({4, 5}) is 48.
constexpr std::uint16_t Bits(std::initializer_list<int> pieces) {
    std::uint16_t bits = 0;
    for (int p : pieces)
        bits = static_cast<std::uint16_t>(bits | (1u << p));
    return bits;
}

// Several offsets name the same piece (piece 1 comes from four of them); the pieces are ORed
// together, so a piece cast twice still appears once.
constexpr std::array<NeighbourPieces, 12> NeighbourTable{{
    {+1, -2, Bits({0, 1})},
    {0, -2, Bits({0, 1, 2, 3, 4})},
    {-1, -2, Bits({1, 2, 3, 4, 5})},
    {-2, -2, Bits({4, 5})},
    {+1, -1, Bits({11, 12})},
    {0, -1, Bits({7, 11, 12, 13, 14})},
    {-1, -1, Bits({1, 2, 7, 8, 10, 12, 13, 14})},
    {-2, -1, Bits({4, 5, 6, 7, 8})},
    {-2, 0, Bits({5, 6, 7, 8, 9})},
    {-2, +1, Bits({8, 9})},
    {-1, 0, Bits({2, 10, 12, 13, 15})},
    {-1, +1, Bits({13, 15})},
}};

// Pieces 6 and 10, and 9 and 15, darken a pixel they share twice; the others once together.
constexpr std::uint16_t StackingPieces = Bits({6, 9, 10, 15});

} // namespace

std::uint16_t ShadowPiecesAt(const Board& board, int column, int row, int level) {
    const auto up = [&](int dc, int dr) {
        return Painted(board, column + dc, row + dr, level + 1);
    };
    // Nothing lies above the top level, and a covered centre, covered opposite sides or all four
    // diagonal corners leave no shadow, whatever else lies there.
    if (level >= BoardLevels || up(0, 0) || (up(-1, 0) && up(1, 0)) || (up(0, -1) && up(0, 1)) ||
        (up(-1, -1) && up(-1, 1) && up(1, -1) && up(1, 1)))
        return 0;
    std::uint16_t pieces = 0;
    for (const NeighbourPieces& n : NeighbourTable)
        if (up(n.Dc, n.Dr)) pieces = static_cast<std::uint16_t>(pieces | n.Pieces);
    return pieces;
}

void ShadowShapes::SetTileSize(int width, int height) {
    // The runs depend on the size, so the cache is emptied only when the size really changes.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    cache_.clear();
}

// The returned reference survives later insertions, as unordered_map keeps its elements in place,
// but not a SetTileSize that changes the size.
const std::vector<ShadowRun>& ShadowShapes::Runs(std::uint16_t pieces) {
    auto found = cache_.find(pieces);
    if (found == cache_.end()) found = cache_.emplace(pieces, Compute(pieces)).first;
    return found->second;
}

std::vector<ShadowRun> ShadowShapes::Compute(std::uint16_t pieces) const {
    const int w = width_, h = height_, hw = w / 2, hh = h / 2;
    // Shadow thickness: a tile 40 pixels high gives s = 10; under 12 pixels high it stays 2.
    const int s = std::max(2, h / 4);
    std::vector<ShadowRun> runs;
    std::vector<int> once(static_cast<size_t>(std::max(w, 0)));
    std::vector<int> times(once.size());
    for (int i = 0; i < h; ++i) {
        std::fill(once.begin(), once.end(), 0);
        std::fill(times.begin(), times.end(), 0);
        const int d = i - hh;
        const auto piece = [&](int p, int rowFirst, int rowLast, int first, int last) {
            if (!(pieces & (1u << p)) || i < rowFirst || i > rowLast) return;
            // Stacking pieces add to times, so two of them on one pixel count 2; the others only
            // set once to 1, so overlapping ones count once together.
            std::vector<int>& counts = (StackingPieces & (1u << p)) ? times : once;
            const bool stacking = (StackingPieces & (1u << p)) != 0;
            for (int j = std::max(first, 0); j <= std::min(last, w - 1); ++j)
                counts[j] = stacking ? counts[j] + 1 : 1;
        };
        piece(0, 0, s, hw + s + 1, w - 1);
        piece(1, 0, s, hw + i, hw + s);
        piece(2, 0, s, hw, hw + i);
        piece(3, 0, s, s + 1, hw - 1);
        piece(4, 0, s, i, s);
        piece(5, 0, s, 0, i);
        piece(6, s + 1, hh - 1, 0, s);
        piece(10, s + 1, hh - 1, 0, hw + s);
        piece(11, hh, hh + s, hw + s + 1, w - 1);
        // d restarts the slant at the middle row: at i = hh piece 13 covers only column hw.
        piece(12, hh, hh + s, hw + d, hw + s);
        piece(13, hh, hh + s, hw, hw + d);
        piece(14, hh, hh + s, s + 1, hw - 1);
        piece(7, hh, hh + s, d, s);
        piece(8, hh, hh + s, 0, d);
        piece(9, hh + s + 1, h - 1, 0, s);
        piece(15, hh + s + 1, h - 1, 0, hw + s);
        // Runs of equal total per row: once 1,1,0 with times 0,1,0 gives totals 1,2,0 and two
        // runs, {i,0,0,1} and {i,1,1,2}.
        for (int j = 0; j < w;) {
            const int t = once[j] + times[j];
            int k = j + 1;
            while (k < w && once[k] + times[k] == t)
                ++k;
            if (t > 0) runs.push_back({i, j, k - 1, t});
            j = k;
        }
    }
    return runs;
}

} // namespace tavuri
