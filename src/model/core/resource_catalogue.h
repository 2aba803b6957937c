// The catalogue of resource files found at start-up: tunes, backgrounds, tilesets, languages
// and layouts, with the stored choices settled against what is really on disk.
#pragma once

#include <string>
#include <vector>

#include "core/data_paths.h"
#include "core/startup_progress.h"

namespace tavuri {

inline constexpr const char* DefaultTuneName = "Endless";
inline constexpr const char* DefaultBackgroundName = "Seashore";
inline constexpr const char* DefaultTilesetName = "Ivory";
inline constexpr const char* DefaultLanguageName = "English";
inline constexpr const char* DefaultLayoutName = "Traditional";

// Menu positions of the fixed items before the pictures found (the stored numbering).
inline constexpr int BackgroundFromDiskItem = 0;
inline constexpr int BackgroundSolidItem = 1;
inline constexpr int FirstFoundBackgroundItem = 3;
inline constexpr int TilesetFromDiskItem = 0;
inline constexpr int TilesetViewItem = 1;
inline constexpr int FirstFoundTilesetItem = 3;

// Layout numbers stay below the categories of the other games.
inline constexpr int MaxLayoutNumber = 999;

struct FoundFile {
    std::string Name;      // as the menu shows it
    std::string FileName;  // exactly as found in the directory
    std::string Directory; // where it was found, with a trailing separator
    std::string Path() const { return Directory + FileName; }
    friend bool operator==(const FoundFile&, const FoundFile&) = default;
};

// The stored choices that the catalogue reads and settles (preferences hold them).
struct ResourceChoices {
    int MidiNumber = -1; // tune 1..tunes
    int Background = -1; // Background menu position
    int Tileset = -1;    // Tileset menu position
    // The names of the chosen pictures found in their directories (empty for the fixed items):
    // a file added later moves the positions, so a name still found wins over its position.
    std::string BackgroundName;
    std::string TilesetName;
    std::string Language; // empty: not chosen yet ("English" is checked)
    int ScoreCategory = -1;
    int LastLayoutNumber = 1;
    std::string LastLoadedTileset;
    std::string LastLoadedBackground;
};

struct ResourceCatalogue {
    DataPaths Paths;
    std::vector<FoundFile> Tunes;       // tune n is Tunes[n - 1]
    std::vector<FoundFile> Backgrounds; // menu position FirstFoundBackgroundItem + index
    std::vector<FoundFile> Tilesets;    // menu position FirstFoundTilesetItem + index
    std::vector<FoundFile> Languages;   // sorted captions
    int CheckedLanguage = -1;           // index into Languages, -1 when none matches
    std::vector<FoundFile> Layouts;     // layout n is Layouts[n - 1]: the .lay files, then .shp
    int LayLayoutCount = 0;             // layouts 1..LayLayoutCount are .lay files
    int CurrentLayout = 0;              // the number whose Layout menu item is checked
    std::string CurrentLayoutPath;
    int ArgumentLayout = 0;      // the .lay argument's layout number once copied in, else 0
    std::string ArgumentProblem; // why the command line's file was not taken, for the player

    int LayoutCount() const { return static_cast<int>(Layouts.size()); }
    // LayoutNames(n) for n in 1..LayoutCount(); empty outside.
    std::string LayoutName(int number) const;
    // Full paths; empty when the number or position names no file found.
    std::string LayoutPath(int number) const;
    std::string TunePath(int number) const;
    std::string BackgroundPath(int menuPosition) const;
    std::string TilesetPath(int menuPosition) const;
    // The menu captions of found pictures; empty for the fixed items.
    std::string BackgroundName(int menuPosition) const;
    std::string TilesetName(int menuPosition) const;
    std::string LanguagePath(const std::string& caption) const;
    // Layout number of a name, 0 when absent.
    int LayoutNumber(const std::string& name) const;
};

enum class CatalogueError { None, NoTune, NoLayout };

// Scans the five resource directories (the shipped ones and the player's), takes a layout named
// by firstArgument into the player's Layouts (by its file name only, and only once it has been read
// as a layout: a file that cannot be read is never copied and never replaces one there), and
// settles the choices. On an error the catalogue is incomplete and start-up cannot go on. The hall
// of fame is read afterwards by the caller.
CatalogueError LoadFiles(const DataPaths& paths, const std::string& firstArgument,
                         bool modPlayerLoaded, ResourceChoices& choices,
                         ResourceCatalogue& catalogue, StartupProgress& progress);

// A line for the player on stderr when start-up cannot go on.
std::string CatalogueErrorMessage(CatalogueError error, const DataPaths& paths);

// Moves the tilesets of an older installation into Tilesets/Backup when all four are there (in
// the player's tilesets directory: the shipped one is never changed). Returns how many files
// were moved.
int MoveOldTilesets(const DataPaths& paths);

// Case-insensitive text order (ASCII letters folded), ties by bytes so the order is total.
bool LessIgnoringCase(const std::string& a, const std::string& b);

} // namespace tavuri
