// The main window on a fresh copy of the shipped data: first start, playing Solitaire with the
// mouse, closing, and damaged preference and hall-of-fame files.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/tile_set.h"
#include "core/startup_progress.h"
#include "core/tavuri.h"
#include "core/texts.h"
#include "language/language.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "presentation/tileset.h"
#include "support/test_paths.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/welcome_panel.h"
#include "ui/main_window_fixture.h"
#include "ui/persistence/hall_box.h"

namespace tavuri {
namespace {

namespace fs = std::filesystem;

TEST_F(MainWindowTest, ControlsCarryTheirNames) {
    Start();
    for (const char* name : {"LastPlayedGame1",
                             "RandomSolitaireGame1",
                             "NewSpecificGame1",
                             "MahJonggSolitaire2PlayerSingleComputer1",
                             "Exit1",
                             "Undo1",
                             "GiveHint",
                             "Pause1",
                             "Shuffle1",
                             "Stoppe",
                             "Restart1",
                             "Vertical",
                             "Changeplayername",
                             "Halloffame1",
                             "Toolbar1",
                             "ShowTitle",
                             "ShowHallFame",
                             "ShowTime",
                             "Moves",
                             "Highlight1",
                             "Highlight4",
                             "Redraw1",
                             "Back1",
                             "Hint3",
                             "Shuffle2",
                             "Pause2",
                             "Restart2",
                             "Stop1"}) {
        // The name is checked to exist before it is dereferenced below.
        QAction* action = window->Command(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), name);
    }
    EXPECT_EQ(window->Command("NewSpecificGame1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    for (const char* name : {"TilesLeftPanel", "MovesLeftPanel", "TimePanel", "StatusPanel",
                             "TilesLeftLine", "MovesLeftLine", "TimeLine", "StatusText"})
        EXPECT_NE(window->Field(name), nullptr) << name;
    // Each of these sizes and intervals is a fixed value the window sets at start.
    EXPECT_EQ(window->HofBox()->width(), 92);
    EXPECT_EQ(window->TimerClassic().interval(), 50);
    EXPECT_TRUE(window->TimerClassic().isActive());
    EXPECT_EQ(window->TimerColumns().interval(), 12);
    // Precise timing keeps the 12 ms timer from being coarsened.
    EXPECT_EQ(window->TimerColumns().timerType(), Qt::PreciseTimer);
    // The welcome panel sits in the middle of the game picture.
    const QRect welcome = window->Welcome()->geometry();
    // The 505 by 401 panel is centred by integer division. For a 1025-pixel-wide picture, left is
    // (1025 - 505) / 2 = 260.
    EXPECT_EQ(welcome.left(), (window->Picture()->width() - 505) / 2);
    EXPECT_EQ(welcome.top(), (window->Picture()->height() - 401) / 2);
}

TEST_F(MainWindowTest, HallOfFameSitsInTheHelpMenu) {
    Start();
    // Separators are skipped, so only named items are compared.
    const auto items = [&](const char* menuName) {
        QStringList names;
        for (QAction* action : window->findChild<QMenu*>(menuName)->actions())
            if (!action->isSeparator()) names << action->objectName();
        return names;
    };
    EXPECT_EQ(items("Help1"),
              (QStringList{"Contents1", "WhatsNew1", "Problems", "Halloffame1", "About1"}));
    EXPECT_FALSE(items("Play1").contains("Halloffame1"));
    EXPECT_EQ(window->Command("Halloffame1")->shortcut(), QKeySequence(Qt::Key_F10));
}

// Once the preferences name the language, the splash says each start-up step in it.
TEST_F(MainWindowTest, TheSplashSpeaksTheStoredLanguage) {
    class Recorder final : public StartupProgress {
    public:
        // Only the texts are recorded; Advance is ignored.
        void Splashing(const std::string& text) override { Texts.push_back(text); }
        void Advance(int) override {}
        std::vector<std::string> Texts;
    } splash;
    // The language is stored before Init reads the preferences.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=French\r\n");
    window = std::make_unique<MainWindow>(dir.Path().string(), ticks);
    // Init runs without showing the window, since only the splash texts matter.
    ASSERT_TRUE(window->Init("", splash));
    const LanguageText french(
        ReadFile((test::SourceDir() / "data" / "Languages" / "French.txt").string(), 1 << 20)
            .Bytes.value_or(""));
    // Nine steps, with Initializing both first and last.
    const std::vector<std::string> english = {
        texts::Initializing,    texts::LoadingPreferences, texts::LoadingGraphics,
        texts::CheckingMidi,    texts::CheckingGraphics,   texts::CheckingLanguages,
        texts::CheckingLayouts, texts::ReadingHighScores,  texts::Initializing};
    ASSERT_EQ(splash.Texts.size(), english.size());
    // The first two come before the preferences are read.
    EXPECT_EQ(splash.Texts[0], english[0]);
    EXPECT_EQ(splash.Texts[1], english[1]);
    for (std::size_t i = 2; i < english.size(); ++i) {
        // Without a differing translation the equality below would also pass on English text.
        EXPECT_NE(french.Message(english[i]), english[i]) << "shipped in French";
        EXPECT_EQ(splash.Texts[i], french.Message(english[i]));
    }
}

// The first start offers the language of the player's locale first, English when there is
// no file for it.
TEST_F(MainWindowTest, FirstRunOffersTheLocalesLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"}, {"ru_RU.UTF-8", "Russian"}, {"sv_SE.UTF-8", "English"}};
    for (const auto& [locale, offered] : cases) {
        SCOPED_TRACE(locale);
        // Removing the preferences makes each round a first run.
        std::filesystem::remove(dir.File("Tavuri.ini"));
        // LANG is set before Start and reset to C.UTF-8 right after, so the next round starts
        // clean.
        qputenv("LANG", locale);
        QString shown;
        // Runs while the language dialog is open and records its current item; DialogAnswerer
        // clears the step after one use.
        answers.WhileOpen = [&shown] {
            auto* list = QApplication::activeModalWidget()->findChild<QListWidget*>();
            if (list != nullptr && list->currentItem() != nullptr)
                shown = list->currentItem()->text();
        };
        Start();
        qputenv("LANG", "C.UTF-8");
        EXPECT_EQ(shown, offered);
        // Destroys the window before the next round makes a new one.
        window.reset();
    }
}

TEST_F(MainWindowTest, FirstRunAsksForTheLanguageAndShowsTheWelcomeScreen) {
    Start();
    EXPECT_TRUE(answers.Saw("LangForm"));
    EXPECT_TRUE(window->LanguageChooserShown());
    // A first run starts maximized with the green-rectangle highlight.
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(window->Command("Highlight4")->isChecked()) << "a green rectangle";
    EXPECT_EQ(window->View().Highlight, HighlightMode::GreenRectangle);
    // Layout numbers are 1-based, so 0 or less means not found.
    const int traditional = window->Catalogue().LayoutNumber("Traditional");
    ASSERT_GT(traditional, 0);
    EXPECT_EQ(Game().Shared().ScoreCategory, traditional);
    EXPECT_EQ(Game().Shared().CurrentLayoutPath, dir.File("Layouts/Traditional.lay"));
    QAction* checked = window->LayoutMenu()->actions().size() > 0 ? nullptr : nullptr;
    // The last checked item is kept; the menu holds one checked layout.
    for (QAction* a : window->LayoutMenu()->actions())
        if (a->isChecked()) checked = a;
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->text(), "Traditional");
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
    EXPECT_TRUE(window->Welcome()->isVisible());
    // The chooser's answer reached the file at once.
    Ini prefs;
    ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
    EXPECT_EQ(prefs.ReadString("Tavuri", "Language", ""), "English");
}

TEST_F(MainWindowTest, TwoMatchingFreeTilesClickedVanishFromBoardAndPicture) {
    Start();
    // A fixed seed makes the same deal on every run.
    Game().Settings().RandomSeed1 = true;
    Game().Shared().GameSeed = 4242;
    window->Command("RandomSolitaireGame1")->trigger(); // a random deal on Traditional
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    EXPECT_FALSE(window->Welcome()->isVisible());
    const auto pair = FreePair();
    ASSERT_TRUE(pair);
    const auto [a, b] = *pair;
    // Centres are taken first, because Centre checks that the tile is still there, which fails
    // once it is removed.
    const QPoint pa = Centre(a), pb = Centre(b);
    const QImage before = window->BoardBitmap().copy();
    Click(a);
    // The first click only selects.
    EXPECT_EQ(Game().Play().Selected1, a);
    Click(b);
    EXPECT_FALSE(Game().TheBoard().Place(a).OnBoard());
    EXPECT_FALSE(Game().TheBoard().Place(b).OnBoard());
    // 144 - 2 = 142.
    EXPECT_EQ(Game().TheBoard().TilesLeft, 142);
    const QImage after = window->BoardBitmap().copy();
    EXPECT_NE(before.pixel(pa), after.pixel(pa));
    EXPECT_NE(before.pixel(pb), after.pixel(pb));
    // The small repaints leave the same picture as painting everything again, and the screen
    // shows it.
    window->FullRedraw();
    EXPECT_EQ(window->BoardBitmap(), after);
    // Both sides are converted to RGB888, so only colours are compared, not pixel format.
    EXPECT_EQ(window->Picture()->Shown().convertToFormat(QImage::Format_RGB888),
              after.convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(window->Field("TilesLeftLine")->text(), "") << "until the next clock tick";
    Game().Temps();
    EXPECT_EQ(window->Field("TilesLeftLine")->text(), "142");
}

TEST_F(MainWindowTest, PauseHidesTheBoardAndAnimatedScreensRunOnlyThere) {
    Start();
    // Classic on the welcome panel starts a Solitaire game.
    window->Welcome()->Classic()->click();
    const QImage board = window->BoardBitmap().copy();
    window->Command("Pause1")->trigger();
    EXPECT_EQ(Game().Mode(), GameMode::Paused);
    EXPECT_EQ(window->Command("Pause1")->text(), "Continue");
    EXPECT_EQ(window->ToolButton("PauseButton")->text(), "Play");
    EXPECT_NE(window->BoardBitmap(), board) << "the board is hidden behind the background";
    EXPECT_TRUE(window->TimerColumns().isActive()) << "the 12 ms timer runs whatever the option";
    // 60 ms allows about five ticks of the 12 ms timer.
    QTest::qWait(60);
    EXPECT_FALSE(window->Picture()->HasOverlays()) << "the animation is off by default";

    // With AnimatePause on, the timer now draws sprites; the loop waits up to a second for the
    // first.
    window->Command("AnimatePause")->trigger();
    EXPECT_TRUE(window->TimerColumns().isActive());
    for (int i = 0; i < 100 && !window->Picture()->HasOverlays(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(window->Picture()->HasOverlays()) << "the pause sprites circle";

    // The button resumes the game, stops the timer and clears the sprites.
    window->ToolButton("PauseButton")->click();
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
    EXPECT_EQ(window->Command("Pause1")->text(), "&Pause");
    EXPECT_FALSE(window->TimerColumns().isActive());
    EXPECT_FALSE(window->Picture()->HasOverlays());
    EXPECT_EQ(window->BoardBitmap(), board) << "the board comes back as it was";

    // Stoppe ends the game and returns to the welcome screen.
    window->Command("Stoppe")->trigger();
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
    EXPECT_TRUE(window->TimerColumns().isActive()) << "the welcome screen's tiles circle";
    EXPECT_TRUE(window->Welcome()->SameGame()->isVisible());
}

TEST_F(MainWindowTest, BackgroundAndTilesetMenusChangeThePictures) {
    Start();
    window->Welcome()->Classic()->click();
    // Finds a menu item by caption, or null.
    const auto itemOf = [this](const char* menu, const QString& caption) -> QAction* {
        for (QAction* a : window->findChild<QMenu*>(menu)->actions())
            if (a->text() == caption) return a;
        return nullptr;
    };
    const QImage seashore = window->BoardBitmap().copy();
    QAction* silk = itemOf("Background", "Silk");
    ASSERT_NE(silk, nullptr);
    silk->trigger();
    EXPECT_TRUE(silk->isChecked());
    EXPECT_NE(window->BoardBitmap(), seashore);
    const QImage silkBoard = window->BoardBitmap().copy();
    // The colour dialog is accepted by DialogAnswerer.
    window->Command("None1")->trigger(); // the colour dialog is answered with its colour
    EXPECT_TRUE(window->Command("None1")->isChecked());
    EXPECT_NE(window->BoardBitmap(), silkBoard);
    QAction* candy = itemOf("Tileset", "Candy");
    ASSERT_NE(candy, nullptr);
    const QImage ivory = window->BoardBitmap().copy();
    candy->trigger();
    EXPECT_TRUE(candy->isChecked());
    EXPECT_NE(window->BoardBitmap(), ivory);
    // Closing writes the preferences checked below.
    window->close();
    Ini prefs;
    ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Background", -1), 1);
    // Catalogue pictures are numbered from 3, as Tilesets[Tileset - 3] shows elsewhere, so the
    // first tileset found is 3. Background 1 is below that range, not a catalogue file.
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Tileset", -1), 3 + 0)
        << "Candy is the first tileset found";
}

// "Load from disk" opens in the shipped pictures at first, then where the player last found one.
TEST_F(MainWindowTest, PictureDialogsReopenWhereThePlayerChoseLastTime) {
    Start();
    fs::create_directories(dir.Path() / "Mine");
    // Copies in a folder the dialog does not open on at first.
    fs::copy_file(dir.Path() / "Tilesets" / "Candy.bmp", dir.Path() / "Mine" / "Tiles.bmp");
    fs::copy_file(dir.Path() / "Backgrounds" / "Silk.jpg", dir.Path() / "Mine" / "Back.jpg");
    struct Case {
        const char* Item;
        const char* Shipped;
        const char* Picture;
    };
    for (const Case& c : {Case{"Load1", "Tilesets", "Tiles.bmp"},
                          Case{"LoadBackground", "Backgrounds", "Back.jpg"}}) {
        SCOPED_TRACE(c.Item);
        std::vector<QString> opened;
        const QString picture = QString::fromStdString(dir.File("Mine/") + c.Picture);
        // Two rounds: the first opens in the shipped folder, the second where the first picture
        // was taken.
        for (int i = 0; i < 2; ++i) {
            // Records the folder the dialog opened on, then picks the file; DialogAnswerer accepts
            // it.
            answers.WhileOpen = [&] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    opened.push_back(dialog->directory().absolutePath());
                    dialog->selectFile(picture);
                }
            };
            window->Command(c.Item)->trigger(); // checked after the first: the dialog opens again
            // Lets the 10 ms answer timer find and accept the dialog.
            QTest::qWait(50);
        }
        ASSERT_EQ(opened.size(), 2u);
        EXPECT_EQ(fs::path(opened[0].toStdString()), dir.Path() / c.Shipped);
        EXPECT_EQ(fs::path(opened[1].toStdString()), dir.Path() / "Mine");
    }
}

// A picture that cannot be read is said so, and forgotten: the next "Load from disk" asks
// again instead of failing on the same file, and the picture shown before stays.
TEST_F(MainWindowTest, AnUnreadablePictureFromDiskIsForgotten) {
    Start();
    fs::create_directories(dir.Path() / "Mine");
    for (const char* name : {"Bad.bmp", "Bad.jpg"}) {
        // Text files with picture extensions fail to load.
        std::ofstream out(dir.Path() / "Mine" / name);
        out << "not a picture";
    }
    struct Case {
        const char* Item;
        const char* Picture;
    };
    for (const Case& c : {Case{"Load1", "Bad.bmp"}, Case{"LoadBackground", "Bad.jpg"}}) {
        SCOPED_TRACE(c.Item);
        const QString picture = QString::fromStdString(dir.File("Mine/") + c.Picture);
        // The item checked before the attempt, which must not be the load item itself.
        QAction* shown = window->Command(c.Item)->actionGroup()->checkedAction();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown, window->Command(c.Item));
        const QImage before = window->BoardBitmap().copy();
        int dialogs = 0;
        for (int i = 0; i < 2; ++i) {
            // Cleared each round so Count sees only this round's dialogs.
            answers.Seen.clear();
            answers.Classes.clear();
            answers.WhileOpen = [&] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    ++dialogs;
                    dialog->selectFile(picture);
                }
            };
            window->Command(c.Item)->trigger();
            QTest::qWait(50);
            EXPECT_EQ(answers.Count("QMessageBox"), 1) << "the failure is said each time";
            // The earlier choice stays checked, so the next trigger asks again.
            EXPECT_EQ(window->Command(c.Item)->actionGroup()->checkedAction(), shown);
            EXPECT_EQ(window->BoardBitmap(), before);
        }
        EXPECT_EQ(dialogs, 2) << "the file chooser opens every time";
    }
}

TEST_F(MainWindowTest, AWholeGameEndsInTheHallOfFame) {
    Start();
    // Winnable deals with no animation let the loop below clear the board.
    Game().Settings().Winnable = true;
    Game().Settings().AnimateTiles = false;
    window->Welcome()->Classic()->click();
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    // Moves the manual clock on 65 seconds before play.
    ticks.Advance(65'000);
    // At most 200 rounds; a board with no free pair is shuffled.
    for (int guard = 0; guard < 200 && Game().TheBoard().TilesLeft > 0; ++guard) {
        const auto pair = FreePair();
        if (!pair) {
            Game().Shuffle1Click();
            continue;
        }
        Click(pair->first);
        Click(pair->second);
    }
    ASSERT_EQ(Game().TheBoard().TilesLeft, 0);
    // Stopped so the game ends only on the tick below.
    window->TimerClassic().stop();
    Game().Temps(); // the tick that finds the board empty ends the game
    EXPECT_TRUE(answers.Saw("GameOverForm"));
    EXPECT_TRUE(answers.Saw("HallWindow"));
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
    const int traditional = window->Catalogue().LayoutNumber("Traditional");
    // The win takes rank 1 under the player name stored for Traditional.
    EXPECT_EQ(Game().HallOfFame().HallRank(), 1);
    EXPECT_EQ(std::string(Game().HallOfFame().Records(traditional)[0].Name()), "Player1 ");
}

TEST_F(MainWindowTest, ClosingWritesPreferencesAndHallOfFame) {
    Start();
    window->Command("Highlight2")->trigger();
    window->Command("ShowGirls")->trigger();
    window->close();
    Ini prefs;
    ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
    EXPECT_EQ(prefs.ReadString("Tavuri", "CurrentVersion", ""), "Tavuri 8.42");
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Launches", 0), 1);
    // Highlight2 is stored as 1.
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Highlight", 0), 1);
    EXPECT_TRUE(prefs.ReadBool("Tavuri", "ShowGirls", false));
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "BoardNumber", 0),
              window->Catalogue().LayoutNumber("Traditional"));
    EXPECT_EQ(prefs.ReadString("Tavuri", "Language", ""), "English");
    const auto& tunes = window->Catalogue().Tunes;
    const auto endless = std::find_if(tunes.begin(), tunes.end(),
                                      [](const FoundFile& tune) { return tune.Name == "Endless"; });
    ASSERT_NE(endless, tunes.end());
    // MidiNumber is the 1-based position of Endless in the tune list.
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "MidiNumber", 0), endless - tunes.begin() + 1);
    EXPECT_EQ(prefs.ReadString("Tavuri", "CustomColors", ""), std::string(96, 'F'));
    for (const char* key :
         {"XPos", "YPos", "WPos", "HPos", "PreviousRes", "Maximize", "FontName", "FontSize",
          "AnimateChain", "SpeedFall", "StartLevel", "Background", "Tileset"})
        EXPECT_TRUE(prefs.KeyExists("Tavuri", key)) << key;
    Ini hall;
    ASSERT_TRUE(hall.Load(dir.File("Hallfame.ini")));
    // Each listed game section holds a Rank10 entry.
    for (const char* section : {"Rivers", "Rivers2", "Memory", "Clicks3", "Slider2", "Columns"})
        EXPECT_TRUE(hall.KeyExists(section, "Rank10")) << section;

    // The next start reads it all back and asks nothing.
    answers.Seen.clear();
    // Start replaces the window, and the old one is destroyed.
    Start();
    EXPECT_FALSE(answers.Saw("LangForm"));
    EXPECT_TRUE(window->Command("Highlight2")->isChecked());
    EXPECT_TRUE(window->Command("ShowGirls")->isChecked());
}

TEST_F(MainWindowTest, AnotherVersionDropsPicturesTuneAndBounds) {
    // Preferences from another version, with a window position and a non-default picture, tune and
    // Invert.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nCurrentVersion=Tavuri 8.10\r\nBackground=4\r\n"
                            "Tileset=4\r\nMidiNumber=2\r\nXPos=33\r\nYPos=44\r\nWPos=500\r\n"
                            "HPos=400\r\nMaximize=0\r\nLanguage=English\r\nInvert=1\r\n");
    Start();
    const Preferences& p = window->Prefs();
    // Current is false for a file from another version.
    EXPECT_FALSE(p.Current);
    // Pictures and tune fall back to their defaults; pictures index from 3 and tunes from 1.
    EXPECT_EQ(window->Catalogue().Backgrounds[p.Resources.Background - 3].Name, "Seashore");
    EXPECT_EQ(window->Catalogue().Tilesets[p.Resources.Tileset - 3].Name, "Ivory");
    EXPECT_EQ(window->Catalogue().Tunes[p.Resources.MidiNumber - 1].Name, "Endless");
    // The stored position is dropped, but Invert is kept.
    EXPECT_NE(window->geometry().topLeft(), QPoint(33, 44));
    EXPECT_TRUE(window->Command("Invert")->isChecked()) << "other options stay";
}

TEST_F(MainWindowTest, DamagedFilesStartWithDefaults) {
    const std::string damaged[] = {
        std::string("\x00\xff\xfe\x01[Tavuri]\x00\n=\n\x80\x81", 16),
        "[Tavuri]\nHighlight\nXPos=99999999999\nWPos=-5\nHPos=abc\nFontSize=100000\n"
        "Background=-77\nTileset=2147483647\nBoardNumber=99999\nLastBoard=-4\nMaximize=0\n"
        "Language=English\n",
    };
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes);
        dir.Write("Tavuri.ini", bytes);
        // The hall of fame gets the same bytes plus ranks that cannot be read.
        dir.Write("Hallfame.ini", bytes + "\n[Traditional]\nRank1=\xff\xfe\nRank2=x\n");
        Start();
        EXPECT_EQ(Game().Mode(), GameMode::Welcome);
        EXPECT_GE(window->Prefs().Resources.Background, 0);
        EXPECT_TRUE(window->isVisible());
        window->Welcome()->Classic()->click();
        EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
        // Closed and destroyed before the next file is tried.
        window->close();
        window.reset();
    }
}

TEST_F(MainWindowTest, MissingTunesOrLayoutsStopStartUp) {
    fs::remove_all(dir.Path() / "Musics");
    // Built on the stack and never shown; only Init is checked.
    MainWindow w(dir.Path().string(), ticks);
    NoStartupProgress progress;
    EXPECT_FALSE(w.Init("", progress));
    // The error names the missing folder.
    EXPECT_NE(w.StartError().find("Musics"), std::string::npos);
}

TEST_F(MainWindowTest, ALayoutArgumentIsCopiedInAndPlayedAtOnce) {
    test::ScratchDir elsewhere;
    // Copied under another name into a folder of its own.
    fs::copy(dir.Path() / "Layouts" / "Arena.lay", elsewhere.Path() / "My Arena.lay");
    // Stored preferences make this no first run.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\n");
    Start((elsewhere.Path() / "My Arena.lay").string());
    // The layout argument is copied into Layouts and becomes the layout in play.
    EXPECT_TRUE(FileExists(dir.File("Layouts/My Arena.lay")));
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
    EXPECT_EQ(Game().Shared().ScoreCategory, window->Catalogue().LayoutNumber("My Arena"));
}

} // namespace
} // namespace tavuri
