// The shadows that tiles one level up cast on a tile's face: which of the sixteen pieces fall
// on it, and the face pixels each set of pieces darkens.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "board/board.h"

namespace tavuri {

// Each channel of a shadowed pixel loses this much (not below 0), once per darkening.
inline constexpr int ShadowDarkening = 60;

// Bit k set: piece k falls on the face of the tile anchored at (column, row, level), 1-based.
// 0 when the tile gets no shadow: it is fully covered, or covered on two opposite sides or at
// all four corners, or nothing lies above it. Only places holding a painted tile count.
std::uint16_t ShadowPiecesAt(const Board& board, int column, int row, int level);

// A run of face pixels, row i (0 = top) and columns Left..Right, darkened Times times.
struct ShadowRun {
    int Row = 0;
    int Left = 0;
    int Right = 0;
    int Times = 0;
    friend bool operator==(const ShadowRun&, const ShadowRun&) = default;
};

// The pixel runs of every combination of pieces for one tile size, worked out once.
class ShadowShapes {
public:
    void SetTileSize(int width, int height);
    const std::vector<ShadowRun>& Runs(std::uint16_t pieces);

private:
    std::vector<ShadowRun> Compute(std::uint16_t pieces) const;

    int width_ = 0, height_ = 0;
    std::unordered_map<std::uint16_t, std::vector<ShadowRun>> cache_;
};

} // namespace tavuri
