// The start-up scans of the resource directories and the settling of the stored choices.
#include "core/resource_catalogue.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/texts.h"
#include "layouts/layout_file.h"
#include "platform/directory_listing.h"
#include "platform/files.h"

namespace tavuri {

namespace fs = std::filesystem;

namespace {

bool EndsWithIgnoringCase(const std::string& name, const std::string& suffix) {
    return name.size() >= suffix.size() &&
           AsciiLower(name.substr(name.size() - suffix.size())) == suffix;
}

// The file name without its last four characters (the extension with its dot).
std::string WithoutExtension(const std::string& fileName) {
    return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

void SortByName(std::vector<FoundFile>& files) {
    std::stable_sort(files.begin(), files.end(), [](const FoundFile& a, const FoundFile& b) {
        return LessIgnoringCase(a.Name, b.Name);
    });
}

// Tunes: ".mid" files, and ".mod" files when the MOD player can play them. A tune is played
// from its name and one of these two extensions, so no other file could ever be heard.
bool IsTune(const std::string& file, bool modPlayerLoaded) {
    return EndsWithIgnoringCase(file, ".mid") ||
           (modPlayerLoaded && EndsWithIgnoringCase(file, ".mod"));
}

// Backgrounds and tilesets: files ending in ".jpg" or ".bmp" (a backup copy beside one is not
// a picture of its own).
bool IsPicture(const std::string& file) {
    return EndsWithIgnoringCase(file, ".jpg") || EndsWithIgnoringCase(file, ".bmp");
}

// Lists every directory of a scan in turn: a later directory's file takes the place of an
// earlier one with the same name, so the player's file wins over the shipped one. name gives
// a file's name, empty for a file the scan skips.
template <class NameOf>
std::vector<FoundFile> ScanDirs(const std::vector<std::string>& dirs, NameOf nameOf) {
    std::vector<FoundFile> found;
    for (const std::string& dir : dirs) {
        for (const auto& file : ListFiles(dir)) {
            std::string name = nameOf(file);
            if (name.empty()) continue;
            FoundFile entry{std::move(name), file, dir};
            auto same = std::find_if(found.begin(), found.end(),
                                     [&](const FoundFile& f) { return f.Name == entry.Name; });
            if (same != found.end())
                *same = std::move(entry);
            else
                found.push_back(std::move(entry));
        }
    }
    return found;
}

std::vector<FoundFile> ScanTunes(const std::vector<std::string>& dirs, bool modPlayerLoaded) {
    auto found = ScanDirs(dirs, [&](const std::string& file) {
        return IsTune(file, modPlayerLoaded) ? WithoutExtension(file) : std::string();
    });
    SortByName(found);
    return found;
}

std::vector<FoundFile> ScanPictures(const std::vector<std::string>& dirs) {
    auto found = ScanDirs(dirs, [](const std::string& file) {
        return IsPicture(file) ? WithoutExtension(file) : std::string();
    });
    SortByName(found);
    return found;
}

// Languages: files ending in ".txt", named up to their first dot. A language is its name +
// ".txt": that file wins over any other of the same name ("French.old.txt"), whichever
// directory or order they come in; between two such files the player's wins, as elsewhere.
std::vector<FoundFile> ScanLanguages(const std::vector<std::string>& dirs) {
    std::vector<FoundFile> found;
    const auto exact = [](const FoundFile& f) { return f.Name.size() + 4 == f.FileName.size(); };
    for (const std::string& dir : dirs)
        for (const auto& file : ListFiles(dir)) {
            if (!EndsWithIgnoringCase(file, ".txt")) continue;
            FoundFile entry{file.substr(0, file.find('.')), file, dir};
            auto same = std::find_if(found.begin(), found.end(),
                                     [&](const FoundFile& f) { return f.Name == entry.Name; });
            if (same == found.end())
                found.push_back(std::move(entry));
            else if (exact(entry) || !exact(*same))
                *same = std::move(entry);
        }
    SortByName(found);
    return found;
}

// Layouts with the given extension; .lay are named without it, .shp keep their whole name.
std::vector<FoundFile> ScanLayouts(const std::vector<std::string>& dirs,
                                   const std::string& extension) {
    return ScanDirs(dirs, [&](const std::string& file) {
        if (!EndsWithIgnoringCase(file, extension)) return std::string();
        return extension == ".shp" ? file : WithoutExtension(file);
    });
}

int PositionOf(const std::vector<FoundFile>& files, const std::string& name) {
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].Name == name) return static_cast<int>(i);
    return -1;
}

// The position of a stored name that is still found, else the stored position.
int PositionByName(int stored, const std::string& name, const std::vector<FoundFile>& found,
                   int firstFound) {
    if (name.empty()) return stored;
    const int i = PositionOf(found, name);
    return i >= 0 ? firstFound + i : stored;
}

std::string NameAt(const std::vector<FoundFile>& found, int menuPosition, int firstFound) {
    const int i = menuPosition - firstFound;
    if (i < 0 || i >= static_cast<int>(found.size())) return {};
    return found[static_cast<std::size_t>(i)].Name;
}

// A picture position: the default name when nothing is stored, then the last item when
// the position is negative, a fixed item that is no picture, or past the end.
int SettlePicturePosition(int stored, const std::vector<FoundFile>& found, int firstFound,
                          const char* defaultName, bool viewItemIsNoPicture, int whenNoneFound) {
    int position = stored;
    if (position == -1) {
        const int i = PositionOf(found, defaultName);
        if (i >= 0) position = firstFound + i;
    }
    const int last = firstFound + static_cast<int>(found.size()) - 1;
    if (position < 0 || position == firstFound - 1 || position > last ||
        (viewItemIsNoPicture && position == 1))
        position = last;
    // With nothing found the last item would be the separator.
    if (found.empty() && position >= firstFound - 1) position = whenNoneFound;
    return position;
}

// The file name part of a command-line argument; empty when it names no file.
std::string ArgumentFileName(const std::string& argument) {
    if (argument.empty()) return {};
    const std::string name = fs::path(argument).filename().string();
    if (name == "." || name == "..") return {};
    return name;
}

// Copies the argument's file into the layouts directory under its own file name, once it has
// been read as a layout. Returns why it was not taken (empty when it was, or when it already
// is the destination).
std::string CopyArgumentInto(const std::string& argument, const std::string& destination) {
    std::error_code ec;
    if (fs::exists(destination, ec) && fs::equivalent(argument, destination, ec)) return {};
    LayoutMap map;
    std::string title;
    const LayoutReadResult read = ReadLayoutFile(argument, map, title);
    if (!read.Ok()) return read.Message;
    const auto bytes = ReadWholeFile(argument, LayoutFileLimit);
    fs::create_directories(fs::path(destination).parent_path(), ec);
    if (!bytes || !WriteFileAtomically(destination, *bytes))
        return "The layout \"" + argument + "\" could not be copied into " + destination + ".";
    return {};
}

// Why a command-line argument names no file the game can open; empty when it does.
std::string ArgumentFileProblem(const std::string& argument) {
    std::error_code ec;
    if (fs::is_directory(argument, ec))
        return "\"" + argument + "\" is a directory, not a layout file.";
    if (!fs::exists(argument, ec)) return "The file \"" + argument + "\" does not exist.";
    if (!EndsWithIgnoringCase(argument, ".lay") && !EndsWithIgnoringCase(argument, ".shp") &&
        !EndsWithIgnoringCase(argument, ".tav"))
        return "\"" + argument + "\" is neither a layout (.lay, .shp) nor a saved game (.tav).";
    return {};
}

} // namespace

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const std::string la = AsciiLower(a), lb = AsciiLower(b);
    if (la != lb) return la < lb;
    return a < b;
}

std::string ResourceCatalogue::LayoutName(int number) const {
    if (number < 1 || number > LayoutCount()) return {};
    return Layouts[static_cast<std::size_t>(number - 1)].Name;
}

std::string ResourceCatalogue::LayoutPath(int number) const {
    if (number < 1 || number > LayoutCount()) return {};
    return Layouts[static_cast<std::size_t>(number - 1)].Path();
}

std::string ResourceCatalogue::TunePath(int number) const {
    if (number < 1 || number > static_cast<int>(Tunes.size())) return {};
    return Tunes[static_cast<std::size_t>(number - 1)].Path();
}

std::string ResourceCatalogue::BackgroundPath(int menuPosition) const {
    const int i = menuPosition - FirstFoundBackgroundItem;
    if (i < 0 || i >= static_cast<int>(Backgrounds.size())) return {};
    return Backgrounds[static_cast<std::size_t>(i)].Path();
}

std::string ResourceCatalogue::BackgroundName(int menuPosition) const {
    return NameAt(Backgrounds, menuPosition, FirstFoundBackgroundItem);
}

std::string ResourceCatalogue::TilesetName(int menuPosition) const {
    return NameAt(Tilesets, menuPosition, FirstFoundTilesetItem);
}

std::string ResourceCatalogue::TilesetPath(int menuPosition) const {
    const int i = menuPosition - FirstFoundTilesetItem;
    if (i < 0 || i >= static_cast<int>(Tilesets.size())) return {};
    return Tilesets[static_cast<std::size_t>(i)].Path();
}

std::string ResourceCatalogue::LanguagePath(const std::string& caption) const {
    for (const auto& language : Languages)
        if (language.Name == caption) return language.Path();
    const std::string dir = Paths.ShippedDir("Languages");
    return dir + FindFileIgnoringCase(dir, caption + ".txt");
}

int ResourceCatalogue::LayoutNumber(const std::string& name) const {
    const int i = PositionOf(Layouts, name);
    return i < 0 ? 0 : i + 1;
}

CatalogueError LoadFiles(const DataPaths& paths, const std::string& firstArgument,
                         bool modPlayerLoaded, ResourceChoices& choices,
                         ResourceCatalogue& catalogue, StartupProgress& progress) {
    catalogue = ResourceCatalogue{};
    catalogue.Paths = paths;

    // Tunes.
    progress.Splashing(texts::CheckingMidi);
    catalogue.Tunes = ScanTunes(paths.ScanDirs("Musics"), modPlayerLoaded);
    if (catalogue.Tunes.empty()) return CatalogueError::NoTune;
    if (choices.MidiNumber == -1) {
        const int i = PositionOf(catalogue.Tunes, DefaultTuneName);
        if (i >= 0) choices.MidiNumber = i + 1;
    }
    choices.MidiNumber =
        std::clamp(choices.MidiNumber, 1, static_cast<int>(catalogue.Tunes.size()));
    progress.Advance(3);

    // Backgrounds, then tilesets.
    progress.Splashing(texts::CheckingGraphics);
    catalogue.Backgrounds = ScanPictures(paths.ScanDirs("Backgrounds"));
    choices.Background =
        SettlePicturePosition(PositionByName(choices.Background, choices.BackgroundName,
                                             catalogue.Backgrounds, FirstFoundBackgroundItem),
                              catalogue.Backgrounds, FirstFoundBackgroundItem,
                              DefaultBackgroundName, false, BackgroundSolidItem);
    progress.Advance(3);
    catalogue.Tilesets = ScanPictures(paths.ScanDirs("Tilesets"));
    choices.Tileset = SettlePicturePosition(
        PositionByName(choices.Tileset, choices.TilesetName, catalogue.Tilesets,
                       FirstFoundTilesetItem),
        catalogue.Tilesets, FirstFoundTilesetItem, DefaultTilesetName, true, TilesetFromDiskItem);
    progress.Advance(3);

    // Languages.
    progress.Splashing(texts::CheckingLanguages);
    catalogue.Languages = ScanLanguages(paths.ScanDirs("Languages"));
    catalogue.CheckedLanguage = PositionOf(
        catalogue.Languages, choices.Language.empty() ? DefaultLanguageName : choices.Language);
    progress.Advance(2);

    // Layouts.
    progress.Splashing(texts::CheckingLayouts);
    const std::vector<std::string> layoutDirs = paths.ScanDirs("Layouts");
    const std::string argumentName = ArgumentFileName(firstArgument);
    if (!firstArgument.empty()) catalogue.ArgumentProblem = ArgumentFileProblem(firstArgument);
    const bool argumentUsable = !argumentName.empty() && catalogue.ArgumentProblem.empty();
    bool argumentIsLay = argumentUsable && EndsWithIgnoringCase(firstArgument, ".lay");
    bool argumentIsShp = argumentUsable && EndsWithIgnoringCase(firstArgument, ".shp");
    catalogue.CurrentLayoutPath = paths.LayoutsDir() + argumentName;
    if (argumentIsLay) {
        catalogue.ArgumentProblem = CopyArgumentInto(firstArgument, catalogue.CurrentLayoutPath);
        argumentIsLay = catalogue.ArgumentProblem.empty();
    } else if (argumentIsShp) {
        LayoutMap map;
        std::string title;
        catalogue.ArgumentProblem = ReadShpFile(firstArgument, map, title).Message;
        argumentIsShp = catalogue.ArgumentProblem.empty();
    }

    std::vector<FoundFile> lay = ScanLayouts(layoutDirs, ".lay");
    SortByName(lay);
    if (lay.size() > MaxLayoutNumber) lay.resize(MaxLayoutNumber);
    catalogue.LayLayoutCount = static_cast<int>(lay.size());
    progress.Advance(10);
    const int layCount = catalogue.LayLayoutCount;
    if (choices.ScoreCategory < 1 ||
        (choices.ScoreCategory > layCount && choices.ScoreCategory < 1000)) {
        const int i = PositionOf(lay, DefaultLayoutName);
        if (i >= 0) choices.ScoreCategory = i + 1;
        if (choices.ScoreCategory < 1) choices.ScoreCategory = 1;
    }
    catalogue.Layouts = lay;
    if (argumentIsLay) {
        for (int i = 0; i < layCount; ++i)
            if (lay[static_cast<std::size_t>(i)].FileName == argumentName)
                choices.ScoreCategory = catalogue.ArgumentLayout = i + 1;
    }
    for (const auto& shp : ScanLayouts(layoutDirs, ".shp")) {
        if (catalogue.LayoutCount() >= MaxLayoutNumber) break;
        catalogue.Layouts.push_back(shp);
        if (argumentIsShp && shp.FileName == argumentName) {
            int& target =
                choices.ScoreCategory >= 1000 ? choices.LastLayoutNumber : choices.ScoreCategory;
            target = catalogue.LayoutCount();
        }
    }
    if (catalogue.LayoutCount() == 0) return CatalogueError::NoLayout;
    // An SHP argument joins the directory now and the Layout menu at the next start.
    if (argumentIsShp)
        catalogue.ArgumentProblem = CopyArgumentInto(firstArgument, catalogue.CurrentLayoutPath);

    int& source = choices.ScoreCategory >= 1000 ? choices.LastLayoutNumber : choices.ScoreCategory;
    int number = std::min(source, catalogue.LayoutCount());
    std::error_code ec;
    if (number < 1 || !fs::is_regular_file(catalogue.LayoutPath(number), ec)) {
        if (number < 1) source = 1;
        number = 1;
    }
    catalogue.CurrentLayout = number;
    catalogue.CurrentLayoutPath = catalogue.LayoutPath(number);
    progress.Advance(5);

    // The hall of fame is read here by the caller; then the last pictures loaded from disk.
    progress.Splashing(texts::ReadingHighScores);
    if (!choices.LastLoadedTileset.empty() && !FileExists(choices.LastLoadedTileset))
        choices.LastLoadedTileset.clear();
    if (!choices.LastLoadedBackground.empty() && !FileExists(choices.LastLoadedBackground))
        choices.LastLoadedBackground.clear();
    progress.Advance(3);
    return CatalogueError::None;
}

std::string CatalogueErrorMessage(CatalogueError error, const DataPaths& paths) {
    auto where = [&](const std::string& sub) {
        std::string text;
        for (const auto& dir : paths.ScanDirs(sub))
            text += (text.empty() ? "" : " or ") + dir.substr(0, dir.size() - 1);
        return text;
    };
    switch (error) {
    case CatalogueError::NoTune:
        return "Tavuri cannot start: no tune (.mid file) was found in " + where("Musics");
    case CatalogueError::NoLayout:
        return "Tavuri cannot start: no layout (.lay or .shp file) was found in " +
               where("Layouts");
    case CatalogueError::None:
        break;
    }
    return {};
}

int MoveOldTilesets(const DataPaths& paths) {
    const std::string tilesets = paths.TilesetsDir();
    static constexpr std::array<const char*, 4> oldFiles = {"pai.bmp", "pai256.bmp", "darkpai.bmp",
                                                            "bluepai.bmp"};
    for (const char* file : oldFiles)
        if (!FileExists(tilesets + file)) return 0;
    std::error_code ec;
    const std::string backup = paths.TilesetBackupDir();
    fs::create_directories(backup, ec);
    if (!fs::is_directory(backup, ec)) return 0;
    int moved = 0;
    for (const char* file : oldFiles) {
        fs::rename(tilesets + file, backup + file, ec);
        if (!ec) ++moved;
    }
    return moved;
}

} // namespace tavuri
