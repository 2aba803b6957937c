// Saved games in the window: the menu items and their shortcuts, the save and open dialogs of
// the toolkit, the quick save written at exit and resumed at the next start, and a saved game
// named on the command line.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>

#include "games/slider/slider.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "ui/games/slider_panels.h"
#include "ui/main_window_fixture.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

class SavesWindowTest : public MainWindowTest {
protected:
    // Maps each tile number from 1 to TileCount to its place, leaving out tiles that are off the
    // board. Comparing two such maps therefore compares the whole layout.
    std::map<int, TilePosition> Places() {
        std::map<int, TilePosition> places;
        for (int n = 1; n <= TileCount; ++n)
            if (Game().TheBoard().Place(n).OnBoard()) places[n] = Game().TheBoard().Place(n);
        return places;
    }
    // The next file dialog chooses this path (typed in its name field) and is accepted.
    void ChooseInNextDialog(const QString& path) {
        // The path is copied into the lambda because it runs later, while a modal window is open.
        // It does nothing unless that window is a file dialog.
        answers.WhileOpen = [path] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                dialog->selectFile(path);
        };
    }
};

TEST_F(SavesWindowTest, ItemsCarryTheirShortcutsAndFollowTheMode) {
    Start();
    EXPECT_EQ(window->Command("SaveGame")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(window->Command("LoadGame")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(window->Command("SaveGame")->text(), QStringLiteral("Save Game"));
    EXPECT_TRUE(window->Command("AutoSave")->isCheckable());
    // At start no game is running, so saving is off. Slider and Rivers turn it on, and Memory
    // turns it off again.
    EXPECT_FALSE(window->Command("SaveGame")->isEnabled());
    EXPECT_TRUE(window->Command("LoadGame")->isEnabled());
    window->Command("MahJonggSlider1")->trigger();
    EXPECT_TRUE(window->Command("SaveGame")->isEnabled());
    window->Command("MahJonggMemoryNewGame1")->trigger();
    EXPECT_FALSE(window->Command("SaveGame")->isEnabled());
    window->Command("NewArcadeMahjonggGame1")->trigger();
    EXPECT_TRUE(window->Command("SaveGame")->isEnabled());
}

TEST_F(SavesWindowTest, SaveAndLoadThroughTheDialogs) {
    Start();
    window->Command("SliderHard1")->trigger();
    Slider& slider = *Game().GameAs<Slider>(GameMode::Slider);
    const SliderBoard board = slider.Board();
    // The name is typed without an extension; the check below expects the save to add ".tav".
    const QString typed = QString::fromStdString(dir.File("Savegame/first"));
    ChooseInNextDialog(typed);
    window->Command("SaveGame")->trigger();
    ASSERT_TRUE(fs::exists(dir.File("Savegame/first.tav")));
    EXPECT_TRUE(window->Slider()->Box()->isVisible()) << "the Slider box is shown again";

    window->Command("RandomSolitaireGame1")->trigger();
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    // This time the full name, extension included, is chosen for opening.
    ChooseInNextDialog(QString::fromStdString(dir.File("Savegame/first.tav")));
    window->Command("LoadGame")->trigger();
    ASSERT_EQ(Game().Mode(), GameMode::Slider);
    // The board was copied before the save, and a Solitaire game ran in between. Equality
    // therefore shows the board came from the file.
    EXPECT_EQ(slider.Board(), board);
    EXPECT_TRUE(window->Slider()->Box()->isVisible());
    EXPECT_EQ(Game().Shared().SavedGamePath, dir.File("Savegame/first.tav"));
}

TEST_F(SavesWindowTest, DamagedFileIsReportedAndTheGameStays) {
    Start();
    window->Command("NewArcadeMahjonggGame1")->trigger();
    const auto before = Places();
    // Message boxes are counted first, so the +1 below can only be the load error.
    const int boxes = answers.Count("QMessageBox");
    fs::create_directories(dir.Path() / "Savegame");
    // The file opens like a saved game but breaks off early. The load fails, and the Rivers game
    // with its places has to survive unchanged.
    const std::string damaged = dir.Write("Savegame/damaged.tav", "Tavuri 8.0\r\nRivers\r\n123");
    ChooseInNextDialog(QString::fromStdString(damaged));
    window->Command("LoadGame")->trigger();
    EXPECT_EQ(answers.Count("QMessageBox"), boxes + 1);
    EXPECT_EQ(Game().Mode(), GameMode::Rivers);
    EXPECT_EQ(Places(), before);
}

// A saved game whose layout line is 20 nested tables: its message comes as plain text, quoted
// as the game put it.
TEST_F(SavesWindowTest, MarkupInTheLayoutLineIsShownAsText) {
    Start();
    window->Command("RandomSolitaireGame1")->trigger();
    fs::create_directories(dir.Path() / "Savegame");
    const std::string saved = dir.File("Savegame/saved.tav");
    ChooseInNextDialog(QString::fromStdString(saved));
    window->Command("SaveGame")->trigger();
    std::string bytes = ReadWholeFile(saved).value_or("");
    const std::size_t layoutLine = bytes.find("\r\nLayouts\\");
    ASSERT_NE(layoutLine, std::string::npos);
    std::string nested = "\r\nLayouts\\";
    for (int i = 0; i < 20; ++i)
        nested += "<table><tr><td>";
    // Replaces everything from the layout line's leading line break up to the next one with the
    // nested tags, leaving the rest of the file intact. The search starts at layoutLine + 2 so
    // that it skips the leading break itself.
    bytes.replace(layoutLine, bytes.find("\r\n", layoutLine + 2) - layoutLine, nested);
    const std::string path = dir.Write("Savegame/nested.tav", bytes);
    // The expected message comes from loading the file directly through the game, before any
    // dialog is involved.
    const QString expected = QString::fromStdString(Game().LoadGameFile(path));
    ASSERT_TRUE(expected.startsWith("Can't load saved game.")) << expected.toStdString();

    bool shown = false;
    // Works in two steps. The first call picks the file in the open dialog and then replaces the
    // hook, so that the next modal window, the error box, gets checked. The ASSERT_NE leaves only
    // the lambda, which is why `shown` is checked afterwards.
    answers.WhileOpen = [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->selectFile(QString::fromStdString(path));
        answers.WhileOpen = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = true;
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->text(), expected);
        };
    };
    window->Command("LoadGame")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
}

TEST_F(SavesWindowTest, QuickSaveAtExitIsResumedAtTheNextStart) {
    Start();
    // With AutoSave on, closing the window writes Quicksave.tav and sets QuickSaved in the
    // preferences. The next Start reads them and resumes the game.
    window->Command("AutoSave")->trigger();
    ASSERT_TRUE(Game().Settings().AutoSave);
    window->Command("NewArcadeMahjonggGame1")->trigger();
    const auto rivers = Places();
    window->close();
    ASSERT_TRUE(fs::exists(dir.File("Savegame/Quicksave.tav")));
    Ini prefs;
    ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
    EXPECT_TRUE(prefs.ReadBool("Tavuri", "QuickSaved", false));
    EXPECT_TRUE(prefs.ReadBool("Tavuri", "AutoSave", false));

    Start();
    EXPECT_EQ(Game().Mode(), GameMode::Rivers);
    EXPECT_EQ(Places(), rivers);
    EXPECT_TRUE(window->Command("AutoSave")->isChecked());

    // A Memory game at exit leaves nothing to resume.
    window->Command("MahJonggMemoryNewGame1")->trigger();
    window->close();
    ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
    // Reading with a default of true makes sure the key was actually written as false, not merely
    // left out.
    EXPECT_FALSE(prefs.ReadBool("Tavuri", "QuickSaved", true));
    Start();
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
}

TEST_F(SavesWindowTest, SavedGameArgumentInCapitalsIsResumed) {
    Start();
    window->Command("NewArcadeMahjonggGame1")->trigger();
    const auto rivers = Places();
    // The name is in capitals and passed to Start as the command-line argument, so the saved-game
    // extension must be recognised regardless of case.
    ASSERT_EQ(Game().SaveGameFile(dir.File("Game.TAV")), "");
    window->close();
    Start(dir.File("Game.TAV"));
    EXPECT_EQ(Game().Mode(), GameMode::Rivers);
    EXPECT_EQ(Places(), rivers);
}

} // namespace
} // namespace tavuri
