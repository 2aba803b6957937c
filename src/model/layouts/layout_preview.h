// The chooser's preview of a layout file: its own grid of places (kept between files), the
// title and the counts of tiles and free tiles.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavuri {

class PreviewGrid {
public:
    static constexpr int Columns = 34, Rows = 20, Levels = 5;

    // 0-based column, row and level; outside the grid reads give 0 and writes are dropped,
    // so the neighbour tests may look past any edge.
    std::uint8_t At(int column, int row, int level) const {
        return Inside(column, row, level) ? Cells[Index(column, row, level)] : 0;
    }
    void Set(int column, int row, int level, std::uint8_t value) {
        if (Inside(column, row, level)) Cells[Index(column, row, level)] = value;
    }
    void Clear() { Cells.fill(0); }

    // The free rule on the grid's places: not blocked on both sides, and on levels below the
    // top nothing in the nine cells above.
    bool PlaceIsFree(int column, int row, int level) const;

    friend bool operator==(const PreviewGrid&, const PreviewGrid&) = default;

private:
    static bool Inside(int c, int r, int l) {
        return c >= 0 && c < Columns && r >= 0 && r < Rows && l >= 0 && l < Levels;
    }
    static int Index(int c, int r, int l) { return (l * Rows + r) * Columns + c; }
    std::array<std::uint8_t, Columns * Rows * Levels> Cells{};
};

struct PreviewFacts {
    bool Read = false;  // false: the file could not be read (Message says why)
    bool TagOk = false; // the grid took the file's places
    std::string Title;  // UTF-8
    int Tiles = 0;
    int FreeTiles = 0;
    std::string Message;
};

// Reads a layout file for the preview. A .lay file with a known tag puts its places into the
// grid; with another tag the grid keeps the previous places. The counts always come from the
// file's map line (a short line counts as "0" past its end) when counting is asked for. An SHP
// file puts its places into the grid too.
PreviewFacts ReadPreview(const std::string& path, PreviewGrid& grid, bool count = true);

} // namespace tavuri
