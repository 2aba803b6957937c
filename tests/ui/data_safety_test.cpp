// The window with bad input: damaged layouts said once and never played, a stored tileset that
// cannot be read, the signals that close the game, and a failed write at exit said in a box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <filesystem>

#include "core/resource_catalogue.h"
#include "core/tavuri.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "support/test_paths.h"
#include "ui/core/main_window.h"
#include "ui/core/signal_closer.h"
#include "ui/core/welcome_panel.h"
#include "ui/main_window_fixture.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

TEST_F(MainWindowTest, ADamagedLayoutAtStartUpIsSaidOnceEvenWhenTheWindowResizesMeanwhile) {
    // StartDirectly makes start-up read the Traditional layout with no click, and here that layout
    // holds only a header.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nStartDirectly=1\r\nMaximize=0\r\n");
    const std::string broken = "Tavuri 3.0\r\nHeader only\r\n";
    dir.Write("Layouts/Traditional.lay", broken);
    // While the message box is open, the window shrinks and events run, so resize handling happens
    // with the error still pending. Only one box may come of it.
    answers.WhileOpen = [this] {
        window->resize(window->width() - 40, window->height() - 30);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    Start();
    EXPECT_EQ(answers.Count("QMessageBox"), 1) << "one message, not one per resize";
    EXPECT_EQ(Game().Mode(), GameMode::Welcome) << "no game on a layout that was not read";
    // 144 tiles left means no tile was taken from the board.
    EXPECT_EQ(Game().TheBoard().TilesLeft, 144) << "nothing was dealt";
    EXPECT_EQ(ReadWholeFile(dir.File("Layouts/Traditional.lay")), broken);
    // The waits let the layout that follows the closed box run, so the bitmap can be compared with
    // the picture.
    for (int i = 0; i < 20; ++i)
        QTest::qWait(5);
    EXPECT_EQ(window->Picture()->size(), window->BoardBitmap().size()) << "laid out at the end";
}

TEST_F(MainWindowTest, ADamagedLayoutArgumentIsNeitherCopiedNorPlayed) {
    // The shipped layout is read first, to show it was not overwritten by the argument that has
    // the same file name.
    const std::string shipped = *ReadWholeFile(dir.File("Layouts/Traditional.lay"));
    test::ScratchDir elsewhere;
    // The argument lies in another directory under the same name, so copying it in would replace
    // the shipped layout.
    const std::string argument = elsewhere.Write("Traditional.lay", "\x01garbage\xff\r\n");
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\n");
    Start(argument);
    EXPECT_EQ(answers.Count("QMessageBox"), 1);
    EXPECT_EQ(ReadWholeFile(dir.File("Layouts/Traditional.lay")), shipped);
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
}

TEST_F(MainWindowTest, AnUnreadableStoredTilesetGivesTheDefaultWithoutAsking) {
    Start();
    // Copies the tileset list, then destroys the window, so the next Start reads a rewritten file.
    const std::vector<FoundFile> tilesets = window->Catalogue().Tilesets;
    window->close();
    window.reset();
    ASSERT_GE(tilesets.size(), 2u);
    std::size_t other = 0;
    // Takes the first tileset not named as the default, so a fall back to the default can be told
    // apart.
    while (tilesets[other].Name == DefaultTilesetName)
        ++other;
    // Stores that tileset's menu position, FirstFoundTilesetItem plus its index, and fills its
    // file with junk.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nCurrentVersion=Tavuri 8.42\r\n"
                            "Tileset=" +
                                std::to_string(FirstFoundTilesetItem + static_cast<int>(other)) +
                                "\r\n");
    dir.Write("Tilesets/" + tilesets[other].FileName, "junk");
    // Clearing the recorded dialogs counts only those of the second start.
    answers.Classes.clear();
    Start();
    EXPECT_EQ(answers.Count("QFileDialog"), 0) << "no file dialog while a tileset is there";
    EXPECT_EQ(answers.Count("QMessageBox"), 1) << "the stored one could not be read";
    // The chosen position must map back to the default's entry in the list read earlier.
    const int position = window->Prefs().Resources.Tileset;
    ASSERT_GE(position, FirstFoundTilesetItem);
    EXPECT_EQ(tilesets[static_cast<size_t>(position - FirstFoundTilesetItem)].Name,
              DefaultTilesetName);
    window->Welcome()->Classic()->click();
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
}

TEST_F(MainWindowTest, SignalsCloseTheGameAsTheCloseBoxDoes) {
    // Each signal gets a fresh start with no preferences file, so the ShowGirls value found
    // afterwards was written by this run alone.
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        fs::remove(dir.File("Tavuri.ini"));
        Start();
        SignalCloser closer(window.get(), false);
        ASSERT_TRUE(closer.Installed());
        window->Command("ShowGirls")->trigger();
        ::raise(signal);
        // The close is carried out through the event loop, so the test waits up to a second for
        // the window to hide.
        for (int i = 0; i < 100 && window->isVisible(); ++i)
            QTest::qWait(10);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(Game().Mode(), GameMode::Closing);
        Ini prefs;
        ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
        EXPECT_TRUE(prefs.ReadBool("Tavuri", "ShowGirls", false));
        EXPECT_TRUE(FileExists(dir.File("Hallfame.ini")));
        window.reset();
    }
}

// The first start asks for the language before the window shows. A signal then closes the
// question at once; the window, once it has read everything, closes as its close box does.
TEST_F(MainWindowTest, ASignalDuringTheLanguageQuestionEndsTheStart) {
    // The window is built without Start, so Init runs by hand and the language question opens
    // inside it.
    window = std::make_unique<MainWindow>(dir.Path().string(), ticks);
    SignalCloser closer(window.get(), false, false);
    ASSERT_TRUE(closer.Installed());
    bool questionClosed = false;
    // While the language question is open, SIGTERM is raised, and the test waits up to a second
    // for that dialog to close.
    answers.WhileOpen = [&] {
        QWidget* question = QApplication::activeModalWidget();
        ::raise(SIGTERM);
        for (int i = 0; i < 100 && question->isVisible(); ++i)
            QTest::qWait(10);
        questionClosed = !question->isVisible();
    };
    NoStartupProgress progress;
    ASSERT_TRUE(window->Init("", progress));
    EXPECT_TRUE(answers.Saw("LangForm"));
    EXPECT_TRUE(questionClosed) << "the signal closed the open dialog";
    EXPECT_TRUE(closer.Arrived());
    // The signal has arrived, but the mode is still Starting: the close is held until Ready is
    // called.
    EXPECT_EQ(Game().Mode(), GameMode::Starting) << "not closed before it could write";
    // Ready releases the held close, and the game then closes and writes its files, with a launch
    // count of 1.
    closer.Ready();
    EXPECT_EQ(Game().Mode(), GameMode::Closing);
    Ini prefs;
    ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Launches", 0), 1);
    EXPECT_TRUE(FileExists(dir.File("Hallfame.ini")));
}

TEST_F(MainWindowTest, AFailedWriteAtExitIsSaidInABox) {
    Start();
    // The hall-of-fame file turns into something that cannot be written while the game runs.
    fs::remove(dir.File("Hallfame.ini"));
    // A non-empty directory where the file should be makes its write fail at close; one box must
    // appear and the directory must survive.
    fs::create_directories(dir.Path() / "Hallfame.ini" / "inside");
    answers.Classes.clear();
    window->close();
    EXPECT_EQ(answers.Count("QMessageBox"), 1);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "Hallfame.ini" / "inside"));
}

} // namespace
} // namespace tavuri
