// Reading a layout file into the chooser's preview grid and counting its places.
#include "layouts/layout_preview.h"

#include "layouts/layout_file.h"
#include "layouts/layout_map.h"
#include "platform/files.h"
#include "platform/text_codec.h"

namespace tavuri {

// The side test looks two columns left and two right, at rows r-1..r+1, because tiles are two
// columns wide and neighbours may sit half a tile up or down. The place is blocked only when both
// sides hold something. Below the top level, any anchor in the 3x3 cells above it at level + 1
// also blocks it.
bool PreviewGrid::PlaceIsFree(int c, int r, int l) const {
    const auto any = [this](int column, int r0, int level) {
        return At(column, r0 - 1, level) != 0 || At(column, r0, level) != 0 ||
               At(column, r0 + 1, level) != 0;
    };
    if (any(c - 2, r, l) && any(c + 2, r, l)) return false;
    if (l == Levels - 1) return true;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if (At(c + dc, r + dr, l + 1) != 0) return false;
    return true;
}

namespace {

// The first three lines of a text, CR LF or LF.
std::array<std::string, 3> FirstLines(const std::string& text) {
    // Lines the text lacks stay empty, so an empty file gives an empty tag, title and map line.
    std::array<std::string, 3> lines;
    std::size_t start = 0;
    for (auto& line : lines) {
        if (start >= text.size()) break;
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
    }
    return lines;
}

// Turns LayoutMap's (1-based level, row, column) into the grid's (column, row, 0-based level).
void CopyMap(const LayoutMap& map, PreviewGrid& grid) {
    for (int l = 1; l <= LayoutMap::Levels; ++l)
        for (int r = 0; r < LayoutMap::Rows; ++r)
            for (int c = 0; c < LayoutMap::Columns; ++c)
                grid.Set(c, r, l - 1, map.At(l, r, c));
}

// Adds to the counts already in facts rather than resetting them.
void Count(const PreviewGrid& places, PreviewFacts& facts) {
    for (int l = 0; l < PreviewGrid::Levels; ++l)
        for (int r = 0; r < PreviewGrid::Rows; ++r)
            for (int c = 0; c < PreviewGrid::Columns; ++c) {
                if (places.At(c, r, l) == 0) continue;
                ++facts.Tiles;
                if (places.PlaceIsFree(c, r, l)) ++facts.FreeTiles;
            }
}

} // namespace

PreviewFacts ReadPreview(const std::string& path, PreviewGrid& grid, bool count) {
    PreviewFacts facts;
    // An SHP file goes through the full reader. On failure the grid is left untouched and Read
    // stays false.
    if (IsShpPath(path)) {
        LayoutMap map;
        const LayoutReadResult r = ReadShpFile(path, map, facts.Title);
        if (!r.Ok()) {
            facts.Message = r.Message;
            return facts;
        }
        // SHP files carry no tag, so TagOk is set as soon as the file reads.
        facts.Read = facts.TagOk = true;
        CopyMap(map, grid);
        if (count) Count(grid, facts);
        return facts;
    }
    // A .lay file is scanned leniently rather than through ParseLayText, so damaged or
    // foreign-tagged files still show a title and counts.
    const FileRead file = ReadFile(path, LayoutFileLimit);
    if (!file.Bytes) {
        facts.Message = "Cannot open the layout file. " + FileProblemText(file.Problem, path);
        return facts;
    }
    const auto lines = FirstLines(*file.Bytes);
    facts.Read = true;
    facts.Title = ToUtf8(lines[1]);
    facts.TagOk = lines[0] == LayTagLarge || lines[0] == LayTagSmall;
    // The file's own places: a character above "0" is a place, the line's end pads with "0".
    PreviewGrid places;
    const std::string& cells = lines[2];
    for (int k = 0; k < LayoutMap::CellCount && k < static_cast<int>(cells.size()); ++k) {
        // Characters at or below "0" are skipped. Any other character is stored as its offset from
        // "0": "1" gives 1 and "5" gives 5.
        const int v = static_cast<unsigned char>(cells[static_cast<std::size_t>(k)]) - '0';
        if (v <= 0) continue;
        // For example, k = 700 gives level 1 (0-based) and j = 20, which is row 0, column 20.
        const int level = k / LayoutMap::CellsPerLevel, j = k % LayoutMap::CellsPerLevel;
        places.Set(j % PreviewGrid::Columns, j / PreviewGrid::Columns, level,
                   static_cast<std::uint8_t>(v));
    }
    // With an unknown tag the caller's grid keeps its previous places, yet the counts below still
    // come from this file.
    if (facts.TagOk) grid = places;
    if (count) Count(places, facts);
    return facts;
}

} // namespace tavuri
