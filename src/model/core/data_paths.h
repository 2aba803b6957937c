// Where the game's files are: the shipped data below ProgramDir, and the files it writes, which
// stay beside that data in a writable ProgramDir and go to the player's XDG directories otherwise.
#pragma once

#include <string>
#include <vector>

namespace tavuri {

// The part of the environment that places the player's files; the caller reads it.
struct PlayerEnvironment {
    std::string Home;
    std::string XdgConfigHome;
    std::string XdgDataHome;
};

// The program's data directory and whether it is an installed copy, found from the directory
// holding the executable: the data beside it (a build directory, a portable copy), else the
// installed share directory at installedRelative from it (so a moved prefix still works).
struct ProgramLocation {
    std::string ProgramDir; // with a trailing separator
    bool Installed = false;
};
ProgramLocation FindProgramDir(const std::string& executableDir,
                               const std::string& installedRelative);
// The same with the installed share directory that this build installs into.
ProgramLocation FindProgramDir(const std::string& executableDir);

class DataPaths {
public:
    // A writable ProgramDir holding everything (the tests' and the tool's usual case).
    explicit DataPaths(std::string programDir);
    DataPaths() : DataPaths("./") {}
    // perUser: the files written go under the XDG directories from env instead of ProgramDir.
    DataPaths(std::string programDir, bool perUser, const PlayerEnvironment& env);
    // An installed copy, or a ProgramDir that cannot be written, sends the writes to the player's
    // directories: nothing is ever written into an installed prefix, not even by root.
    static DataPaths For(const ProgramLocation& location, const PlayerEnvironment& env);

    const std::string& ProgramDir() const { return programDir_; }
    bool PerUser() const { return perUser_; }
    // Directories, each with a trailing separator.
    const std::string& ConfigDir() const { return configDir_; } // the preferences
    const std::string& DataDir() const { return dataDir_; }     // everything else written
    std::string SavegameDir() const { return dataDir_ + "Savegame/"; }
    std::string LayoutsDir() const { return dataDir_ + "Layouts/"; } // new and copied layouts
    std::string TilesetsDir() const { return dataDir_ + "Tilesets/"; }
    std::string TilesetBackupDir() const { return TilesetsDir() + "Backup/"; }
    // Files.
    std::string PreferencesPath() const;
    std::string HallOfFamePath() const;
    std::string FavouritesPath() const;
    std::string ShippedFavouritesPath() const;

    // The directories a scan of the resource directory sub ("Layouts", "Tilesets", ...) lists:
    // the shipped one first, then the player's, whose file wins on the same name.
    std::vector<std::string> ScanDirs(const std::string& sub) const;
    std::string ShippedDir(const std::string& sub) const { return programDir_ + sub + "/"; }
    std::string PlayerDir(const std::string& sub) const { return dataDir_ + sub + "/"; }
    // The file fileName of the resource directory sub: the player's copy when there is one,
    // else the shipped one.
    std::string FindFile(const std::string& sub, const std::string& fileName) const;

    // Where a file of the shipped data is written instead: below the player's data directory when
    // the shipped data is not to be written, else where it is. Other paths are left as they are.
    std::string WritablePath(const std::string& path) const;

    // Creates the directories the writers need (config, data, Layouts, Savegame); false when
    // one of them cannot be made.
    bool CreateWritableDirs() const;

private:
    std::string programDir_;
    bool perUser_ = false;
    std::string configDir_;
    std::string dataDir_;
};

} // namespace tavuri
