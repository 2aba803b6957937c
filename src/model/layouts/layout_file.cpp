// The two layout formats. Nothing read from a file reaches the map without a bound check.
#include "layouts/layout_file.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "layouts/layout_texts.h"
#include "platform/files.h"
#include "platform/fill_in.h"
#include "platform/text_codec.h"

namespace tavuri {
namespace {

// Splits on LF and drops one trailing CR from each line, so CR LF and LF files give the same
// lines. Text that ends in a newline gives no empty last line, and empty text gives no lines at
// all. For example, "a\r\n\nb" gives "a", "", "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Sets only the error and the message. Path, Problem, Reason and Values stay empty, so
// LayoutProblemText rebuilds such a result from its Tag alone.
LayoutReadResult Fail(LayoutError e, std::string message) {
    LayoutReadResult r;
    r.Error = e;
    r.Message = std::move(message);
    return r;
}

// Keeps the path and the file problem so that LayoutProblemText can say the same thing again in
// another language. The message here uses the default language.
LayoutReadResult CannotOpen(const std::string& path, FileProblem problem) {
    LayoutReadResult r;
    r.Error = LayoutError::CannotOpen;
    r.Path = path;
    r.Problem = problem;
    r.Message = LayoutProblemText(r);
    return r;
}

// Only the first two values are filled in. Missing values become empty strings, and any values
// past the second are ignored.
std::string Fill(const std::string& text, const std::vector<std::string>& values) {
    const auto at = [&](std::size_t i) { return i < values.size() ? values[i] : std::string(); };
    return FillIn(text, {at(0), at(1)});
}

// Damage described in English only.
LayoutReadResult Damaged(const std::string& path, const std::string& why) {
    LayoutReadResult r;
    r.Error = LayoutError::Damaged;
    r.Path = path;
    r.Why = why;
    r.Message = LayoutProblemText(r);
    return r;
}

// Damage with a reason of the language file (its English text, filled in with values).
LayoutReadResult Damaged(const std::string& path, const char* why,
                         std::vector<std::string> values = {}) {
    // Builds the English Why through the other overload first. It then keeps the untranslated
    // reason and its values, and rebuilds Message, because a set Reason now takes precedence over
    // Why in LayoutProblemText.
    LayoutReadResult r = Damaged(path, Fill(why, values));
    r.Reason = why;
    r.Values = std::move(values);
    r.Message = LayoutProblemText(r);
    return r;
}

// "0".."9" are digits; any other character counts as its code minus 55, so "A".."F" are
// 10..15 and other letters give values that the bound check then refuses.
int HexDigit(char ch) {
    // The cast to unsigned char keeps bytes above 127 positive. Two digits combine as high * 16 +
    // low, so "1F" gives 1 * 16 + 15 = 31.
    const int code = static_cast<unsigned char>(ch);
    return ch >= '0' && ch <= '9' ? code - '0' : code - 55;
}

std::string PlaceName(int level, int row, int column) {
    return "column " + std::to_string(column) + ", row " + std::to_string(row) + " of level " +
           std::to_string(level);
}

} // namespace

// Scans in file order and returns the first problem found. Each place is tested only against the
// places after it, because any earlier neighbour was already tested when that earlier place was
// visited.
std::string PlacesProblem(const LayoutMap& map) {
    for (int level = 1; level <= LayoutMap::Levels; ++level)
        for (int row = 0; row < LayoutMap::Rows; ++row)
            for (int column = 0; column < LayoutMap::Columns; ++column) {
                if (map.At(level, row, column) == 0) continue;
                // Columns is 34, so LastPlaceColumn is 32. A place at column 33 would need a
                // column 34, which does not exist.
                if (column > LastPlaceColumn || row > LastPlaceRow)
                    return "the place at " + PlaceName(level, row, column) +
                           " lies past the board's edge (a tile needs columns up to " +
                           std::to_string(LastPlaceColumn) + " and rows up to " +
                           std::to_string(LastPlaceRow) + ").";
                // A tile covers two columns and two rows: the places after this one that
                // share a cell with it.
                const int later[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
                // At gives 0 outside the map, so the offset of -1 at column 0 and the rows past
                // the last one are harmless. For example, places at row 3, column 5 and row 4,
                // column 4 share the cell at row 4, column 5.
                for (const auto& [dr, dc] : later)
                    if (map.At(level, row + dr, column + dc) != 0)
                        return "the places at " + PlaceName(level, row, column) + " and at " +
                               PlaceName(level, row + dr, column + dc) + " overlap.";
            }
    // An empty string is the signal that every place is fine.
    return {};
}

// Compares a lowercase copy, so "MAP.SHP" matches too.
bool IsShpPath(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.ends_with(".shp");
}

// A failed or oversized read becomes CannotOpen, carrying the file problem.
LayoutReadResult ReadLayFile(const std::string& path, LayoutMap& map, std::string& title) {
    const FileRead file = ReadFile(path, LayoutFileLimit);
    if (!file.Bytes) return CannotOpen(path, file.Problem);
    return ParseLayText(*file.Bytes, path, map, title);
}

LayoutReadResult ParseLayText(const std::string& text, const std::string& path, LayoutMap& map,
                              std::string& title) {
    const auto lines = SplitLines(text);
    const std::string tag = lines.empty() ? std::string() : lines[0];
    // The tag is checked before anything else, so files of another version get WrongTag rather
    // than Damaged. An empty file has the tag "" and lands here as well.
    if (tag != LayTagLarge && tag != LayTagSmall) {
        LayoutReadResult r = Fail(LayoutError::WrongTag, WrongTagMessage(tag));
        r.Tag = tag;
        return r;
    }
    if (lines.size() < 3) return Damaged(path, texts::MapLineMissing);
    const std::string& cells = lines[2];
    // A longer line is accepted, and its characters past CellCount are ignored.
    if (cells.size() < LayoutMap::CellCount)
        return Damaged(path, texts::MapLineShort,
                       {std::to_string(cells.size()), std::to_string(LayoutMap::CellCount)});
    // The map is read into a local copy, so map and title stay untouched on every failure path.
    LayoutMap read;
    for (int k = 0; k < LayoutMap::CellCount; ++k) {
        const char ch = cells[static_cast<size_t>(k)];
        if (ch != '0' && ch != '1')
            return Damaged(path, texts::MapLineCharacter, {std::to_string(k + 1)});
        read.Cells[static_cast<size_t>(k)] = static_cast<std::uint8_t>(ch - '0');
    }
    const int places = read.PlaceCount();
    // An empty map would deal an empty board that counts as won at once.
    if (places == 0) return Damaged(path, texts::NoTilePlace);
    // At most 144 places are allowed (MaxLayoutPlaces).
    if (places > MaxLayoutPlaces)
        return Damaged(path, texts::TooManyPlaces,
                       {std::to_string(places), std::to_string(MaxLayoutPlaces)});
    // The bound and overlap checks come last, because PlacesProblem needs the whole map.
    if (const std::string why = PlacesProblem(read); !why.empty()) return Damaged(path, why);
    map = read;
    title = ToUtf8(lines[1]);
    LayoutReadResult ok;
    // A successful result has an empty Message but carries the tag, which tells the caller which
    // format was read.
    ok.Tag = tag;
    return ok;
}

LayoutReadResult ReadShpFile(const std::string& path, LayoutMap& map, std::string& title) {
    const FileRead file = ReadFile(path, LayoutFileLimit);
    if (!file.Bytes) return CannotOpen(path, file.Problem);
    const std::string* text = &*file.Bytes;
    const auto lines = SplitLines(*text);
    // Exactly the first 144 lines are used, one place per line. Any lines after them are ignored.
    if (lines.size() < MaxLayoutPlaces)
        return Damaged(path, texts::ShpTooFewLines,
                       {std::to_string(lines.size()), std::to_string(MaxLayoutPlaces)});
    LayoutMap read;
    for (int i = 0; i < MaxLayoutPlaces; ++i) {
        const std::string& line = lines[static_cast<size_t>(i)];
        const std::string where = std::to_string(i + 1);
        // Characters 3..8 hold three two-digit hex numbers for x, y and z. Characters 0..2 are not
        // read.
        if (line.size() < 9) return Damaged(path, texts::ShpLineShort, {where});
        const int x = HexDigit(line[3]) * 16 + HexDigit(line[4]);
        const int y = HexDigit(line[5]) * 16 + HexDigit(line[6]);
        const int z = HexDigit(line[7]) * 16 + HexDigit(line[8]);
        // The file's cells lie one up and left of the map's; anything past the map is refused.
        if (x < 0 || x > 32 || y < 0 || y > 18 || z < 0 || z > 4)
            return Damaged(path, texts::ShpLineOutside, {where});
        // The map's levels are 1-based. For example, "0A", "02", "01" gives x 10, y 2, z 1, which
        // becomes level 2, row 3, column 11.
        read.Set(z + 1, y + 1, x + 1, 1);
    }
    if (const std::string why = PlacesProblem(read); !why.empty()) return Damaged(path, why);
    map = read;
    title = path;
    // A default result is Ok and has an empty Tag.
    return {};
}

LayoutReadResult ReadLayoutFile(const std::string& path, LayoutMap& map, std::string& title) {
    // The choice rests on the extension alone: anything that does not end in ".shp" is read as
    // .lay.
    return IsShpPath(path) ? ReadShpFile(path, map, title) : ReadLayFile(path, map, title);
}

std::string FormatLayFile(const std::string& title, const LayoutMap& map) {
    std::string cells(LayoutMap::CellCount, '0');
    int count = 0;
    // Cells are written in file order, and each non-zero cell counts as a place.
    for (int k = 0; k < LayoutMap::CellCount; ++k) {
        const auto v = map.Cells[static_cast<size_t>(k)];
        cells[static_cast<size_t>(k)] = static_cast<char>('0' + v);
        count += v != 0;
    }
    // 144 places get the tag "Tavuri 3.0"; 100 places get "Tavuri 6.0".
    std::string out = count >= MaxLayoutPlaces ? LayTagLarge : LayTagSmall;
    out += "\r\n" + FromUtf8(title) + "\r\n" + cells + "\r\n";
    return out;
}

std::string LayFileProblem(const std::string& title, const LayoutMap& map,
                           const Language& language) {
    LayoutMap back;
    std::string backTitle;
    // Formats the layout and parses it back, then compares title and map. A line break in the
    // title shifts the map line, and a character the title conversion cannot hold comes back
    // changed, so either case shows up as a mismatch here.
    if (ParseLayText(FormatLayFile(title, map), "", back, backTitle).Ok() && backTitle == title &&
        back == map)
        return {};
    // The places alone, under a plain name, tell whether the map or the name is at fault.
    const LayoutReadResult places = ParseLayText(FormatLayFile("Layout", map), "", back, backTitle);
    if (!places.Ok()) return language.GetMessage(texts::LayoutPlacesUnwritable) + " " + places.Why;
    return language.GetMessage(texts::LayoutNameUnwritable) + " \"" +
           QuoteForMessage(title, 60, "UTF-8") + "\".";
}

bool WriteLayFile(const std::string& path, const std::string& title, const LayoutMap& map,
                  std::string* problem) {
    const std::string why = LayFileProblem(title, map);
    if (problem != nullptr) *problem = why;
    // The && stops the write whenever a problem was found, so the existing file is left as it was.
    return why.empty() && WriteFileAtomically(path, FormatLayFile(title, map));
}

std::string WrongTagMessage(const std::string& tag, const Language& language) {
    return language.GetMessage(texts::LayoutIntendedFor) + " " + QuoteForMessage(tag) + "\r\n" +
           language.GetMessage(texts::NewerVersionNeeded);
}

// Rebuilds the message from the stored fields, so a result read once can be shown again in any
// language. TooLarge gets its own text with the path filled in.
std::string LayoutProblemText(const LayoutReadResult& r, const Language& language) {
    const auto translate = [&](std::string_view text) { return language.GetMessage(text); };
    switch (r.Error) {
    case LayoutError::None:
        return {};
    case LayoutError::WrongTag:
        return WrongTagMessage(r.Tag, language);
    case LayoutError::CannotOpen:
        if (r.Problem == FileProblem::TooLarge)
            return FillIn(translate(texts::LayoutTooLarge), {r.Path});
        return translate(texts::CannotOpenLayout) + " " +
               FileProblemText(r.Problem, r.Path, translate);
    case LayoutError::Damaged:
        return FillIn(translate(texts::LayoutDamaged),
                      {r.Path, r.Reason ? Fill(translate(r.Reason), r.Values) : r.Why});
    }
    // Reached only for an Error outside the listed values; it falls back to the stored Message.
    return r.Message;
}

} // namespace tavuri
