// The window's chrome: full screen and its menu at the top row, the decorated menus, the
// toolbar's hints, the bars growing the window back, the cursors, the current-tile preview and
// the progress bar of a tileset rebuild.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "main_window_fixture.h"
#include "platform/ini.h"
#include "ui/core/cool_menu.h"
#include "ui/core/welcome_panel.h"
#include "ui/persistence/hall_box.h"

namespace tavuri {
namespace {

// Adds helpers to MainWindowTest. They deliver pointer events straight to a widget, wait for a
// pending resize to end, and read the preferences file that the window writes into the scratch
// directory.
class ChromeTest : public MainWindowTest {
protected:
    // Builds a move with no button held, at a point in the widget's own coordinates with the
    // matching global point. It goes through sendEvent, so the handlers have run before Move
    // returns. No real pointer moves, so these tests do not depend on focus or on where the window
    // sits on screen.
    void Move(QWidget* widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Delivers a bare Leave event, as when the pointer exits the widget, so any handler that
    // clears hover state runs before the next line.
    void Leave(QWidget* widget) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
    // The side panel's current-tile preview area.
    QImage Preview() { return window->HofBox()->Picture().copy(24, 390, 46, 56); }
    bool Settled() { return !window->ResizePending(); }
    // Waits at most 50 rounds of 10 ms, about half a second, letting events run, and returns early
    // once no resize is pending. It does not fail on a timeout, so callers assert what they need
    // afterwards.
    void Settle() {
        for (int i = 0; i < 50; ++i) {
            QTest::qWait(10);
            if (Settled()) return;
        }
    }
    // A load failure is recorded as a test failure, but the empty Ini is still returned, so the
    // reads that follow fall back to their defaults.
    Ini StoredPreferences() {
        Ini prefs;
        EXPECT_TRUE(prefs.Load(dir.File("Tavuri.ini")));
        return prefs;
    }
};

TEST_F(ChromeTest, ToolbarButtonsCarryTheirHints) {
    Start();
    // Four buttons have hints checked word for word. The loop below then only asks that every
    // other button on the Tools bar has some hint.
    const std::pair<const char*, const char*> hints[] = {{"ExplorerButton2", "Undo move"},
                                                         {"ExplorerButton3", "Show possible moves"},
                                                         {"ShuffleButton", "Shuffle tiles"},
                                                         {"HallFameButton", "Best of the best :)"}};
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(window->ToolButton(name)->toolTip(), hint) << name;
    // Only direct children of the Tools bar count. Names starting with qt_ are Qt's own internal
    // children, so they are skipped.
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->parent() == window->findChild<QToolBar*>("Tools") &&
            !button->objectName().startsWith("qt_")) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        }
    // The buttons that other commands bring have their hints waiting.
    EXPECT_EQ(ToolbarHint("SetMusic"), "Pause music");
    EXPECT_FALSE(ToolbarHint("LayoutButton").isEmpty());
}

TEST_F(ChromeTest, CoolMenuDecoratesEveryMenuAndLendsTheToolbarGlyphs) {
    Start();
    ASSERT_TRUE(window->Command("CoolMenu1")->isChecked()) << "on by default";
    // Gathers each menu-bar title's menu plus the popup menu. The check lambda asserts that all of
    // them are decorated or plain, together with the HightlightMode1 sub-menu and the glyphs of
    // eleven items.
    std::vector<QMenu*> menus;
    for (QAction* title : window->menuBar()->actions())
        if (title->menu() != nullptr) menus.push_back(title->menu());
    menus.push_back(window->PopupMenu());
    const auto check = [&](bool on) {
        for (QMenu* menu : menus)
            EXPECT_EQ(IsDecorated(menu), on) << menu->objectName().toStdString();
        // The sub-menu is found by name, so a missing one counts as undecorated and fails only
        // when on is true.
        EXPECT_EQ(window->findChild<QMenu*>("HightlightMode1") != nullptr &&
                      IsDecorated(window->findChild<QMenu*>("HightlightMode1")),
                  on)
            << "sub-menus too";
        // These items carry the toolbar's icons only while the decoration is on; with it off, each
        // icon must be null.
        for (const char* item : {"LastPlayedGame1", "Undo1", "GiveHint", "Shuffle1", "Pause1",
                                 "Halloffame1", "Exit1", "Back1", "Hint3", "Shuffle2", "Pause2"})
            EXPECT_EQ(!window->Command(item)->icon().isNull(), on) << item;
    };
    check(true);
    // The strip is painted down the menu's left side, clear of the items.
    QMenu* play = window->findChild<QMenu*>("Play1");
    // adjustSize gives the never-shown menu its real size, so grab paints the whole menu.
    play->adjustSize();
    const QImage decorated = play->grab().toImage();
    // Samples x = 8 halfway down, which is inside the strip. A channel sum below 384 means the
    // average channel is below 128.
    const QRgb strip = decorated.pixel(8, decorated.height() / 2);
    EXPECT_LT(qRed(strip) + qGreen(strip) + qBlue(strip), 3 * 128) << "a dark strip";

    window->Command("CoolMenu1")->trigger();
    check(false);
    // Turning the decoration off must drop the left margin kept for the strip. Turning it on again
    // must restore exactly one strip width, so repeated toggles never stack margins.
    EXPECT_EQ(play->contentsMargins().left(), 0);
    window->Command("CoolMenu1")->trigger();
    check(true);
    EXPECT_EQ(play->contentsMargins().left(), TitleStripWidth) << "never added twice";

    // The editor's menu bar takes the decoration when it comes, and gives it back.
    window->SetMenu(MenuBar::Editor);
    EXPECT_TRUE(IsDecorated(window->findChild<QMenu*>("Editor1")));
    // A toggle made while the editor's bar is up must reach the editor's menus too. Switching back
    // to the game bar must then show the off state carried over.
    window->Command("CoolMenu1")->trigger();
    EXPECT_FALSE(IsDecorated(window->findChild<QMenu*>("Editor1")));
    window->SetMenu(MenuBar::Game);
    check(false);
    window->Command("CoolMenu1")->trigger();
    check(true);

    // A paused game's glyph follows the button.
    window->Welcome()->Classic()->click();
    // Equal cache keys mean the item holds the same icon data as the pause button after the pause,
    // not just a picture that looks the same.
    window->Command("Pause1")->trigger();
    EXPECT_EQ(window->Command("Pause1")->icon().cacheKey(),
              window->ToolButton("PauseButton")->icon().cacheKey());
}

TEST_F(ChromeTest, FullScreenHidesTheMenuAndTheTopRowShowsItWithoutALayout) {
    Start();
    // Runs twice, with the decorated menu and with the plain one, triggering the setting only when
    // it differs from the wanted state.
    for (bool cool : {true, false}) {
        SCOPED_TRACE(cool ? "cool menu" : "plain menu");
        if (window->Command("CoolMenu1")->isChecked() != cool)
            window->Command("CoolMenu1")->trigger();
        window->Command("FullScreen")->trigger();
        ASSERT_TRUE(window->IsFullScreen());
        EXPECT_TRUE(window->Command("FullScreen")->isChecked());
        EXPECT_TRUE(window->menuBar()->isHidden());
        // The Maximize key must already be in the file right after entering full screen, before
        // any close.
        EXPECT_TRUE(StoredPreferences().KeyExists("Tavuri", "Maximize")) << "written at once";
        Settle();
        // The size and pixels are kept so that showing and hiding the top-row menu can be shown to
        // leave the board untouched.
        const QSize picture = window->Picture()->size();
        const QImage board = window->BoardBitmap().copy();

        // y = 0 is the picture's top row. A move there shows the menu, which must mirror the bar's
        // titles and follow the decoration setting.
        Move(window->Picture(), QPoint(40, 0));
        ASSERT_NE(window->MenuAtTop(), nullptr);
        EXPECT_TRUE(window->MenuAtTop()->isVisible());
        EXPECT_EQ(window->MenuAtTop()->actions().size(), window->menuBar()->actions().size());
        EXPECT_EQ(IsDecorated(window->MenuAtTop()->actions()[0]->menu()), cool);
        // The wait lets any queued resize run; the picture must keep its size and no resize may be
        // left pending.
        QTest::qWait(30);
        EXPECT_EQ(window->Picture()->size(), picture);
        EXPECT_FALSE(window->ResizePending());
        // y = 60 lies below the top row, so the menu must hide again.
        Move(window->Picture(), QPoint(40, 60));
        EXPECT_FALSE(window->MenuAtTop()->isVisible());
        QTest::qWait(30);
        EXPECT_EQ(window->Picture()->size(), picture);
        EXPECT_EQ(window->BoardBitmap(), board) << "the board was not laid out again";

        // A command chosen from it takes it away.
        Move(window->Picture(), QPoint(40, 0));
        ASSERT_TRUE(window->MenuAtTop()->isVisible());
        // Emitting triggered directly stands for choosing an item without opening any sub-menu.
        emit window->MenuAtTop()->triggered(window->Command("Redraw1"));
        EXPECT_FALSE(window->MenuAtTop()->isVisible());

        window->Command("FullScreen")->trigger();
        EXPECT_FALSE(window->IsFullScreen());
        EXPECT_FALSE(window->menuBar()->isHidden());
        // Back out of full screen, the bar is visible again, and a move to the top row must not
        // show the extra menu.
        Move(window->Picture(), QPoint(40, 0));
        EXPECT_FALSE(window->MenuAtTop()->isVisible()) << "only in full screen";
        // Settling here keeps the second pass from starting in the middle of a resize.
        Settle();
    }
}

// Leaving full screen puts the window back where it was, at its size, and that place is what
// the preferences keep, also when the game closes in full screen.
TEST_F(ChromeTest, LeavingFullScreenRestoresTheWindowsPlace) {
    // Maximize=0 keeps the window normal, so setGeometry takes effect; the ASSERT below confirms
    // the place was accepted before full screen is entered.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nMaximize=0\r\n");
    Start();
    window->showNormal();
    const QRect place(60, 50, 700, 520);
    window->setGeometry(place);
    Settle();
    ASSERT_EQ(window->geometry(), place);
    window->Command("FullScreen")->trigger();
    Settle();
    ASSERT_TRUE(window->IsFullScreen());
    // Closing while still in full screen must store the size from before it, 700 x 520, not the
    // screen's size.
    window->close();
    const Ini prefs = StoredPreferences();
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "WPos", 0), place.width());
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "HPos", 0), place.height());
    // Destroys the first window, so the second Start builds a fresh one from the rewritten file.
    window.reset();

    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nMaximize=0\r\n");
    Start();
    window->showNormal();
    window->setGeometry(place);
    Settle();
    window->Command("FullScreen")->trigger();
    Settle();
    // Entering and leaving full screen within one run must put the geometry back exactly.
    window->Command("FullScreen")->trigger();
    Settle();
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_EQ(window->geometry(), place);
}

TEST_F(ChromeTest, AStoredFullScreenIsEnteredOnTheFirstTick) {
    // Both stored flags must be live as soon as Start returns, with no user action.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nFullScreen=1\r\nMaximize=0\r\n"
                            "SetRes800=1\r\n");
    Start();
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_TRUE(window->Command("FullScreen")->isChecked());
    EXPECT_TRUE(window->Command("Res800")->isChecked());
    // The bitmap already matches the full-screen picture, so the board has been laid out for the
    // new size.
    EXPECT_EQ(window->BoardBitmap().size(), window->Picture()->size());
    // Unchecking Res800 before closing shows that the change is saved, while FullScreen stays set
    // and Maximize keeps the value it had before full screen.
    window->Command("Res800")->trigger();
    window->close();
    const Ini prefs = StoredPreferences();
    EXPECT_TRUE(prefs.ReadBool("Tavuri", "FullScreen", false));
    EXPECT_FALSE(prefs.ReadBool("Tavuri", "SetRes800", true));
    EXPECT_FALSE(prefs.ReadBool("Tavuri", "Maximize", true)) << "as before full screen";
}

TEST_F(ChromeTest, ShowCurrentTileFollowsThePointerAtOnceAndClearsOnLeaving) {
    Start();
    window->Command("ShowCurrentTile")->trigger();
    ASSERT_TRUE(Game().Settings().ShowCurrentTile);
    window->Welcome()->Classic()->click();
    // The preview is cut from y 390 to 446, so the side panel must be at least 446 pixels tall for
    // the copy to lie inside it.
    ASSERT_GE(window->HofBox()->height(), 446);
    const QImage blank = Preview();
    // Both free tiles must show the preview. Each Move is delivered synchronously, so the preview
    // can be read at once.
    const auto pair = FreePair();
    ASSERT_TRUE(pair);
    Move(window->Picture(), Centre(pair->first));
    EXPECT_NE(Preview(), blank) << "shown by the move that reached the tile";
    Move(window->Picture(), QPoint(1, 1));
    EXPECT_EQ(Preview(), blank) << "gone when the pointer leaves the tile";
    Move(window->Picture(), Centre(pair->second));
    EXPECT_NE(Preview(), blank);
    Leave(window->Picture());
    EXPECT_EQ(Preview(), blank) << "gone when the pointer leaves the picture";
    // HoverTile 0 means no tile is under the pointer once it has left.
    EXPECT_EQ(window->View().HoverTile, 0);
}

TEST_F(ChromeTest, TheHandGoesWithCoolMouseAndThePauseAndShowsOnTheWelcomePictures) {
    Start();
    // The window's cursor at start is taken to be the hand, so it must not be the plain arrow.
    const QCursor hand = window->cursor();
    ASSERT_NE(hand.shape(), Qt::ArrowCursor);
    // Only the welcome pictures 1 to 6 that exist are checked; missing ones are skipped.
    for (int game = 1; game <= 6; ++game)
        if (QToolButton* picture = window->Welcome()->GamePicture(game)) {
            EXPECT_EQ(picture->cursor().shape(), hand.shape()) << game;
        }
    window->Welcome()->Classic()->click();
    const auto pair = FreePair();
    ASSERT_TRUE(pair);
    // Moves onto the first free tile and reports whether the picture then shows the hand.
    const auto handOverTile = [&] {
        Move(window->Picture(), Centre(pair->first));
        return window->Picture()->cursor().shape() == hand.shape();
    };
    ASSERT_TRUE(handOverTile());
    // Turning Cool Mouse off resets the cursor at once, before any further move.
    window->Command("CoolMouse")->trigger();
    EXPECT_EQ(window->Picture()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(handOverTile()) << "no hand without Cool Mouse";
    window->Command("CoolMouse")->trigger();
    ASSERT_TRUE(handOverTile());
    // Pausing shows the arrow with no move needed.
    window->Command("Pause1")->trigger();
    ASSERT_EQ(Game().Mode(), GameMode::Paused);
    EXPECT_EQ(window->Picture()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ChromeTest, ARebuiltTilesetShowsTheProgressBarOnlyWhileItIsBuilt) {
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nMaximize=0\r\n");
    Start();
    QProgressBar* bar = window->LoadingBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    std::vector<int> values;
    bool shownWhileBuilding = true;
    // Every value change is recorded, and shownWhileBuilding stays true only if the bar was
    // visible at each change.
    const auto connection = QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        values.push_back(value);
        shownWhileBuilding = shownWhileBuilding && bar->isVisible();
    });
    // Growing the window by 120 x 90 makes the tileset be built again for the new tile size.
    window->resize(window->size() + QSize(120, 90));
    Settle();
    // Disconnecting before the captured locals go out of scope keeps any later value change from
    // touching them.
    QObject::disconnect(connection);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), 43) << "one step per face";
    EXPECT_TRUE(shownWhileBuilding);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ChromeTest, ABarShownAgainGrowsTheWindowBackSoTheBoardKeepsItsSize) {
    // Starts with a 700 x 500 window at the origin, not maximized, so the window's own size can
    // change.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nMaximize=0\r\nXPos=0\r\nYPos=0\r\n"
                            "WPos=700\r\nHPos=500\r\n");
    Start();
    ASSERT_FALSE(window->isMaximized());
    struct Case {
        const char* item;
        bool taller;
    };
    // The toolbar and the title take height; the hall-of-fame side panel takes width.
    for (const Case& c :
         {Case{"Toolbar1", true}, Case{"ShowTitle", true}, Case{"ShowHallFame", false}}) {
        SCOPED_TRACE(c.item);
        Settle();
        const QSize before = window->size();
        // The first trigger hides the bar. The window keeps its size and the picture grows into
        // the freed space, and that grown size is kept as bigger.
        window->Command(c.item)->trigger();
        Settle();
        EXPECT_EQ(window->size(), before) << "hiding keeps the window's size";
        const QSize bigger = window->Picture()->size();
        // Showing the bar again must enlarge the window along the bar's axis only, by enough for
        // the picture to keep the grown size.
        window->Command(c.item)->trigger();
        Settle();
        const QSize after = window->size();
        if (c.taller) {
            EXPECT_GT(after.height(), before.height());
            EXPECT_EQ(after.width(), before.width());
        } else {
            EXPECT_GT(after.width(), before.width());
            EXPECT_EQ(after.height(), before.height());
        }
        EXPECT_EQ(window->Picture()->size(), bigger) << "the game picture keeps its size";
    }
}

TEST_F(ChromeTest, TilesetAndBackgroundAreFoundByNameWhenNewFilesMoveThem) {
    // "Ivory" was the second tileset and "Silk" the fourth background when the file was
    // written; a file sorted before them moves both one place down.
    std::filesystem::copy_file(dir.Path() / "Tilesets" / "Candy.bmp",
                               dir.Path() / "Tilesets" / "Amber.bmp");
    std::filesystem::copy_file(dir.Path() / "Backgrounds" / "Silk.jpg",
                               dir.Path() / "Backgrounds" / "Aurora.jpg");
    // After the two copies, the stored positions 4 and 6 are out of date. The names must win, and
    // on close each stored position must move down one place, to 5 and 7.
    dir.Write("Tavuri.ini", "[Tavuri]\r\nLanguage=English\r\nTileset=4\r\nTilesetName=Ivory\r\n"
                            "Background=6\r\nBackgroundName=Silk\r\n");
    Start();
    const Preferences& p = window->Prefs();
    EXPECT_EQ(window->Catalogue().TilesetName(p.Resources.Tileset), "Ivory");
    EXPECT_EQ(window->Catalogue().BackgroundName(p.Resources.Background), "Silk");
    window->close();
    const Ini prefs = StoredPreferences();
    EXPECT_EQ(prefs.ReadString("Tavuri", "TilesetName", ""), "Ivory");
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Tileset", 0), 5);
    EXPECT_EQ(prefs.ReadString("Tavuri", "BackgroundName", ""), "Silk");
    EXPECT_EQ(prefs.ReadInteger("Tavuri", "Background", 0), 7);
}

TEST_F(ChromeTest, TheWelcomeDescriptionShowsTheGameUnderThePointer) {
    Start();
    QLabel* description = window->Welcome()->Description();
    EXPECT_EQ(description->text(), "Game Description...");
    // Game picture 2 must exist; a move over it changes the description's text.
    QToolButton* rivers = window->Welcome()->GamePicture(2);
    ASSERT_NE(rivers, nullptr);
    Move(rivers, QPoint(20, 20));
    EXPECT_EQ(description->text(), "Rivers game - Connect the matching tiles !");
    // Twice x plus the width equal to the panel width means equal gaps on both sides, allowing one
    // pixel for rounding.
    EXPECT_NEAR(description->x() * 2 + description->width(), WelcomePanel::PanelWidth, 1)
        << "centred";
    // The longer Tile-Matching text must still fit inside the panel.
    Move(window->Welcome()->GamePicture(1), QPoint(20, 20));
    EXPECT_EQ(description->text(),
              "Tile-Matching game - Match the pairs when they're free on their sides !");
    EXPECT_LE(description->width(), WelcomePanel::PanelWidth) << "whole";
}

} // namespace
} // namespace tavuri
