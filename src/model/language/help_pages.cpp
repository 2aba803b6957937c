// Help page choice and the check that keeps a file name from a language file inside Help.
#include "language/help_pages.h"

#include <algorithm>

#include "core/data_paths.h"

namespace tavuri {

int HelpPageIndex(HelpCommand command) {
    const char* name = "Help";
    switch (command) {
    case HelpCommand::Contents:
        break;
    case HelpCommand::WhatsNew:
        name = "Whatsnew";
        break;
    case HelpCommand::Problems:
        name = "TabSheet1";
        break;
    case HelpCommand::ViewTileset:
        name = "SeeTiles";
        break;
    case HelpCommand::Licences:
        name = "Misc";
        break;
    }
    const auto it = std::find_if(HelpPages.begin(), HelpPages.end(), [name](const HelpPage& p) {
        return std::string_view(p.Name) == name;
    });
    return int(it - HelpPages.begin());
}

bool IsSafeHelpFileName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        // An empty part is a leading separator (an absolute path) or a doubled one.
        if (part.empty() || part == "." || part == "..") return false;
        // A drive ("C:") or a stream name has no place in a file under Help.
        if (part.find(':') != std::string_view::npos) return false;
        if (std::any_of(part.begin(), part.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            return false;
        start = end + 1;
    }
    return true;
}

std::string HelpFilePath(const DataPaths& paths, std::string_view name) {
    if (!IsSafeHelpFileName(name)) return {};
    std::string relative(name);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return paths.FindFile("Help", relative);
}

} // namespace tavuri
