// Reading .lay and .shp layout files into a LayoutMap, and writing .lay files.
#pragma once

#include <string>
#include <vector>

#include "language/language.h"
#include "layouts/layout_map.h"
#include "platform/files.h"

namespace tavuri {

inline constexpr const char* LayTagLarge = "Tavuri 3.0"; // written for 144 places or more
inline constexpr const char* LayTagSmall = "Tavuri 6.0"; // written for fewer
inline constexpr int MaxLayoutPlaces = 144;
// A tile covers two columns and two rows, so its anchor lies in columns 0..32 and rows 0..18.
inline constexpr int LastPlaceColumn = LayoutMap::Columns - 2;
inline constexpr int LastPlaceRow = LayoutMap::Rows - 2;

enum class LayoutError {
    None,
    CannotOpen,
    WrongTag, // the caller shows the upgrade message and falls back to "Traditional"
    Damaged,  // short or bad map line, too many places, bad SHP line
};

struct LayoutReadResult {
    LayoutError Error = LayoutError::None;
    std::string Message; // for the player; empty on success
    std::string Tag;     // line 1 as read (.lay), empty for .shp
    std::string Why;     // what is damaged, without the file's name; empty unless Damaged
    // What Message says, for saying it in another language: the file, why it could not be
    // opened, or the English text of the damage and the numbers that fill it in.
    std::string Path;
    FileProblem Problem = FileProblem::None;
    const char* Reason = nullptr;
    std::vector<std::string> Values;

    bool Ok() const { return Error == LayoutError::None; }
};

// Does this path name an SHP layout (it ends in ".shp", in any case)?
bool IsShpPath(const std::string& path);

// Why these places cannot be dealt: a place whose tile would leave the board, or two places of
// one level whose tiles overlap. Empty when every place holds its tile.
std::string PlacesProblem(const LayoutMap& map);

// Each reader changes map and title only when the whole file was read without error.
// The title of an SHP layout is its path. Titles come back as UTF-8.
LayoutReadResult ReadLayFile(const std::string& path, LayoutMap& map, std::string& title);
LayoutReadResult ReadShpFile(const std::string& path, LayoutMap& map, std::string& title);
LayoutReadResult ReadLayoutFile(const std::string& path, LayoutMap& map, std::string& title);
// A .lay file's text as ReadLayFile reads it; path only names the file in messages.
LayoutReadResult ParseLayText(const std::string& text, const std::string& path, LayoutMap& map,
                              std::string& title);

// The .lay file as text: tag by place count, Windows-1252 title, the 3400-cell line, CR LF.
std::string FormatLayFile(const std::string& title, const LayoutMap& map);
// Why a .lay file of this title and map would not read back as they are (a line break in the
// title, a character Windows-1252 cannot hold, places that cannot be dealt); empty when it would.
std::string LayFileProblem(const std::string& title, const LayoutMap& map,
                           const Language& language = Language());
// Writes through a temporary file; false when the file could not be written, or was not written
// because it would not read back (problem then says why, and the old file stays as it was).
bool WriteLayFile(const std::string& path, const std::string& title, const LayoutMap& map,
                  std::string* problem = nullptr);

// "You are trying to play a layout intended for use with <tag>\r\nA newer version ...", its
// texts through language (English without a file).
std::string WrongTagMessage(const std::string& tag, const Language& language = Language());
// The result's message for the player in language.
std::string LayoutProblemText(const LayoutReadResult& r, const Language& language = Language());

} // namespace tavuri
