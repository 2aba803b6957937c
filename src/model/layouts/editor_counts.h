// The layout editor panel's counters, which the window shows.
#pragma once

namespace tavuri {

struct EditorCounts {
    int Tiles = 0;     // tiles placed
    int FreeTiles = 0; // free by the standard geometry
    int Needed = 0;    // tiles to add before the count is a multiple of 4
    friend bool operator==(const EditorCounts&, const EditorCounts&) = default;
};

} // namespace tavuri
