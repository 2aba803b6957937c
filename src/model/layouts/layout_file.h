// Reading .lay and .shp layout files into a LayoutMap, and writing .lay files.
#pragma once

#include <string>

#include "language/language.h"
#include "layouts/layout_map.h"

namespace tavuri {

inline constexpr const char* LayTagLarge = "Tavuri 3.0"; // written for 144 places or more
inline constexpr const char* LayTagSmall = "Tavuri 6.0"; // written for fewer
inline constexpr const char* MakerWebAddress = "https://tavuri.org";
inline constexpr int MaxLayoutPlaces = 144;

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

    bool Ok() const { return Error == LayoutError::None; }
};

// Does this path name an SHP layout (it contains ".shp", in any case)?
bool IsShpPath(const std::string& path);

// Each reader changes map and title only when the whole file was read without error.
// The title of an SHP layout is its path. Titles come back as UTF-8.
LayoutReadResult ReadLayFile(const std::string& path, LayoutMap& map, std::string& title);
LayoutReadResult ReadShpFile(const std::string& path, LayoutMap& map, std::string& title);
LayoutReadResult ReadLayoutFile(const std::string& path, LayoutMap& map, std::string& title);

// The .lay file as text: tag by place count, Windows-1252 title, the 3400-cell line, CR LF.
std::string FormatLayFile(const std::string& title, const LayoutMap& map);
// Writes through a temporary file; false when the file could not be written.
bool WriteLayFile(const std::string& path, const std::string& title, const LayoutMap& map);

// "You are trying to play a layout intended for use with <tag>\r\nPlease upgrade ...", its texts
// through language (English without a file).
std::string WrongTagMessage(const std::string& tag, const Language& language = Language());

} // namespace tavuri
