// The start-up scans: naming, sorting, numbering, range fallbacks and the layout argument.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/resource_catalogue.h"
#include "layouts/favourites.h"
#include "platform/files.h"
#include "support/test_paths.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

// RecordingProgress keeps each splash text in order and the sum of all Advance amounts.
// ProgressAndLastLoadedPictures checks both.
class RecordingProgress final : public StartupProgress {
public:
    void Splashing(const std::string& text) override { Texts.push_back(text); }
    void Advance(int amount) override { Total += amount; }
    std::vector<std::string> Texts;
    int Total = 0;
};

// A program directory with one tune and the three default layouts unless a test says else.
class CatalogueTest : public ::testing::Test {
protected:
    // Put creates any missing parent directories before writing. The content defaults to "x"
    // because most scans only look at names; only a layout argument must parse.
    void Put(const std::string& relative, const std::string& bytes = "x") {
        const fs::path p = dir.Path() / relative;
        fs::create_directories(p.parent_path());
        dir.Write(relative, bytes);
    }
    // Names extracts the display names: the file name without its extension, although an .shp
    // layout keeps ".shp".
    std::vector<std::string> Names(const std::vector<FoundFile>& files) {
        std::vector<std::string> names;
        for (const auto& f : files)
            names.push_back(f.Name);
        return names;
    }
    // choices and catalogue are fixture members, so a later Load starts from whatever an earlier
    // Load wrote into them.
    CatalogueError Load(const std::string& argument = "", bool mod = false) {
        return LoadFiles(DataPaths(dir.Path().string()), argument, mod, choices, catalogue,
                         progress);
    }
    test::ScratchDir dir;
    ResourceChoices choices;
    ResourceCatalogue catalogue;
    RecordingProgress progress;
};

TEST_F(CatalogueTest, LayoutsAreSortedIgnoringCaseAndShpFollow) {
    Put("Musics/Endless.mid");
    for (const char* f : {"Layouts/Traditional.lay", "Layouts/arena2.lay", "Layouts/Arena.lay",
                          "Layouts/Pyramid.shp", "Layouts/README", "Layouts/notes.txt"})
        Put(f);
    // A directory whose name ends in ".lay" is not taken as a layout.
    fs::create_directories(dir.Path() / "Layouts" / "Sub.lay");
    ASSERT_EQ(Load(), CatalogueError::None);
    // The .lay files are sorted ignoring case (Arena, arena2, Traditional) and numbered from 1.
    // The .shp files follow them. README and notes.txt are not layouts.
    EXPECT_EQ(Names(catalogue.Layouts),
              (std::vector<std::string>{"Arena", "arena2", "Traditional", "Pyramid.shp"}));
    // LayLayoutCount counts only the .lay files, so the .shp layout at 4 lies beyond it.
    EXPECT_EQ(catalogue.LayLayoutCount, 3);
    EXPECT_EQ(choices.ScoreCategory, 3) << "a first run makes Traditional current";
    EXPECT_EQ(catalogue.CurrentLayout, 3);
    EXPECT_EQ(catalogue.CurrentLayoutPath,
              catalogue.Paths.ProgramDir() + "Layouts/Traditional.lay");
    EXPECT_EQ(catalogue.LayoutPath(4), catalogue.Paths.ProgramDir() + "Layouts/Pyramid.shp");
    // LayoutNumber compares names exactly as listed, including their case.
    EXPECT_EQ(catalogue.LayoutNumber("arena2"), 2);
    // Number 5 is past the four layouts and gives an empty name.
    EXPECT_EQ(catalogue.LayoutName(5), "");
}

TEST_F(CatalogueTest, StoredLayoutNumbersSettle) {
    struct Case {
        int scoreCategory, lastLayout;
        int wantScore, wantLast, wantCurrent;
    };
    // Layouts: Arena 1, Traditional 2, Zen 3 (.lay), Pyramid.shp 4.
    const Case cases[] = {
        {-1, 1, 2, 1, 2}, // nothing stored: Traditional
        {3, 1, 3, 1, 3},  // a stored .lay number is kept
        {4, 1, 2, 1, 2},  // beyond the .lay files (even an SHP number): Traditional
        {0, 1, 2, 1, 2},         {1021, 3, 1021, 3, 3}, // another game: the last Solitaire layout
        {1021, 50, 1021, 50, 4},                        // too large: the last layout
        {1021, -3, 1021, 1, 1}, // below 1: the first layout, and the variable follows
        {1021, 0, 1021, 1, 1},
    };
    Put("Musics/Endless.mid");
    for (const char* f :
         {"Layouts/Arena.lay", "Layouts/Traditional.lay", "Layouts/Zen.lay", "Layouts/Pyramid.shp"})
        Put(f);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scoreCategory) + "/" + std::to_string(c.lastLayout));
        // Load writes back into choices, so each case starts from fresh values.
        choices = {};
        choices.ScoreCategory = c.scoreCategory;
        choices.LastLayoutNumber = c.lastLayout;
        ASSERT_EQ(Load(), CatalogueError::None);
        EXPECT_EQ(choices.ScoreCategory, c.wantScore);
        EXPECT_EQ(choices.LastLayoutNumber, c.wantLast);
        EXPECT_EQ(catalogue.CurrentLayout, c.wantCurrent);
        EXPECT_EQ(catalogue.CurrentLayoutPath, catalogue.LayoutPath(c.wantCurrent));
    }
}

TEST_F(CatalogueTest, WithoutTraditionalTheFirstLayoutServes) {
    Put("Musics/Endless.mid");
    Put("Layouts/Zen.lay");
    Put("Layouts/Arena.lay");
    ASSERT_EQ(Load(), CatalogueError::None);
    // Without Traditional, the first layout in sorted order is used: Arena, number 1.
    EXPECT_EQ(choices.ScoreCategory, 1);
    EXPECT_EQ(catalogue.CurrentLayoutPath, catalogue.Paths.ProgramDir() + "Layouts/Arena.lay");
}

TEST_F(CatalogueTest, OnlyShpLayoutsStillGiveAFileToLoad) {
    Put("Musics/Endless.mid");
    Put("Layouts/Pyramid.shp");
    ASSERT_EQ(Load(), CatalogueError::None);
    // With no .lay file at all, layout 1 is the .shp file, and it becomes the file to load.
    EXPECT_EQ(catalogue.CurrentLayout, 1);
    EXPECT_EQ(catalogue.CurrentLayoutPath, catalogue.Paths.ProgramDir() + "Layouts/Pyramid.shp");
}

TEST_F(CatalogueTest, LayoutArgumentIsCopiedInByFileNameOnly) {
    Put("Musics/Endless.mid");
    Put("Layouts/Arena.lay");
    Put("Layouts/Traditional.lay");
    test::ScratchDir elsewhere;
    fs::create_directories(elsewhere.Path() / "deep");
    // Only a file that reads as a layout is copied in.
    const std::string layout = *ReadWholeFile(test::ShippedLayout("Arena"));
    const std::string source = elsewhere.Write("deep/New.lay", layout);
    // A path that climbs out still lands in Layouts under its last component.
    const std::string argument = (elsewhere.Path() / "deep" / ".." / "deep" / "New.lay").string();
    ASSERT_EQ(Load(argument), CatalogueError::None);
    EXPECT_EQ(ReadWholeFile(catalogue.Paths.ProgramDir() + "Layouts/New.lay"), layout);
    // New sorts between Arena and Traditional, so it is layout 2, and it becomes current through
    // ScoreCategory.
    EXPECT_EQ(catalogue.LayoutNumber("New"), 2);
    EXPECT_EQ(choices.ScoreCategory, 2);
    EXPECT_EQ(catalogue.CurrentLayoutPath, catalogue.Paths.ProgramDir() + "Layouts/New.lay");
    EXPECT_TRUE(FileExists(source)) << "the original stays";
}

TEST_F(CatalogueTest, ArgumentsThatNameNoUsableFileChangeNothing) {
    Put("Musics/Endless.mid");
    Put("Layouts/Traditional.lay", "ours");
    // None of these arguments names a regular layout file outside the Layouts directory, so Load
    // still succeeds with no copy and no new layout.
    for (const std::string argument :
         {"..", "/nonexistent/dir/Traditional.lay", "Layouts/..", "/", ""}) {
        SCOPED_TRACE(argument);
        choices = {};
        ASSERT_EQ(Load(argument), CatalogueError::None);
        EXPECT_EQ(ReadWholeFile(catalogue.Paths.ProgramDir() + "Layouts/Traditional.lay"), "ours");
        // The count stays at the one layout that was already there.
        EXPECT_EQ(catalogue.LayoutCount(), 1);
        EXPECT_EQ(catalogue.CurrentLayoutPath,
                  catalogue.Paths.ProgramDir() + "Layouts/Traditional.lay");
    }
    // The layout already in the directory, given by its own path, is left as it is.
    ASSERT_EQ(Load((dir.Path() / "Layouts" / "Traditional.lay").string()), CatalogueError::None);
    EXPECT_EQ(ReadWholeFile(catalogue.Paths.ProgramDir() + "Layouts/Traditional.lay"), "ours");
}

// Position 0 is the from-disk item, 1 is the solid item or the view tileset, and 2 is a separator.
// Pictures start at 3, so five pictures fill 3..7.
TEST_F(CatalogueTest, PicturePositionsFallBack) {
    struct Case {
        const char* what;
        int stored;
        bool withDefault;
        int want;
    };
    // Five pictures: positions 3..7; with the default name "Seashore"/"Ivory" at position 5.
    const Case backgrounds[] = {
        {"separator", 2, true, 7}, {"past the end", 99, true, 7},       {"negative", -5, true, 7},
        {"unset", -1, true, 5},    {"unset, no default", -1, false, 7}, {"from disk", 0, true, 0},
        {"solid", 1, true, 1},     {"a picture", 4, true, 4},
    };
    const Case tilesets[] = {
        {"view tileset", 1, true, 7}, {"separator", 2, true, 7}, {"unset", -1, true, 5},
        {"from disk", 0, true, 0},    {"a tileset", 6, true, 6},
    };
    for (bool withDefault : {true, false}) {
        test::ScratchDir d;
        const auto put = [&](const std::string& rel) {
            fs::create_directories((d.Path() / rel).parent_path());
            d.Write(rel, "x");
        };
        put("Musics/Endless.mid");
        put("Layouts/Traditional.lay");
        // Sorted ignoring case, the pictures are a 3, b.BMP 4, Seashore or c 5, x 6 and y 7. The
        // .BMP extension counts too.
        for (const char* f : {"a.jpg", "b.BMP", "x.jpg", "y.bmp"}) {
            put(std::string("Backgrounds/") + f);
            put(std::string("Tilesets/") + f);
        }
        put(withDefault ? "Backgrounds/Seashore.jpg" : "Backgrounds/c.jpg");
        put(withDefault ? "Tilesets/Ivory.jpg" : "Tilesets/c.jpg");
        // notes.txt is not a picture, which keeps the count at five.
        put("Backgrounds/notes.txt");
        for (const auto& c : backgrounds) {
            // An unset case belongs to only one pass, since its answer depends on whether the
            // default picture exists. Every other case runs in both passes with the same answer.
            if (c.withDefault != withDefault && c.stored == -1) continue;
            SCOPED_TRACE(std::string("background ") + c.what);
            ResourceChoices ch;
            ch.Background = c.stored;
            ASSERT_EQ(LoadFiles(DataPaths(d.Path().string()), "", false, ch, catalogue, progress),
                      CatalogueError::None);
            EXPECT_EQ(ch.Background, c.want);
            EXPECT_EQ(catalogue.Backgrounds.size(), 5u);
        }
        for (const auto& c : tilesets) {
            // Only the unset tileset case depends on the default, so it is skipped when no Ivory
            // exists.
            if (!withDefault && c.stored == -1) continue;
            SCOPED_TRACE(std::string("tileset ") + c.what);
            ResourceChoices ch;
            ch.Tileset = c.stored;
            ASSERT_EQ(LoadFiles(DataPaths(d.Path().string()), "", false, ch, catalogue, progress),
                      CatalogueError::None);
            EXPECT_EQ(ch.Tileset, c.want);
        }
        if (withDefault) {
            EXPECT_EQ(catalogue.TilesetPath(5),
                      catalogue.Paths.ProgramDir() + "Tilesets/Ivory.jpg");
            EXPECT_EQ(catalogue.BackgroundPath(4),
                      catalogue.Paths.ProgramDir() + "Backgrounds/b.BMP");
            // The solid item has no file, so its path is empty.
            EXPECT_EQ(catalogue.BackgroundPath(1), "");
        }
    }
}

TEST_F(CatalogueTest, AStoredPictureNameWinsOverItsPositionWhileItIsFound) {
    Put("Musics/Endless.mid");
    Put("Layouts/Traditional.lay");
    // "Ivory" was at position 4 when the file was written; "Amber" came in since and moved it.
    for (const char* f : {"Amber.jpg", "Coral.jpg", "Ivory.jpg"}) {
        Put(std::string("Tilesets/") + f);
        Put(std::string("Backgrounds/") + f);
    }
    struct Case {
        const char* what;
        int stored;
        const char* name;
        int want;
    };
    // Sorted, the pictures are Amber 3, Coral 4 and Ivory 5. The stored name is searched first and
    // its position replaces the stored number. The stored number is used only when the name is
    // empty or not found.
    const Case cases[] = {
        {"moved by a new file", 4, "Ivory", 5},
        {"name gone: the position serves", 4, "Gone", 4},
        {"no name stored (an older file)", 4, "", 4},
        {"fixed item keeps its position", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceChoices ch;
        ch.Tileset = ch.Background = c.stored;
        ch.TilesetName = ch.BackgroundName = c.name;
        ASSERT_EQ(LoadFiles(DataPaths(dir.Path().string()), "", false, ch, catalogue, progress),
                  CatalogueError::None);
        EXPECT_EQ(ch.Tileset, c.want);
        EXPECT_EQ(ch.Background, c.want);
    }
    EXPECT_EQ(catalogue.TilesetName(5), "Ivory");
    EXPECT_EQ(catalogue.BackgroundName(3), "Amber");
    // Position 0 and position 6, past the three pictures, have no name.
    EXPECT_EQ(catalogue.TilesetName(0), "");
    EXPECT_EQ(catalogue.BackgroundName(6), "");
}

TEST_F(CatalogueTest, NoPicturesFallBackToItemsThatAreNoSeparator) {
    Put("Musics/Endless.mid");
    Put("Layouts/Traditional.lay");
    ASSERT_EQ(Load(), CatalogueError::None);
    // With no pictures, the choices land on the solid background and the from-disk tileset, the
    // first items that are not separators.
    EXPECT_EQ(choices.Background, BackgroundSolidItem);
    EXPECT_EQ(choices.Tileset, TilesetFromDiskItem);
}

TEST_F(CatalogueTest, TunesFollowTheModPlayerAndTheStoredNumber) {
    // A tune plays from its name and ".mid" or ".mod": "c.med" could never be heard.
    for (const char* f : {"Musics/b.mod", "Musics/Endless.mid", "Musics/a.MID", "Musics/c.med",
                          "Musics/noext", "Musics/readme.txt"})
        Put(f);
    // A directory named like a tune is skipped.
    fs::create_directories(dir.Path() / "Musics" / "dir.mid");
    Put("Layouts/Traditional.lay");
    ASSERT_EQ(Load("", false), CatalogueError::None);
    // Without the mod player only .mid files are listed, ignoring the case of the extension. They
    // are sorted as a then Endless; c.med, noext and readme.txt never appear.
    EXPECT_EQ(Names(catalogue.Tunes), (std::vector<std::string>{"a", "Endless"}));
    // Endless is number 2 in this list.
    EXPECT_EQ(choices.MidiNumber, 2) << "Endless when nothing is stored";
    ASSERT_EQ(Load("", true), CatalogueError::None);
    EXPECT_EQ(Names(catalogue.Tunes), (std::vector<std::string>{"a", "b", "Endless"}));
    EXPECT_EQ(catalogue.TunePath(2), catalogue.Paths.ProgramDir() + "Musics/b.mod");
    // With the list a, b, Endless, a number above 3 is clamped to 3, anything below 1 becomes 1,
    // and a valid 3 stays.
    const std::pair<int, int> stored[] = {{99, 3}, {0, 1}, {-7, 1}, {3, 3}};
    for (auto [in, want] : stored) {
        choices.MidiNumber = in;
        ASSERT_EQ(Load("", true), CatalogueError::None);
        EXPECT_EQ(choices.MidiNumber, want) << in;
    }
}

TEST_F(CatalogueTest, LanguagesAreNamedUpToTheFirstDot) {
    Put("Musics/Endless.mid");
    Put("Layouts/Traditional.lay");
    Put("Languages/Francais.txt");
    Put("Languages/English.txt");
    ASSERT_EQ(Load(), CatalogueError::None);
    EXPECT_EQ(Names(catalogue.Languages), (std::vector<std::string>{"English", "Francais"}));
    // CheckedLanguage is a 0-based index into the sorted list, and -1 when the stored name is not
    // there. Having a list does not fill in choices.Language.
    EXPECT_EQ(catalogue.CheckedLanguage, 0) << "English when nothing is stored";
    EXPECT_TRUE(choices.Language.empty()) << "the first-run chooser still asks";
    choices.Language = "Francais";
    ASSERT_EQ(Load(), CatalogueError::None);
    EXPECT_EQ(catalogue.CheckedLanguage, 1);
    EXPECT_EQ(catalogue.LanguagePath("Francais"),
              catalogue.Paths.ProgramDir() + "Languages/Francais.txt");
    choices.Language = "Klingon";
    ASSERT_EQ(Load(), CatalogueError::None);
    EXPECT_EQ(catalogue.CheckedLanguage, -1);
}

// A backup or any other file beside a resource is not one: only the end of a name says its
// kind, and a language is read back from its name + ".txt".
TEST_F(CatalogueTest, OnlyNamesEndingInTheirKindsExtensionAreScanned) {
    Put("Layouts/Traditional.lay");
    struct Case {
        const char* directory;
        std::vector<const char*> files;
        // A pointer to a member lets one loop check whichever of the catalogue's four lists the
        // case names.
        std::vector<FoundFile> ResourceCatalogue::*found;
        std::vector<std::string> names;
        const char* firstFile; // the file found for the first name
    };
    // Endings such as "~", ".bak", ".old", ".part" or ".jpgx" exclude a file, and the extension's
    // case does not matter. A language name runs only up to the first dot, so "Old.French.txt" is
    // listed as "Old". firstFile proves that "French" maps to French.txt and not to
    // French.old.txt.
    const Case cases[] = {
        {"Languages",
         {"French.txt", "French.txt~", "French.old.txt", "notes.txt.bak", "README", "German.TXT",
          "Old.French.txt"},
         &ResourceCatalogue::Languages,
         {"French", "German", "Old"},
         "French.txt"},
        {"Backgrounds",
         {"Seashore.jpg", "Seashore.jpg.bak", "Dunes.bmp~", "Dunes.bmp", "photo.jpgx"},
         &ResourceCatalogue::Backgrounds,
         {"Dunes", "Seashore"},
         "Dunes.bmp"},
        {"Tilesets",
         {"Ivory.bmp", "Ivory.bmp.old", "Jade.JPG", "Jade.jpg~"},
         &ResourceCatalogue::Tilesets,
         {"Ivory", "Jade"},
         "Ivory.bmp"},
        {"Musics",
         {"Endless.mid", "Endless.mid~", "Koi.mod", "Koi.mod.part", "Tea.mid.txt"},
         &ResourceCatalogue::Tunes,
         {"Endless", "Koi"},
         "Endless.mid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        for (const char* file : c.files)
            Put(std::string(c.directory) + "/" + file);
        // Each case needs a tune, or Load would stop with NoTune. Files from earlier cases stay in
        // the directory but belong to the other lists.
        if (std::string(c.directory) != "Musics") Put("Musics/Endless.mid");
        // The mod player is on so that Koi.mod is listed.
        ASSERT_EQ(Load("", true), CatalogueError::None);
        const std::vector<FoundFile>& found = catalogue.*c.found;
        EXPECT_EQ(Names(found), c.names);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found[0].FileName, c.firstFile);
    }
    EXPECT_EQ(catalogue.LanguagePath("French"),
              catalogue.Paths.ProgramDir() + "Languages/French.txt");
}

// ".tav" inside a layout's name does not make it a saved game: it is taken as the layout it is.
TEST_F(CatalogueTest, ALayoutArgumentWithTavInItsNameIsALayout) {
    Put("Musics/Endless.mid");
    Put("Layouts/Traditional.lay", *ReadWholeFile(test::ShippedLayout("Traditional")));
    test::ScratchDir elsewhere;
    const std::string argument =
        elsewhere.Write("bad.tavern.lay", *ReadWholeFile(test::ShippedLayout("Arena")));
    ASSERT_EQ(Load(argument), CatalogueError::None);
    // An empty ArgumentProblem means the argument was accepted as a layout.
    EXPECT_EQ(catalogue.ArgumentProblem, "");
    // "bad.tavern" sorts before Traditional, so it is layout 1 and becomes current.
    EXPECT_EQ(catalogue.LayoutNumber("bad.tavern"), 1);
    EXPECT_EQ(catalogue.CurrentLayoutPath, catalogue.Paths.ProgramDir() + "Layouts/bad.tavern.lay");
    // And a name that only holds ".lay" or ".shp" is neither.
    const std::string notes = elsewhere.Write("layout.lay.txt", "notes");
    ASSERT_EQ(Load(notes), CatalogueError::None);
    // A name that only contains ".lay" is rejected with a problem text and is not copied in.
    EXPECT_NE(catalogue.ArgumentProblem, "");
    EXPECT_FALSE(FileExists(catalogue.Paths.ProgramDir() + "Layouts/layout.lay.txt"));
}

TEST_F(CatalogueTest, MissingTuneOrLayoutStopsStartUp) {
    Put("Layouts/Traditional.lay");
    // The tune is checked first, so a missing tune is reported even while the layout is present.
    EXPECT_EQ(Load(), CatalogueError::NoTune);
    Put("Musics/Endless.mid");
    fs::remove(dir.Path() / "Layouts" / "Traditional.lay");
    EXPECT_EQ(Load(), CatalogueError::NoLayout);
    // Each error message names the directory whose files are missing.
    EXPECT_NE(CatalogueErrorMessage(CatalogueError::NoLayout, DataPaths(dir.Path().string()))
                  .find("Layouts"),
              std::string::npos);
    EXPECT_NE(CatalogueErrorMessage(CatalogueError::NoTune, DataPaths(dir.Path().string()))
                  .find("Musics"),
              std::string::npos);
}

TEST_F(CatalogueTest, ProgressAndLastLoadedPictures) {
    Put("Musics/Endless.mid");
    Put("Layouts/Traditional.lay");
    Put("mine.jpg");
    // A last loaded picture is kept only while its file exists; the missing tileset is cleared.
    choices.LastLoadedBackground = (dir.Path() / "mine.jpg").string();
    choices.LastLoadedTileset = (dir.Path() / "gone.jpg").string();
    ASSERT_EQ(Load(), CatalogueError::None);
    EXPECT_EQ(choices.LastLoadedBackground, (dir.Path() / "mine.jpg").string());
    EXPECT_EQ(choices.LastLoadedTileset, "");
    // The five splash texts come in this fixed order, and the Advance amounts add up to 29.
    EXPECT_EQ(progress.Total, 29);
    EXPECT_EQ(progress.Texts,
              (std::vector<std::string>{"Checking for MIDI files...", "Checking for graphics...",
                                        "Checking for languages...", "Checking for layouts...",
                                        "Reading high scores..."}));
}

TEST(OldTilesets, MoveOnceWhenAllFourAreThere) {
    test::ScratchDir dir;
    fs::create_directories(dir.Path() / "Tilesets");
    for (const char* f : {"pai.bmp", "pai256.bmp", "darkpai.bmp"})
        dir.Write(std::string("Tilesets/") + f, "old");
    // MoveOldTilesets moves nothing unless all four old tilesets are present, and it returns how
    // many it moved.
    EXPECT_EQ(MoveOldTilesets(DataPaths(dir.Path().string())), 0) << "three of four: nothing moves";
    EXPECT_FALSE(fs::exists(dir.Path() / "Tilesets" / "Backup"));
    dir.Write("Tilesets/bluepai.bmp", "old");
    // The four files go into Tilesets/Backup, created for the purpose, and leave Tilesets itself.
    EXPECT_EQ(MoveOldTilesets(DataPaths(dir.Path().string())), 4);
    for (const char* f : {"pai.bmp", "pai256.bmp", "darkpai.bmp", "bluepai.bmp"}) {
        EXPECT_TRUE(fs::exists(dir.Path() / "Tilesets" / "Backup" / f)) << f;
        EXPECT_FALSE(fs::exists(dir.Path() / "Tilesets" / f)) << f;
    }
    // The files are gone after the first move, so a later start moves nothing.
    EXPECT_EQ(MoveOldTilesets(DataPaths(dir.Path().string())), 0)
        << "the second start finds nothing";
}

TEST(Favourites, MissingFileGetsTheDefaultListWrittenAtOnce) {
    test::ScratchDir dir;
    // A missing Favelay.ini is answered with the default list, which is written at once with CRLF
    // line ends.
    EXPECT_EQ(LoadOrCreateFavourites(DataPaths(dir.Path().string())), DefaultFavourites());
    EXPECT_EQ(ReadWholeFile(dir.File("Favelay.ini")), "Arena\r\nN for Nomera\r\nTraditional\r\n");
    // Reading accepts LF and CRLF line ends, skips an empty line and takes a last line without a
    // line end.
    dir.Write("Favelay.ini", "Zen\nArena\r\n\r\nPyramid.shp");
    EXPECT_EQ(LoadOrCreateFavourites(DataPaths(dir.Path().string())),
              (std::vector<std::string>{"Zen", "Arena", "Pyramid.shp"}));
}

} // namespace
} // namespace tavuri
