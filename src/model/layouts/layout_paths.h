// Where a layout named as in the Layout menu is read from: the player's copy when there is one,
// else the shipped file. New and changed layouts are written to DataPaths::LayoutsDir().
#pragma once

#include <string>

#include "core/data_paths.h"
#include "layouts/layout_file.h"

namespace tavuri {

// An SHP layout's name already ends in ".shp".
inline std::string LayoutFile(const DataPaths& paths, const std::string& name) {
    return paths.FindFile("Layouts", name + (IsShpPath(name) ? "" : ".lay"));
}

} // namespace tavuri
