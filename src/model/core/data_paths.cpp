// The places of the shipped and the written files.
#include "core/data_paths.h"

#include <filesystem>
#include <unistd.h>

#include "core/preferences.h"
#include "layouts/favourites.h"
#include "persistence/hall_of_fame.h"

namespace tavuri {

namespace fs = std::filesystem;

namespace {

// An empty directory becomes "./", and a trailing slash is added when missing, so "/opt/x" becomes
// "/opt/x/".
std::string WithSeparator(std::string dir) {
    if (dir.empty()) dir = "./";
    if (dir.back() != '/') dir += '/';
    return dir;
}

// An XDG base directory: the variable when it holds an absolute path (relative ones are to be
// ignored), else the default below HOME.
std::string XdgBase(const std::string& variable, const std::string& home,
                    const std::string& defaultBelowHome) {
    // An empty or relative variable falls back to the default. An empty HOME gives "/" as the
    // base, so the config default becomes "/.config/".
    if (!variable.empty() && variable.front() == '/') return WithSeparator(variable);
    return WithSeparator(home.empty() ? std::string("/") : home) + defaultBelowHome;
}

// Any error counts as not a directory instead of throwing.
bool IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

} // namespace

// A Layouts directory beside the executable wins. Otherwise the installed path is normalized, so
// "/usr/bin" with "../share/tavuri" becomes "/usr/share/tavuri". When neither has Layouts, the
// directory beside the executable is used and marked as not installed.
ProgramLocation FindProgramDir(const std::string& executableDir,
                               const std::string& installedRelative) {
    const fs::path beside = executableDir.empty() ? fs::path(".") : fs::path(executableDir);
    // The layouts are what every start needs, so they mark a data directory.
    if (IsDirectory(beside / "Layouts") || installedRelative.empty())
        return {WithSeparator(beside.string()), false};
    const fs::path installed = (beside / installedRelative).lexically_normal();
    if (IsDirectory(installed / "Layouts")) return {WithSeparator(installed.string()), true};
    return {WithSeparator(beside.string()), false};
}

ProgramLocation FindProgramDir(const std::string& executableDir) {
#ifdef TAVURI_INSTALLED_DATA
    return FindProgramDir(executableDir, TAVURI_INSTALLED_DATA);
#else
    return FindProgramDir(executableDir, "../share/tavuri");
#endif
}

// Without per-user directories, config and data files live in the program directory.
DataPaths::DataPaths(std::string programDir)
    : programDir_(WithSeparator(std::move(programDir))), configDir_(programDir_),
      dataDir_(programDir_) {}

DataPaths::DataPaths(std::string programDir, bool perUser, const PlayerEnvironment& env)
    : DataPaths(std::move(programDir)) {
    if (!perUser) return;
    perUser_ = true;
    configDir_ = XdgBase(env.XdgConfigHome, env.Home, ".config/") + "tavuri/";
    dataDir_ = XdgBase(env.XdgDataHome, env.Home, ".local/share/") + "tavuri/";
}

// Per-user directories are used when the data is installed or when this process cannot write to
// the program directory.
DataPaths DataPaths::For(const ProgramLocation& location, const PlayerEnvironment& env) {
    const bool writable = ::access(WithSeparator(location.ProgramDir).c_str(), W_OK) == 0;
    return DataPaths(location.ProgramDir, location.Installed || !writable, env);
}

std::string DataPaths::PreferencesPath() const {
    return configDir_ + PreferencesFileName;
}

std::string DataPaths::HallOfFamePath() const {
    return dataDir_ + HallFileName;
}

std::string DataPaths::FavouritesPath() const {
    return dataDir_ + FavouritesFileName;
}

std::string DataPaths::ShippedFavouritesPath() const {
    return programDir_ + FavouritesFileName;
}

// The shipped directory comes first, then the player's own when per-user.
std::vector<std::string> DataPaths::ScanDirs(const std::string& sub) const {
    std::vector<std::string> dirs{ShippedDir(sub)};
    if (perUser_) dirs.push_back(PlayerDir(sub));
    return dirs;
}

// The player's copy wins when it exists. Otherwise the shipped path is returned, even if no file
// is there.
std::string DataPaths::FindFile(const std::string& sub, const std::string& fileName) const {
    const std::string player = PlayerDir(sub) + fileName;
    std::error_code ec;
    if (perUser_ && fs::exists(player, ec)) return player;
    return ShippedDir(sub) + fileName;
}

// A path under the program directory is moved to the data directory, keeping its relative part:
// programDir + "Layouts/a" becomes dataDir + "Layouts/a". Other paths pass through unchanged.
std::string DataPaths::WritablePath(const std::string& path) const {
    if (!perUser_ || !path.starts_with(programDir_)) return path;
    return dataDir_ + path.substr(programDir_.size());
}

// Every directory is tried even after a failure. The result is true only if each one is a
// directory afterwards, and directories that already existed count.
bool DataPaths::CreateWritableDirs() const {
    bool ok = true;
    for (const std::string& dir : {configDir_, dataDir_, LayoutsDir(), SavegameDir()}) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        ok = ok && IsDirectory(dir);
    }
    return ok;
}

} // namespace tavuri
