// The help window's pages and where their files are: the language file names each page's
// file, and that name is kept inside the Help directory.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavuri {

class DataPaths;

struct HelpPage {
    const char* Name;    // the page's object name
    const char* Caption; // its tab's English caption
    const char* FileKey; // the message key giving its file name; null for "View Tileset"
};

// The pages in the order of their tabs.
inline constexpr std::array<HelpPage, 8> HelpPages = {{
    {"Help", "Help", "tavuri.rtf"},
    {"Misc", "Misc.", "misc.rtf"},
    {"Whatsnew", "What's New", "whatsnew.rtf"},
    {"TabSheet3", "What's Old", "whatsold.rtf"},
    {"TabSheet2", "Game Rules", "rules.rtf"},
    {"SeeTiles", "View Tileset", nullptr},
    {"MenuItems", "Menu Items", "menu.rtf"},
    {"TabSheet1", "Troubleshooting FAQ", "trouble.rtf"},
}};

// The page a help command opens: "View Tileset" the tileset page, "What's New" and
// "Problems ?" theirs, the about box's link to the credits "Misc.", every other command the
// first page.
enum class HelpCommand { Contents, WhatsNew, Problems, ViewTileset, Licences };
int HelpPageIndex(HelpCommand command);

// Whether a file name from a language file may be opened in the Help directory: a relative
// path of plain names, with '/' or '\' between them, none of them "." or "..".
bool IsSafeHelpFileName(std::string_view name);

// The path of the help file name (the player's copy first, then the shipped one); empty when
// the name is not safe.
std::string HelpFilePath(const DataPaths& paths, std::string_view name);

} // namespace tavuri
