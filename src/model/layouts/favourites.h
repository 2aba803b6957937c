// The favourite layouts kept in Favelay.ini: one layout name per line, CR LF, no sections.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/data_paths.h"

namespace tavuri {

inline constexpr const char* FavouritesFileName = "Favelay.ini";

std::vector<std::string> DefaultFavourites(); // "Arena", "N for Nomera", "Traditional"

// The names in the file, blank lines skipped; nothing when it cannot be read.
std::vector<std::string> ReadFavourites(const std::string& path);
bool WriteFavourites(const std::string& path, const std::vector<std::string>& names);

// Start-up: the list from the player's Favelay.ini, else from the shipped one, else the default
// list, written to the player's file at once.
std::vector<std::string> LoadOrCreateFavourites(const DataPaths& paths);

// The order of a sorted list box: case-insensitive, as the entries loaded from the file
// are placed.
void SortLikeListBox(std::vector<std::string>& names);

// A name dropped on the favourites at a position (past the end: appended). The list is then
// ordered by first character only, by exchanges, and a copy next to its twin is dropped.
void DropFavourite(std::vector<std::string>& favourites, std::size_t position,
                   const std::string& name);

} // namespace tavuri
