// Filtered picture scaling in two separable passes (horizontal, then vertical) over precomputed
// lists of contributing source pixels, with the seven classic reconstruction filters.
#pragma once

#include <QImage>

#include <array>
#include <string>
#include <vector>

namespace tavuri {

enum class ResampleFilter { Box, Triangle, Hermite, Bell, BSpline, Lanczos3, Mitchell };

struct FilterEntry {
    const char* Name;
    float (*Function)(float);
    float Support;
};

// Indexed by ResampleFilter.
extern const std::array<FilterEntry, 7> FilterTable;

// Scales source to destination's size (kept); converts source to RGB888 in place.
// Returns false with a message (e.g. "Source bitmap too small") and leaves destination unchanged
// on failure.
bool ResampleBitmap(QImage& source, QImage& destination, ResampleFilter filter, float support,
                    std::string* error = nullptr);

// One source pixel's share in a destination pixel. Index is already mirrored into the source.
struct Contributor {
    int Index;
    float Weight;
};

// The contributor lists of every destination column (or row) when sourceSize pixels are scaled
// to destinationSize: list i holds the non-zero weights in increasing order of the unmirrored
// source position. Empty when the sizes cannot be resampled (see ResampleBitmap).
std::vector<std::vector<Contributor>> ContributorLists(int sourceSize, int destinationSize,
                                                       ResampleFilter filter, float support);

} // namespace tavuri
