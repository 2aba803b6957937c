// Reading and writing the favourites file.
#include "layouts/favourites.h"

#include "platform/files.h"

namespace tavuri {

std::vector<std::string> DefaultFavourites() {
    return {"Arena", "N for Nomera", "Traditional"};
}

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
    return WriteFileAtomically(path, text);
}

std::vector<std::string> LoadOrCreateFavourites(const std::string& programDir) {
    std::string dir = programDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    const std::string path = dir + FavouritesFileName;
    if (FileExists(path)) return ReadFavourites(path);
    auto names = DefaultFavourites();
    WriteFavourites(path, names);
    return names;
}

} // namespace tavuri
