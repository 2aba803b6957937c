// Where the written files go (beside the program or under the player's XDG directories) and how
// the scans join the shipped files with the player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "core/data_paths.h"
#include "core/resource_catalogue.h"
#include "layouts/favourites.h"
#include "platform/files.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

// One placement row: What names the instance, PerUser chooses the player's directories over the
// program's, and Env holds home, config and data in that order.
struct PlacementCase {
    const char* What;
    bool PerUser;
    PlayerEnvironment Env;
    const char* ConfigDir;
    const char* DataDir;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, ConfigAndDataDirectories) {
    const PlacementCase& c = GetParam();
    const DataPaths paths("/opt/game/share/tavuri", c.PerUser, c.Env);
    EXPECT_EQ(paths.ProgramDir(), "/opt/game/share/tavuri/");
    EXPECT_EQ(paths.PerUser(), c.PerUser);
    EXPECT_EQ(paths.ConfigDir(), c.ConfigDir);
    EXPECT_EQ(paths.DataDir(), c.DataDir);
    EXPECT_EQ(paths.PreferencesPath(), std::string(c.ConfigDir) + "Tavuri.ini");
    EXPECT_EQ(paths.HallOfFamePath(), std::string(c.DataDir) + "Hallfame.ini");
    EXPECT_EQ(paths.FavouritesPath(), std::string(c.DataDir) + "Favelay.ini");
    EXPECT_EQ(paths.SavegameDir(), std::string(c.DataDir) + "Savegame/");
    EXPECT_EQ(paths.LayoutsDir(), std::string(c.DataDir) + "Layouts/");
    EXPECT_EQ(paths.TilesetBackupDir(), std::string(c.DataDir) + "Tilesets/Backup/");
    EXPECT_EQ(paths.ShippedFavouritesPath(), "/opt/game/share/tavuri/Favelay.ini");
}

// Portable ignores the environment. The xdg row appends "tavuri/" without doubling the slash after
// "/x/data/". When the variables are empty or relative, the home defaults ".config" and
// ".local/share" are used.
INSTANTIATE_TEST_SUITE_P(Environments, PlacementTest,
                         ::testing::Values(PlacementCase{"portable",
                                                         false,
                                                         {"/home/p", "/x/conf", "/x/data"},
                                                         "/opt/game/share/tavuri/",
                                                         "/opt/game/share/tavuri/"},
                                           PlacementCase{"xdg",
                                                         true,
                                                         {"/home/p", "/x/conf", "/x/data/"},
                                                         "/x/conf/tavuri/",
                                                         "/x/data/tavuri/"},
                                           PlacementCase{"defaults",
                                                         true,
                                                         {"/home/p", "", ""},
                                                         "/home/p/.config/tavuri/",
                                                         "/home/p/.local/share/tavuri/"},
                                           PlacementCase{"relative ignored",
                                                         true,
                                                         {"/home/p/", "conf", "data"},
                                                         "/home/p/.config/tavuri/",
                                                         "/home/p/.local/share/tavuri/"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so spaces become underscores.
                             std::string name = info.param.What;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// create_directories also makes any missing parents and does nothing if the directory already
// exists.
void MakeDirs(const fs::path& path) {
    fs::create_directories(path);
}

// A Layouts directory beside the executable means a portable copy. Otherwise, the relative share
// directory holding Layouts means an installed copy. With neither, the executable's directory is
// returned as not installed.
TEST(ProgramDirTest, DataBesideTheProgramOrInTheInstalledShareDirectory) {
    test::ScratchDir dir;
    const fs::path build = dir.Path() / "build";
    MakeDirs(build / "Layouts");
    const ProgramLocation portable = FindProgramDir(build.string(), "../share/tavuri");
    EXPECT_EQ(portable.ProgramDir, build.string() + "/");
    EXPECT_FALSE(portable.Installed);

    const fs::path prefix = dir.Path() / "prefix";
    MakeDirs(prefix / "bin");
    MakeDirs(prefix / "share" / "tavuri" / "Layouts");
    const ProgramLocation installed = FindProgramDir((prefix / "bin").string(), "../share/tavuri");
    EXPECT_EQ(installed.ProgramDir, (prefix / "share" / "tavuri").string() + "/");
    EXPECT_TRUE(installed.Installed);

    const fs::path bare = dir.Path() / "bare";
    MakeDirs(bare);
    const ProgramLocation neither = FindProgramDir(bare.string(), "../share/tavuri");
    EXPECT_EQ(neither.ProgramDir, bare.string() + "/") << "start-up then says what is missing";
    EXPECT_FALSE(neither.Installed);
}

// Only an installed copy or a data directory the player cannot write sends the files to the
// player's directories.
TEST(ProgramDirTest, InstalledOrReadOnlyDataSendsTheWritesToThePlayer) {
    test::ScratchDir dir;
    const PlayerEnvironment env{dir.File("home"), "", ""};
    EXPECT_FALSE(DataPaths::For({dir.Path().string(), false}, env).PerUser());
    EXPECT_TRUE(DataPaths::For({dir.Path().string(), true}, env).PerUser())
        << "an installed copy is never written, even when its owner runs it";
    // Root is not stopped by permission bits, so the read-only case cannot be checked.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only directory";
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const bool perUser = DataPaths::For({dir.Path().string(), false}, env).PerUser();
    // Write access is restored before the check so the scratch directory can still be removed if
    // the expectation fails.
    fs::permissions(dir.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(perUser);
}

// A shipped data directory and the player's, as an installed game sees them.
class PlayerFilesTest : public ::testing::Test {
protected:
    // Makes the parent directories first and stops the test if the write fails.
    void Put(const fs::path& path, const std::string& bytes = "x") {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(WriteFileAtomically(path.string(), bytes));
    }
    fs::path Shipped(const std::string& relative) { return dir.Path() / "share" / relative; }
    // This matches the DataDir of paths below: the environment's data directory plus "tavuri".
    fs::path Player(const std::string& relative) { return dir.Path() / "data/tavuri" / relative; }
    std::vector<std::string> Names(const std::vector<FoundFile>& files) {
        std::vector<std::string> names;
        for (const auto& f : files)
            names.push_back(f.Name);
        return names;
    }
    CatalogueError Load(const std::string& argument = "") {
        return LoadFiles(paths, argument, false, choices, catalogue, progress);
    }
    // Each kind of resource gets one shipped file. Traditional gets the content "shipped" so that
    // a player's override can be told apart by its bytes.
    void SetUp() override {
        for (const char* f : {"Musics/Endless.mid", "Layouts/Arena.lay", "Tilesets/Ivory.jpg",
                              "Backgrounds/Seashore.jpg", "Languages/English.txt"})
            Put(Shipped(f));
        Put(Shipped("Layouts/Traditional.lay"), "shipped");
    }
    test::ScratchDir dir;
    // An installed, per-user setup with both XDG directories inside the scratch directory and no
    // home.
    DataPaths paths{
        (dir.Path() / "share").string(), true,
        PlayerEnvironment{"", (dir.Path() / "conf").string(), (dir.Path() / "data").string()}};
    ResourceChoices choices;
    ResourceCatalogue catalogue;
    // A progress sink that ignores every start-up callback.
    struct : StartupProgress {
        void Splashing(const std::string&) override {}
        void Advance(int) override {}
    } progress;
};

TEST_F(PlayerFilesTest, ScansListBothAndThePlayersFileWinsOnTheSameName) {
    Put(Player("Layouts/Traditional.lay"), "edited");
    Put(Player("Layouts/Mine.lay"));
    Put(Player("Layouts/Star.shp"));
    Put(Player("Tilesets/Paper.bmp"));
    Put(Player("Backgrounds/Dunes.jpg"));
    Put(Player("Musics/Rain.mid"));
    Put(Player("Languages/Francais.txt"));
    ASSERT_EQ(Load(), CatalogueError::None);
    // The .lay layouts are sorted by name, and the .shp file follows with its extension kept.
    // Traditional is 3, and its path holds the player's "edited" bytes.
    EXPECT_EQ(Names(catalogue.Layouts),
              (std::vector<std::string>{"Arena", "Mine", "Traditional", "Star.shp"}));
    EXPECT_EQ(ReadWholeFile(catalogue.LayoutPath(3)), "edited");
    EXPECT_EQ(catalogue.LayoutPath(1), Shipped("Layouts/Arena.lay").string());
    EXPECT_EQ(catalogue.LayoutPath(4), Player("Layouts/Star.shp").string());
    EXPECT_EQ(Names(catalogue.Tilesets), (std::vector<std::string>{"Ivory", "Paper"}));
    // Tileset numbers start at FirstFoundTilesetItem, so + 1 is the second found, Paper, from the
    // player's directory.
    EXPECT_EQ(catalogue.TilesetPath(FirstFoundTilesetItem + 1),
              Player("Tilesets/Paper.bmp").string());
    EXPECT_EQ(Names(catalogue.Backgrounds), (std::vector<std::string>{"Dunes", "Seashore"}));
    EXPECT_EQ(Names(catalogue.Tunes), (std::vector<std::string>{"Endless", "Rain"}));
    EXPECT_EQ(catalogue.LanguagePath("Francais"), Player("Languages/Francais.txt").string());
    EXPECT_EQ(catalogue.LanguagePath("English"), Shipped("Languages/English.txt").string());
    EXPECT_EQ(paths.FindFile("Layouts", "Traditional.lay"),
              Player("Layouts/Traditional.lay").string());
    EXPECT_EQ(paths.FindFile("Layouts", "Arena.lay"), Shipped("Layouts/Arena.lay").string());
}

TEST_F(PlayerFilesTest, AShippedFileIsWrittenAsThePlayersCopy) {
    // A shipped path maps to the same relative place under the player's data directory.
    EXPECT_EQ(paths.WritablePath(Shipped("Layouts/Arena.lay").string()),
              Player("Layouts/Arena.lay").string());
    EXPECT_EQ(paths.WritablePath("/elsewhere/Arena.lay"), "/elsewhere/Arena.lay")
        << "a place the player chose stays";
    // The one-argument constructor is portable, so its writes go to the shipped file itself.
    const DataPaths portable((dir.Path() / "share").string());
    EXPECT_EQ(portable.WritablePath(Shipped("Layouts/Arena.lay").string()),
              Shipped("Layouts/Arena.lay").string());
}

TEST_F(PlayerFilesTest, ALayoutFromTheCommandLineIsCopiedToThePlayer) {
    const std::string source =
        dir.Write("New.lay", ReadWholeFile(test::ShippedLayout("Arena")).value());
    // A layout named on the command line is copied into the player's Layouts directory, not into
    // the shipped one, and becomes the current layout.
    ASSERT_EQ(Load(source), CatalogueError::None);
    EXPECT_TRUE(catalogue.ArgumentProblem.empty()) << catalogue.ArgumentProblem;
    EXPECT_EQ(catalogue.CurrentLayoutPath, Player("Layouts/New.lay").string());
    EXPECT_TRUE(FileExists(Player("Layouts/New.lay").string()));
    EXPECT_FALSE(FileExists(Shipped("Layouts/New.lay").string()));
}

TEST_F(PlayerFilesTest, OldTilesetsAndFavouritesStayOutOfTheShippedData) {
    for (const char* f : {"pai.bmp", "pai256.bmp", "darkpai.bmp", "bluepai.bmp"}) {
        Put(Shipped(std::string("Tilesets/") + f));
        Put(Player(std::string("Tilesets/") + f));
    }
    // Only the player's four old tilesets move into Backup, which gives the count of 4.
    EXPECT_EQ(MoveOldTilesets(paths), 4);
    EXPECT_TRUE(FileExists(Player("Tilesets/Backup/pai.bmp").string()));
    EXPECT_TRUE(FileExists(Shipped("Tilesets/pai.bmp").string())) << "shipped files stay";

    // No file at all: the default list, written to the player's file.
    EXPECT_EQ(LoadOrCreateFavourites(paths), DefaultFavourites());
    EXPECT_EQ(ReadFavourites(paths.FavouritesPath()), DefaultFavourites());
    EXPECT_FALSE(FileExists(paths.ShippedFavouritesPath()));
    // The shipped list is read while the player has none; the player's wins once there.
    fs::remove(paths.FavouritesPath());
    ASSERT_TRUE(WriteFavourites(paths.ShippedFavouritesPath(), {"Arena"}));
    EXPECT_EQ(LoadOrCreateFavourites(paths), std::vector<std::string>{"Arena"});
    ASSERT_TRUE(WriteFavourites(paths.FavouritesPath(), {"Traditional"}));
    EXPECT_EQ(LoadOrCreateFavourites(paths), std::vector<std::string>{"Traditional"});
}

TEST_F(PlayerFilesTest, TheWritersDirectoriesAreMadeAtStart) {
    // At start, the config, data, Layouts and Savegame directories are all made, and the config
    // directory lands at conf/tavuri/.
    ASSERT_TRUE(paths.CreateWritableDirs());
    for (const std::string& d :
         {paths.ConfigDir(), paths.DataDir(), paths.LayoutsDir(), paths.SavegameDir()})
        EXPECT_TRUE(fs::is_directory(d)) << d;
    EXPECT_EQ(paths.ConfigDir(), (dir.Path() / "conf/tavuri/").string());
}

} // namespace
} // namespace tavuri
