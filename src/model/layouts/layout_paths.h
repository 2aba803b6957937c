// Where the layout editor and the chooser write their files. Each is one function, so the
// directories can be moved (a per-user place when the program's own is read-only) in one line.
#pragma once

#include <string>

namespace tavuri {

// The directory of the layout files, with a trailing separator.
inline std::string LayoutsDirectory(const std::string& programDir) {
    return programDir + "Layouts/";
}

// The favourites file.
inline std::string FavouritesPath(const std::string& programDir) {
    return programDir + "Favelay.ini";
}

} // namespace tavuri
