// Directory listing on std::filesystem.
#include "platform/directory_listing.h"

#include <algorithm>
#include <filesystem>

namespace tavuri {

namespace fs = std::filesystem;

// Listing stops at the first error, and the names found so far are still returned.
std::vector<std::string> ListFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // An entry whose type cannot be read is skipped rather than ending the listing.
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string FindFileIgnoringCase(const std::string& dir, const std::string& name) {
    std::error_code ec;
    // The exact name is tried first, so the directory is listed only when it is missing.
    if (fs::is_regular_file(fs::path(dir) / name, ec)) return name;
    const std::string wanted = AsciiLower(name);
    for (const auto& found : ListFiles(dir))
        if (AsciiLower(found) == wanted) return found;
    // With no match, name comes back unchanged, naming a file that does not exist.
    return name;
}

} // namespace tavuri
