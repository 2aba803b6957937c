// Which help page each command opens, and which file names from a language file may be opened.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data_paths.h"
#include "language/help_pages.h"
#include "platform/files.h"

namespace tavuri {
namespace {

// The index is checked against the bounds of HelpPages before it is used, so a command with no
// page in the table fails the assertion instead of reading outside the table.
TEST(HelpPages, EachCommandOpensItsPage) {
    const struct {
        HelpCommand Command;
        const char* Page;
    } cases[] = {{HelpCommand::Contents, "Help"},
                 {HelpCommand::WhatsNew, "Whatsnew"},
                 {HelpCommand::Problems, "TabSheet1"},
                 {HelpCommand::ViewTileset, "SeeTiles"},
                 {HelpCommand::Licences, "Misc"}};
    for (const auto& c : cases) {
        const int index = HelpPageIndex(c.Command);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, int(HelpPages.size()));
        EXPECT_STREQ(HelpPages[index].Name, c.Page);
    }
}

// Names are accepted only as relative paths, with either slash or backslash as the separator. The
// rejected cases cover an empty name, absolute, network and drive roots, ".." and "." segments, an
// empty segment, a trailing separator, a line break, an embedded NUL and a 300-byte name.
TEST(HelpPages, OnlyRelativeNamesInsideHelpAreSafe) {
    const struct {
        std::string Name;
        bool Safe;
    } cases[] = {
        {"tavuri.rtf", true},
        {"tavuri_fr.rtf", true},
        {"French\\tavuri.rtf", true},
        {"French/tavuri.rtf", true},
        {"..tavuri.rtf", true}, // dots inside a name are a name
        {"", false},
        {"/etc/passwd", false},
        {"\\\\server\\share\\x.rtf", false},
        {"C:\\Help\\tavuri.rtf", false},
        {"..", false},
        {"../Tavuri.ini", false},
        {"..\\..\\Tavuri.ini", false},
        {"French/../../x.rtf", false},
        {"./tavuri.rtf", false},
        {"French//tavuri.rtf", false},
        {"French/", false},
        {"tavuri.rtf\n", false},
        {std::string("tavuri\0.rtf", 11), false},
        {std::string(300, 'a'), false},
    };
    // The NUL case is built with an explicit length of 11, because a plain char pointer would stop
    // at the NUL and leave the safe name "tavuri".
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeHelpFileName(c.Name), c.Safe) << '"' << c.Name << '"';
}

// The root is removed before the test as well as after it, so a mine.rtf left by an earlier run
// cannot decide the first lookup.
TEST(HelpPages, ThePlayersCopyComesFirstAndUnsafeNamesGiveNoPath) {
    const auto root = std::filesystem::temp_directory_path() / "tavuri-help-pages-test";
    std::filesystem::remove_all(root);
    const std::string program = (root / "program").string() + "/";
    const PlayerEnvironment env{(root / "home").string(), "", ""};
    const DataPaths paths(program, true, env);
    std::filesystem::create_directories(paths.PlayerDir("Help"));
    ASSERT_TRUE(WriteFileAtomically(paths.PlayerDir("Help") + "mine.rtf", "{\\rtf1 x}"));

    // A name found in the player's Help directory resolves there. A name found only in the shipped
    // one falls back to it, with backslashes turned into slashes. An unsafe name gives an empty
    // path rather than any directory.
    EXPECT_EQ(HelpFilePath(paths, "mine.rtf"), paths.PlayerDir("Help") + "mine.rtf");
    EXPECT_EQ(HelpFilePath(paths, "tavuri.rtf"), paths.ShippedDir("Help") + "tavuri.rtf");
    EXPECT_EQ(HelpFilePath(paths, "Russian\\menu.rtf"),
              paths.ShippedDir("Help") + "Russian/menu.rtf");
    EXPECT_EQ(HelpFilePath(paths, "../Tavuri.ini"), "");
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace tavuri
