// The main window on a fresh copy of the shipped data: first start, playing Solitaire with the
// mouse, closing, and damaged preference and hall-of-fame files.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <map>
#include <sstream>

#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "games/clicks/clicks.h"
#include "games/clicks/clicks_geometry.h"
#include "games/hashira/hashira.h"
#include "games/rivers/river_paths.h"
#include "games/slider/slider.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "presentation/tileset.h"
#include "support/test_paths.h"
#include "tool/commands.h"
#include "tool/play/board_play.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/welcome_panel.h"
#include "ui/games/hashira_panels.h"
#include "ui/games/slider_panels.h"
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
        QAction* action = window->Command(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), name);
    }
    EXPECT_EQ(window->Command("NewSpecificGame1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    for (const char* name : {"TilesLeftPanel", "MovesLeftPanel", "TimePanel", "StatusPanel",
                             "TilesLeftLine", "MovesLeftLine", "TimeLine", "StatusText"})
        EXPECT_NE(window->Field(name), nullptr) << name;
    EXPECT_EQ(window->HofBox()->width(), 92);
    EXPECT_EQ(window->TimerClassic().interval(), 50);
    EXPECT_TRUE(window->TimerClassic().isActive());
    EXPECT_EQ(window->TimerColumns().interval(), 12);
    EXPECT_EQ(window->TimerColumns().timerType(), Qt::PreciseTimer);
    // The welcome panel sits in the middle of the game picture.
    const QRect welcome = window->Welcome()->geometry();
    EXPECT_EQ(welcome.left(), (window->Picture()->width() - 505) / 2);
    EXPECT_EQ(welcome.top(), (window->Picture()->height() - 401) / 2);
}

TEST_F(MainWindowTest, FirstRunAsksForTheLanguageAndShowsTheWelcomeScreen) {
    Start();
    EXPECT_TRUE(answers.Saw("LangForm"));
    EXPECT_TRUE(window->LanguageChooserShown());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(window->Command("Highlight4")->isChecked()) << "a green rectangle";
    EXPECT_EQ(window->View().Highlight, HighlightMode::GreenRectangle);
    const int traditional = window->Catalogue().LayoutNumber("Traditional");
    ASSERT_GT(traditional, 0);
    EXPECT_EQ(Game().Shared().ScoreCategory, traditional);
    EXPECT_EQ(Game().Shared().CurrentLayoutPath, dir.File("Layouts/Traditional.lay"));
    QAction* checked = window->LayoutMenu()->actions().size() > 0 ? nullptr : nullptr;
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
    Game().Settings().RandomSeed1 = true;
    Game().Shared().GameSeed = 4242;
    window->Command("RandomSolitaireGame1")->trigger(); // a random deal on Traditional
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    EXPECT_FALSE(window->Welcome()->isVisible());
    const auto pair = FreePair();
    ASSERT_TRUE(pair);
    const auto [a, b] = *pair;
    const QPoint pa = Centre(a), pb = Centre(b);
    const QImage before = window->BoardBitmap().copy();
    Click(a);
    EXPECT_EQ(Game().Play().Selected1, a);
    Click(b);
    EXPECT_FALSE(Game().TheBoard().Place(a).OnBoard());
    EXPECT_FALSE(Game().TheBoard().Place(b).OnBoard());
    EXPECT_EQ(Game().TheBoard().TilesLeft, 142);
    const QImage after = window->BoardBitmap().copy();
    EXPECT_NE(before.pixel(pa), after.pixel(pa));
    EXPECT_NE(before.pixel(pb), after.pixel(pb));
    // The small repaints leave the same picture as painting everything again, and the screen
    // shows it.
    window->FullRedraw();
    EXPECT_EQ(window->BoardBitmap(), after);
    EXPECT_EQ(window->Picture()->Shown().convertToFormat(QImage::Format_RGB888),
              after.convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(window->Field("TilesLeftLine")->text(), "") << "until the next clock tick";
    Game().Temps();
    EXPECT_EQ(window->Field("TilesLeftLine")->text(), "142");
}

TEST_F(MainWindowTest, PauseHidesTheBoardAndAnimatedScreensRunOnlyThere) {
    Start();
    window->Welcome()->Classic()->click();
    const QImage board = window->BoardBitmap().copy();
    window->Command("Pause1")->trigger();
    EXPECT_EQ(Game().Mode(), GameMode::Paused);
    EXPECT_EQ(window->Command("Pause1")->text(), "Continue");
    EXPECT_EQ(window->ToolButton("PauseButton")->text(), "Play");
    EXPECT_NE(window->BoardBitmap(), board) << "the board is hidden behind the background";
    EXPECT_TRUE(window->TimerColumns().isActive()) << "the 12 ms timer runs whatever the option";
    QTest::qWait(60);
    EXPECT_FALSE(window->Picture()->HasOverlays()) << "the animation is off by default";

    window->Command("AnimatePause")->trigger();
    EXPECT_TRUE(window->TimerColumns().isActive());
    for (int i = 0; i < 100 && !window->Picture()->HasOverlays(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(window->Picture()->HasOverlays()) << "the pause sprites circle";

    window->ToolButton("PauseButton")->click();
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
    EXPECT_EQ(window->Command("Pause1")->text(), "&Pause");
    EXPECT_FALSE(window->TimerColumns().isActive());
    EXPECT_FALSE(window->Picture()->HasOverlays());
    EXPECT_EQ(window->BoardBitmap(), board) << "the board comes back as it was";

    window->Command("Stoppe")->trigger();
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
    EXPECT_TRUE(window->TimerColumns().isActive()) << "the welcome screen's tiles circle";
    EXPECT_TRUE(window->Welcome()->SameGame()->isVisible());
}

TEST_F(MainWindowTest, BackgroundAndTilesetMenusChangeThePictures) {
    Start();
    window->Welcome()->Classic()->click();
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
    window->Command("None1")->trigger(); // the colour dialog is answered with its colour
    EXPECT_TRUE(window->Command("None1")->isChecked());
    EXPECT_NE(window->BoardBitmap(), silkBoard);
    QAction* candy = itemOf("Tileset", "Candy");
    ASSERT_NE(candy, nullptr);
    const QImage ivory = window->BoardBitmap().copy();
    candy->trigger();
    EXPECT_TRUE(candy->isChecked());
    EXPECT_NE(window->BoardBitmap(), ivory);
    window->close();
    Ini prefs;
    ASSERT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Background", -1), 1);
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Tileset", -1), 3 + 0)
        << "Candy is the first tileset found";
}

TEST_F(MainWindowTest, AWholeGameEndsInTheHallOfFame) {
    Start();
    Game().Settings().Winnable = true;
    Game().Settings().AnimateTiles = false;
    window->Welcome()->Classic()->click();
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    ticks.Advance(65'000);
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
    window->TimerClassic().stop();
    Game().Temps(); // the tick that finds the board empty ends the game
    EXPECT_TRUE(answers.Saw("GameOverForm"));
    EXPECT_TRUE(answers.Saw("HallWindow"));
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
    const int traditional = window->Catalogue().LayoutNumber("Traditional");
    EXPECT_EQ(Game().HallOfFame().HallRank(), 1);
    EXPECT_EQ(std::string(Game().HallOfFame().Records(traditional)[0].Name()), "Player1 ");
}

TEST_F(MainWindowTest, RiversFromItsItemsAndPictureWithTheSlideOnShow) {
    Start();
    QAction* easy = window->Command("NewArcadeMahjonggGame1");
    QAction* hard = window->Command("MahJonggRiversNewGameHard1");
    ASSERT_TRUE(easy && hard);
    EXPECT_EQ(easy->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(hard->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    EXPECT_TRUE(window->Command("AnimateTileRivers")->isChecked());
    hard->trigger();
    EXPECT_EQ(Game().Mode(), GameMode::Rivers);
    EXPECT_EQ(Game().TheBoard().TilesAtStart, 144);
    EXPECT_TRUE(window->Command("GiveHint")->isEnabled());
    window->Command("Stoppe")->trigger();
    window->Command("EasyRivers1")->trigger();
    EXPECT_EQ(Game().TheBoard().TilesAtStart, 84);
    window->Command("Stoppe")->trigger();
    window->Welcome()->GamePicture(2)->click();
    EXPECT_EQ(Game().TheBoard().TilesAtStart, 144);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1001);
    easy->trigger();
    EXPECT_EQ(Game().Shared().ScoreCategory, 1000);

    // The block is centred with room for paths: columns 2 and 32, rows 1 and 19 on screen.
    const BoardGeometry& g = Game().Geometry();
    EXPECT_GE(g.CoordX(2 - 1, 0) - TileSide, 0);
    EXPECT_LE(g.CoordX(32 - 1, 0) + g.TileWidth, window->Picture()->width());
    EXPECT_GE(g.CoordY(1 - 1, 0), 0);
    EXPECT_LE(g.CoordY(19 - 1, 0) + g.TileHeight + TileSide, window->Picture()->height());

    // A joined pair whose first pick must slide: the slide shows on screen, then both go.
    Game().Temps();
    const Board& board = Game().TheBoard();
    int a = 0, b = 0;
    for (int g1 = 1; g1 < 84 && a == 0; g1 += 4)
        for (int i = g1; i < g1 + 4 && a == 0; ++i)
            for (int j = g1; j < g1 + 4; ++j)
                if (i != j && CanBeReached(board, i, j) &&
                    std::abs(board.Place(i).Column - board.Place(j).Column) +
                            std::abs(board.Place(i).Row - board.Place(j).Row) >
                        2) {
                    a = i;
                    b = j;
                    break;
                }
    ASSERT_NE(a, 0) << "no pair with a way between in this deal";
    const QImage before = window->Picture()->Shown();
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(a));
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(b));
    EXPECT_TRUE(window->RemovalAnimating());
    QTest::qWait(60);
    EXPECT_NE(window->Picture()->Shown(), before) << "the slide is under way";
    for (int i = 0; i < 300 && window->RemovalAnimating(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(window->RemovalAnimating());
    EXPECT_FALSE(board.Place(a).OnBoard());
    EXPECT_FALSE(board.Place(b).OnBoard());
    EXPECT_EQ(board.TilesLeft, 82);
    // The small repaints left the same picture as painting everything again.
    const QImage shown = window->Picture()->Shown().convertToFormat(QImage::Format_RGB888);
    window->FullRedraw();
    EXPECT_EQ(shown, window->BoardBitmap().convertToFormat(QImage::Format_RGB888));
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
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Highlight", 0), 1);
    EXPECT_TRUE(prefs.ReadBool("Tavuri", "ShowGirls", false));
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "BoardNumber", 0),
              window->Catalogue().LayoutNumber("Traditional"));
    EXPECT_EQ(prefs.ReadString("Tavuri", "Language", ""), "English");
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "MidiNumber", 0), 1) << "Endless";
    EXPECT_EQ(prefs.ReadString("Tavuri", "CustomColors", ""), std::string(96, 'F'));
    for (const char* key :
         {"XPos", "YPos", "WPos", "HPos", "PreviousRes", "Maximize", "FontName", "FontSize",
          "AnimateChain", "SpeedFall", "StartLevel", "Background", "Tileset"})
        EXPECT_TRUE(prefs.KeyExists("Tavuri", key)) << key;
    Ini hall;
    ASSERT_TRUE(hall.Load(dir.File("Hallfame.ini")));
    for (const char* section : {"Rivers", "Rivers2", "Memory", "Clicks3", "Slider2", "Columns"})
        EXPECT_TRUE(hall.KeyExists(section, "Rank10")) << section;

    // The next start reads it all back and asks nothing.
    answers.Seen.clear();
    Start();
    EXPECT_FALSE(answers.Saw("LangForm"));
    EXPECT_TRUE(window->Command("Highlight2")->isChecked());
    EXPECT_TRUE(window->Command("ShowGirls")->isChecked());
}

TEST_F(MainWindowTest, AnotherVersionDropsPicturesTuneAndBounds) {
    dir.Write("Tavuri.ini", "[Tavuri]\r\nCurrentVersion=Tavuri 8.10\r\nBackground=4\r\n"
                            "Tileset=4\r\nMidiNumber=2\r\nXPos=33\r\nYPos=44\r\nWPos=500\r\n"
                            "HPos=400\r\nMaximize=0\r\nLanguage=English\r\nInvert=1\r\n");
    Start();
    const Preferences& p = window->Prefs();
    EXPECT_FALSE(p.Current);
    EXPECT_EQ(window->Catalogue().Backgrounds[p.Resources.Background - 3].Name, "Seashore");
    EXPECT_EQ(window->Catalogue().Tilesets[p.Resources.Tileset - 3].Name, "Ivory");
    EXPECT_EQ(window->Catalogue().Tunes[p.Resources.MidiNumber - 1].Name, "Endless");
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
        dir.Write("Hallfame.ini", bytes + "\n[Traditional]\nRank1=\xff\xfe\nRank2=x\n");
        Start();
        EXPECT_EQ(Game().Mode(), GameMode::Welcome);
        EXPECT_GE(window->Prefs().Resources.Background, 0);
        EXPECT_TRUE(window->isVisible());
        window->Welcome()->Classic()->click();
        EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
        window->close();
        window.reset();
    }
}

TEST_F(MainWindowTest, MissingTunesOrLayoutsStopStartUp) {
    fs::remove_all(dir.Path() / "Musics");
    MainWindow w(dir.Path().string(), ticks);
    NoStartupProgress progress;
    EXPECT_FALSE(w.Init("", progress));
    EXPECT_NE(w.StartError().find("Musics"), std::string::npos);
}

TEST_F(MainWindowTest, ALayoutArgumentIsCopiedInAndPlayedAtOnce) {
    test::ScratchDir elsewhere;
    fs::copy(dir.Path() / "Layouts" / "Arena.lay", elsewhere.Path() / "My Arena.lay");
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\n");
    Start((elsewhere.Path() / "My Arena.lay").string());
    EXPECT_TRUE(FileExists(dir.File("Layouts/My Arena.lay")));
    EXPECT_EQ(Game().Mode(), GameMode::Solitaire);
    EXPECT_EQ(Game().Shared().ScoreCategory, window->Catalogue().LayoutNumber("My Arena"));
}

TEST_F(MainWindowTest, ClicksIsPaintedAndPlayedOnTheGamePicture) {
    Start();
    QPushButton* hard = window->Welcome()->findChild<QPushButton*>("ClicksHardButton");
    ASSERT_NE(hard, nullptr);
    EXPECT_NE(window->Welcome()->findChild<QPushButton*>("ClicksEasyButton"), nullptr);
    EXPECT_NE(window->Welcome()->findChild<QPushButton*>("ClicksNormalButton"), nullptr);
    hard->click();
    ASSERT_EQ(Game().Mode(), GameMode::Clicks);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1021);
    EXPECT_TRUE(window->Command("Undo1")->isEnabled());
    EXPECT_TRUE(window->Command("Restart1")->isEnabled());
    EXPECT_FALSE(window->Command("GiveHint")->isEnabled());
    EXPECT_FALSE(window->Command("Shuffle1")->isEnabled());

    // Every piece is painted where its cell is: a point of its face shows its picture.
    auto& clicks = dynamic_cast<ClicksGame&>(Game().GameFor(GameMode::Clicks));
    const QSize size = window->Picture()->size();
    const ClicksArea area = ClicksArea::In(size.width(), size.height());
    const ClickoList pieces = LoadClicko();
    const auto onFace = [&](int c, int r) {
        return QPoint(area.PictureX(c) + 6 + 3, area.PictureY(r) + 3);
    };
    for (int c = 0; c < ClicksColumns; c += 5)
        for (int r = 0; r < ClicksRows; r += 4) {
            const QImage& piece = pieces[static_cast<size_t>(clicks.Pieces().At(c, r) - 1)];
            EXPECT_EQ(window->BoardBitmap().pixel(onFace(c, r)), piece.pixel(9, 3))
                << c << "," << r;
        }

    // A click on a group's cell removes it; Back puts it back.
    const ClicksBoard dealt = clicks.Pieces();
    QPoint cell;
    for (int c = 0; c < ClicksColumns && cell.isNull(); ++c)
        for (int r = 0; r < ClicksRows && cell.isNull(); ++r)
            if (HasEqualNeighbour(dealt, c, r))
                cell = QPoint(area.Left + 32 * c + 48, area.Top + 32 * r + 48);
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_EQ(clicks.ClicksMoveCount(), 1);
    EXPECT_LT(clicks.Pieces().Pieces(), 216);
    window->Command("Undo1")->trigger();
    EXPECT_EQ(clicks.Pieces(), dealt);

    // "Animate Falling Tiles in Clicks" is an option of its own.
    QAction* animate = window->Command("AnimateClicks");
    ASSERT_NE(animate, nullptr);
    animate->trigger();
    EXPECT_EQ(Game().Settings().AnimateClicks, animate->isChecked());
}

TEST_F(MainWindowTest, SliderIsPlayedOnItsOwnBoxes) {
    Start();
    SliderPanels* panels = window->Slider();
    EXPECT_FALSE(panels->Box()->isVisible());
    QPushButton* easy = window->Welcome()->findChild<QPushButton*>("SliderEasyButton");
    ASSERT_NE(easy, nullptr);
    easy->click();
    ASSERT_EQ(Game().Mode(), GameMode::Slider);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1030);
    EXPECT_FALSE(window->Welcome()->isVisible());
    EXPECT_TRUE(panels->Box()->isVisible());
    EXPECT_TRUE(panels->Next()->isVisible());
    EXPECT_TRUE(panels->Score()->isVisible());
    EXPECT_EQ(panels->Score()->text(), "0");
    // The boxes sit where the game picture's size puts them.
    const QSize size = window->Picture()->size();
    const int left = (size.width() - 469) / 2 - (size.width() - 469) / 2 % 2;
    const int top = (size.height() - 320) / 2;
    EXPECT_EQ(panels->Box()->geometry(), QRect(left, top, 320, 320));
    EXPECT_EQ(panels->Next()->pos(), QPoint(left + 384, top + 36));
    EXPECT_EQ(panels->Score()->pos(), QPoint(left + 364, top + 220));
    EXPECT_FALSE(window->Command("Undo1")->isEnabled());

    // A click on a tile of the box picks it, and the picture shows it inverted.
    auto& slider = dynamic_cast<Slider&>(Game().GameFor(GameMode::Slider));
    SliderCell tile;
    for (int x = 1; x <= 9 && tile.None(); ++x)
        for (int y = 1; y <= 9 && tile.None(); ++y)
            if (slider.Board().Cell(x, y) != 0) tile = {x, y};
    const QPoint centre(16 + 32 * (tile.X - 1) + 16, 13 + 32 * (tile.Y - 1) + 16);
    const QImage before = panels->BoardPicture().copy();
    QTest::mouseClick(panels->Box(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(slider.Selection(), tile);
    EXPECT_NE(panels->BoardPicture(), before);

    // Moving it to an empty neighbour enables Back.
    SliderCell target;
    for (const SliderCell c : {SliderCell{tile.X + 1, tile.Y}, SliderCell{tile.X - 1, tile.Y},
                               SliderCell{tile.X, tile.Y + 1}, SliderCell{tile.X, tile.Y - 1}})
        if (target.None() && SliderBoard::Inside(c.X, c.Y) && slider.Board().Cell(c) == 0)
            target = c;
    ASSERT_FALSE(target.None());
    Game().Settings().AnimateNext = false;
    QTest::mouseClick(panels->Box(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(16 + 32 * (target.X - 1) + 16, 13 + 32 * (target.Y - 1) + 16));
    EXPECT_TRUE(slider.Selection().None());
    EXPECT_TRUE(window->Command("Undo1")->isEnabled());
    window->Command("Undo1")->trigger();
    EXPECT_FALSE(window->Command("Undo1")->isEnabled());
    EXPECT_EQ(slider.Board().TileCount(), 5);

    window->Command("Stoppe")->trigger();
    EXPECT_FALSE(panels->Box()->isVisible());
    EXPECT_TRUE(window->Welcome()->isVisible());
}

TEST_F(MainWindowTest, TheHallOfFameListsAndLaunchesSlider) {
    Start();
    QStringList items;
    // Runs inside the hall-of-fame window, before the answerer would close it.
    QTimer::singleShot(0, [&items] {
        auto* hall = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(hall, nullptr);
        auto* combo = hall->findChild<QComboBox*>("LayoutComboBox");
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        combo->setCurrentIndex(static_cast<int>(items.indexOf("Slider (Hard)")));
        hall->findChild<QPushButton*>("BitBtn2")->click();
    });
    window->Command("Halloffame1")->trigger();
    EXPECT_EQ(items.mid(items.size() - 2), (QStringList{"Slider (Easy)", "Slider (Hard)"}));
    EXPECT_EQ(Game().Mode(), GameMode::Slider);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1031);
    EXPECT_FALSE(Game().Settings().JokerAllow);
}

// Memory from the New menu, its shortcuts and the welcome picture; a tile turned by a click on
// its back shows its face; "New game" plays the same size again.
TEST_F(MainWindowTest, MemoryStartsFromItsMenuItemsAndTheWelcomePicture) {
    Start();
    EXPECT_EQ(window->Command("MahJonggMemoryNewGame1")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(window->Command("MahJonggMemoryNewGameHard1")->shortcut(),
              QKeySequence(Qt::SHIFT | Qt::Key_F4));
    QToolButton* picture = window->Welcome()->GamePicture(3);
    ASSERT_TRUE(picture->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(picture, &enter);
    EXPECT_EQ(window->Welcome()->Description()->text(),
              "Memory game - Play a Concentration game !");

    picture->click();
    ASSERT_EQ(Game().Mode(), GameMode::Memory);
    EXPECT_EQ(Game().Shared().ScoreCategory, 1010);
    EXPECT_EQ(Game().TheBoard().TilesLeft, 32);
    for (const char* name : {"Undo1", "GiveHint", "Shuffle1", "Restart1"})
        EXPECT_FALSE(window->Command(name)->isEnabled()) << name;
    EXPECT_TRUE(window->Command("Pause1")->isEnabled());

    // Tiles 1 and 5 have different faces; face down they look alike.
    const auto face = [this](int tile) {
        const QPoint at = Centre(tile);
        return window->BoardBitmap().copy(at.x() - 8, at.y() - 8, 16, 16);
    };
    EXPECT_EQ(face(1), face(5));
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(1));
    EXPECT_EQ(Game().Play().Selected1, 1);
    QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier, Centre(5));
    EXPECT_EQ(Game().Play().Selected2, 5);
    EXPECT_NE(face(1), face(5)) << "both turned up";

    window->Command("MahJonggMemoryNewGameHard1")->trigger();
    EXPECT_EQ(Game().Shared().ScoreCategory, 1011);
    EXPECT_EQ(Game().TheBoard().TilesLeft, 60);
    window->Command("LastPlayedGame1")->trigger();
    EXPECT_EQ(Game().Shared().ScoreCategory, 1011);
    EXPECT_EQ(Game().TheBoard().TilesLeft, 60);
}

// The state blocks of `tavuri-tool play` output, without the effect lines.
std::vector<std::string> PlayBlocks(const std::string& output) {
    std::vector<std::string> blocks(1);
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("> ")) {
            blocks.emplace_back();
            continue;
        }
        const bool effect = line.starts_with("sound ") || line.starts_with("hint ") ||
                            line.starts_with("message ") || line.starts_with("over ") ||
                            line == "hidden" || line == "refused";
        if (!effect) blocks.back() += line + "\n";
    }
    return blocks;
}

std::string RunPlay(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(tool::Run(args, out, err), 0) << err.str();
    return out.str();
}

// The tool and the window, given the same clicks on the same numbered deal, pass through the
// same states: the window clicked by pixel on the tile faces, the tool by tile numbers.
TEST_F(MainWindowTest, ToolPlayReproducesTheWindowMoveByMove) {
    const std::string layout =
        (test::SourceDir() / "data" / "Layouts" / "Traditional.lay").string();
    std::vector<std::string> args = {"play", "solitaire", "--layout", layout, "--seed", "7"};

    // The moves come from the tool's own blocks: a blocked tile, a covered one, a mismatch and
    // a cancel first, then pairs of free tiles, each chosen from the block before it.
    std::map<std::array<int, 3>, int> tileAt;
    std::vector<int> blocked, free;
    {
        std::istringstream in(PlayBlocks(RunPlay(args))[0]);
        std::map<int, std::array<int, 3>> places;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            if (first == "free") {
                for (int n; words >> n;)
                    free.push_back(n);
            } else if (std::isdigit(static_cast<unsigned char>(first[0]))) {
                std::array<int, 3> p{};
                words >> p[0] >> p[1] >> p[2];
                places[std::stoi(first)] = p;
                tileAt[p] = std::stoi(first);
            }
        }
        for (const auto& [n, p] : places)
            if (std::find(free.begin(), free.end(), n) == free.end()) blocked.push_back(n);
    }
    int covered = 0, visibleBlocked = 0;
    for (int n : blocked) {
        const auto it = std::find_if(tileAt.begin(), tileAt.end(),
                                     [n](const auto& e) { return e.second == n; });
        const auto& p = it->first;
        if (tileAt.contains({p[0], p[1], p[2] + 1}))
            covered = n;
        else if (p[2] == 1 && visibleBlocked == 0)
            visibleBlocked = n;
    }
    ASSERT_NE(covered, 0);
    ASSERT_NE(visibleBlocked, 0);
    int otherGroup = 0;
    for (int n : free)
        if (MatchGroup(n) != MatchGroup(free[0])) otherGroup = n;
    ASSERT_NE(otherGroup, 0);
    for (int n : {visibleBlocked, covered})
        args.insert(args.end(), {"click", std::to_string(n)});
    args.insert(args.end(), {"pair", std::to_string(free[0]), std::to_string(otherGroup), "click",
                             std::to_string(otherGroup)});
    for (int round = 0; round < 12; ++round) {
        const std::vector<std::string> blocks = PlayBlocks(RunPlay(args));
        std::istringstream in(blocks.back());
        std::vector<int> nowFree;
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("free")) {
                std::istringstream words(line.substr(4));
                for (int n; words >> n;)
                    nowFree.push_back(n);
            }
        const auto pair = std::adjacent_find(nowFree.begin(), nowFree.end(), [](int a, int b) {
            return MatchGroup(a) == MatchGroup(b);
        });
        if (pair == nowFree.end()) break;
        args.insert(args.end(), {"pair", std::to_string(*pair), std::to_string(*(pair + 1))});
    }
    const std::vector<std::string> toolBlocks = PlayBlocks(RunPlay(args));
    ASSERT_GE(toolBlocks.size(), 10u);

    Start();
    Game().Settings().RandomSeed1 = true;
    Game().Shared().GameSeed = 7;
    Game().LoadLayoutClick(window->Catalogue().LayoutNumber("Traditional"));
    ASSERT_EQ(Game().Mode(), GameMode::Solitaire);
    const auto windowBlock = [this] {
        std::ostringstream out;
        tool::PrintBoardState(Game(), out, true);
        return out.str();
    };
    const auto clickFace = [this](const std::string& number) {
        const auto at = tool::TileFacePoint(Game(), std::stoi(number));
        if (!at) return;
        QTest::mouseClick(window->Picture(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(at->first, at->second));
        window->FinishRemovalAnimation();
    };
    EXPECT_EQ(windowBlock(), toolBlocks[0]);
    size_t block = 1;
    for (size_t i = 6; i < args.size(); ++block) {
        const bool pair = args[i] == "pair";
        clickFace(args[i + 1]);
        if (pair) clickFace(args[i + 2]);
        i += pair ? 3 : 2;
        ASSERT_LT(block, toolBlocks.size());
        EXPECT_EQ(windowBlock(), toolBlocks[block]) << "after move " << block;
    }
    EXPECT_EQ(block, toolBlocks.size());
    EXPECT_LT(Game().TheBoard().TilesLeft, 144);
}

// Hashira takes the arrow keys before any control: each press that a step sees moves or rotates
// the piece once, a held down arrow falls fast through the keyboard's repeat (whose releases
// are ignored), and a real release ends the fast fall.
TEST_F(MainWindowTest, HashiraPlaysWithRealKeyEvents) {
    Start();
    auto* hashiraButton = window->Welcome()->findChild<QPushButton*>("Column");
    ASSERT_NE(hashiraButton, nullptr);
    EXPECT_EQ(window->Welcome()->findChild<QPushButton*>("StartLevel")->text(), "Level 1");
    hashiraButton->click();
    ASSERT_EQ(Game().Mode(), GameMode::Hashira);
    EXPECT_TRUE(window->TimerColumns().isActive()) << "whatever the screens' animation says";
    auto* panels = static_cast<HashiraPanels*>(window->Box("HashiraPanels"));
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->isVisible());
    EXPECT_EQ(panels->Label("Level")->text(), "1");
    window->TimerColumns().stop(); // the test takes the steps itself
    HashiraWell& well = Game().GameAs<Hashira>(GameMode::Hashira)->Well();
    well = HashiraWell{};
    well.NextPiece = {0, 1, 2};
    Game().Timer1timer();
    ASSERT_EQ(well.HashiraTileCount, 3);
    const auto bottom = [&well]() -> const HashiraTile& { return well.Record(3); };
    EXPECT_FALSE(panels->WellPicture().isNull()) << "the step painted the well";

    // A focused control would take the arrows itself; the filter gets them first.
    auto* edit = new QLineEdit(QStringLiteral("ab"), window.get());
    edit->show();
    edit->setFocus();
    edit->setCursorPosition(2);
    const auto send = [&edit](QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(edit, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Left);
    Game().Timer1timer();
    EXPECT_EQ(bottom().X, 32);
    Game().Timer1timer();
    EXPECT_EQ(bottom().X, 32) << "one move per press";
    send(QEvent::KeyRelease, Qt::Key_Left, true);
    send(QEvent::KeyPress, Qt::Key_Left, true);
    Game().Timer1timer();
    EXPECT_EQ(bottom().X, 0) << "the repeated press moves again";
    send(QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 2) << "the control never saw the arrows";

    send(QEvent::KeyPress, Qt::Key_Up);
    Game().Timer1timer();
    send(QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(well.Record(1).Picture, 2);
    EXPECT_EQ(well.Record(2).Picture, 0);
    EXPECT_EQ(well.Record(3).Picture, 1);

    const double slow = 0.4;
    double y = bottom().Y;
    send(QEvent::KeyPress, Qt::Key_Down);
    Game().Timer1timer();
    EXPECT_DOUBLE_EQ(bottom().Y, y + 8);
    send(QEvent::KeyRelease, Qt::Key_Down, true);
    send(QEvent::KeyPress, Qt::Key_Down, true);
    Game().Timer1timer();
    EXPECT_DOUBLE_EQ(bottom().Y, y + 16) << "held through the keyboard's repeat";
    send(QEvent::KeyRelease, Qt::Key_Down);
    Game().Timer1timer();
    EXPECT_DOUBLE_EQ(bottom().Y, y + 16 + slow) << "the release ends the fast fall";

    // Column 2 full to its top: the next piece ends the game.
    for (int row = 11; row >= 0; --row)
        well.Append({64, 32.0 * row, TileNormal, 3 + row % 2});
    well.HashiraPhase = PhaseNewPiece;
    Game().Timer1timer();
    EXPECT_TRUE(answers.Saw("GameOverForm"));
    EXPECT_EQ(Game().Mode(), GameMode::Welcome);
    EXPECT_FALSE(panels->isVisible());
    send(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 1) << "the filter is gone with the game";
    delete edit;
}

} // namespace
} // namespace tavuri
