// Reading and writing the favourites file.
#include "layouts/favourites.h"

#include <algorithm>
#include <cctype>

#include "platform/file_lock.h"
#include "platform/files.h"

namespace tavuri {

std::vector<std::string> DefaultFavourites() {
    return {"Arena", "N for Nomera", "Traditional"};
}

// Splits on '\n' and drops one trailing '\r' from each line, so both LF and CR LF files read
// alike. Only empty lines are skipped; lines holding only spaces are kept as names.
std::vector<std::string> ReadFavourites(const std::string& path) {
    std::vector<std::string> names;
    const auto text = ReadWholeFile(path, IniFileLimit);
    if (!text) return names;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line);
        start = end + 1;
    }
    return names;
}

bool WriteFavourites(const std::string& path, const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += name + "\r\n";
    // The lock lives until the function returns, so it is held for the whole write.
    const FileLock lock(path); // one running copy writes at a time
    return WriteFileAtomically(path, text);
}

// A shipped list is only read, not copied to the player's file. The default list is returned
// whether or not writing it succeeds.
std::vector<std::string> LoadOrCreateFavourites(const DataPaths& paths) {
    const std::string path = paths.FavouritesPath();
    if (FileExists(path)) return ReadFavourites(path);
    if (FileExists(paths.ShippedFavouritesPath()))
        return ReadFavourites(paths.ShippedFavouritesPath());
    auto names = DefaultFavourites();
    WriteFavourites(path, names);
    return names;
}

// Each comparison compares lower-cased copies, one byte at a time; stable_sort keeps names that
// differ only in case in their present order.
void SortLikeListBox(std::vector<std::string>& names) {
    const auto lower = [](const std::string& s) {
        std::string l = s;
        for (char& ch : l)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return l;
    };
    std::stable_sort(names.begin(), names.end(),
                     [&lower](const auto& a, const auto& b) { return lower(a) < lower(b); });
}

// A position past the end is clamped to the size, so the name is appended.
void DropFavourite(std::vector<std::string>& favourites, std::size_t position,
                   const std::string& name) {
    favourites.insert(favourites.begin() +
                          static_cast<std::ptrdiff_t>(std::min(position, favourites.size())),
                      name);
    // The stored byte codes of the first characters are compared.
    const auto first = [&favourites](std::size_t i) -> int {
        const std::string& s = favourites[i];
        // Empty names count as 0 and so move to the front; because byte codes are compared, 'Z'
        // (90) sorts before 'a' (97).
        return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
    };
    const std::size_t n = favourites.size();
    // For each i the scan runs from the end down to i + 1 and exchanges whenever a later first
    // byte is smaller. Names sharing a first byte can change order: C, B1, B2 ends as B2, B1, C.
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = n - 1; j > i; --j)
            if (first(j) < first(i)) std::swap(favourites[i], favourites[j]);
    // Only neighbours are compared, so a duplicate is removed only when the sort left it next to
    // its twin.
    for (std::size_t i = 0; i + 1 < favourites.size(); ++i)
        if (favourites[i] == favourites[i + 1])
            favourites.erase(favourites.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace tavuri
