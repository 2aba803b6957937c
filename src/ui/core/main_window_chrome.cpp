// The window's chrome: full screen with its menu at the top edge, the decorated menus with the
// toolbar's glyphs beside their items, and the toolbar buttons' hints.
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "core/tavuri.h"
#include "ui/core/cool_menu.h"
#include "ui/core/main_window.h"

namespace tavuri {

namespace {

// Which toolbar button lends its glyph to which menu item (the glyph holders).
constexpr std::pair<const char*, const char*> MenuGlyphs[] = {
    {"LastPlayedGame1", "ExplorerButton1"},
    {"Undo1", "ExplorerButton2"},
    {"GiveHint", "ExplorerButton3"},
    {"Shuffle1", "ShuffleButton"},
    {"Pause1", "PauseButton"},
    {"About1", "AboutButton"},
    {"Halloffame1", "HallFameButton"},
    {"Exit1", "ExitButton"},
    {"SelectLayout1", "LayoutButton"},
    {"Back1", "ExplorerButton2"},
    {"Hint3", "ExplorerButton3"},
    {"Shuffle2", "ShuffleButton"},
    {"Pause2", "PauseButton"},
    {"Layout2", "LayoutButton"},
};

// The toolbar's hints, by button.
constexpr std::pair<const char*, const char*> ToolbarHints[] = {
    {"ExplorerButton1", "Start a new game"},
    {"ExplorerButton2", "Undo move"},
    {"ExplorerButton3", "Show possible moves"},
    {"ShuffleButton", "Shuffle tiles"},
    {"PauseButton", "Pause the game"},
    {"SetMusic", "Pause music"},
    {"LayoutButton", "Choose a layout"},
    {"HelpButton", "Read the help pages"},
    {"AboutButton", "About Tavuri"},
    {"HallFameButton", "Best of the best :)"},
    {"ExitButton", "Leave Tavuri"},
};

} // namespace

QString ToolbarHint(const char* buttonName) {
    for (const auto& [name, hint] : ToolbarHints)
        if (qstrcmp(name, buttonName) == 0) return QString::fromLatin1(hint);
    return {};
}

// --- Decorated menus

void MainWindow::CoolMenu1Click() {
    Options& o = game_->Settings();
    o.CoolMenu1 = !o.CoolMenu1;
    Command("CoolMenu1")->setChecked(o.CoolMenu1);
    ApplyCoolMenu();
}

void MainWindow::ApplyCoolMenu() {
    const bool on = game_->Settings().CoolMenu1;
    DecorateMenuBar(menuBar(), coolStyle_, on);
    DecorateMenu(popup_, coolStyle_, on);
    if (peekBar_ != nullptr) DecorateMenuBar(peekBar_, coolStyle_, on);
    SetMenuBitmaps();
}

void MainWindow::SetMenuBitmaps() {
    const bool on = game_->Settings().CoolMenu1;
    for (const auto& [item, button] : MenuGlyphs) {
        QAction* action = Command(QString::fromLatin1(item));
        if (action == nullptr) continue;
        const QToolButton* glyph = ToolButton(QString::fromLatin1(button));
        action->setIcon(on && glyph != nullptr ? glyph->icon() : QIcon());
    }
}

// --- Full screen

void MainWindow::FullScreenClick() {
    Options& o = game_->Settings();
    o.FullScreen = !o.FullScreen;
    Command("FullScreen")->setChecked(o.FullScreen);
    ShowMenuAtTop(false);
    if (o.FullScreen) {
        if (!fullScreen_) {
            prefs_.Maximize = isMaximized();
            prefsFile_.WriteMaximize(prefs_.Maximize);
            windowedGeometry_ = isMaximized() ? normalGeometry() : geometry();
        }
        fullScreen_ = true;
        menuBar()->hide();
        showFullScreen();
        // Also where no window manager carries the request out.
        if (const QScreen* screen = this->screen()) setGeometry(screen->geometry());
    } else {
        fullScreen_ = false;
        menuBar()->show();
        // Back to the size and place the window had before, maximised on top of it if it was.
        showNormal();
        if (windowedGeometry_.isValid()) setGeometry(windowedGeometry_);
        if (prefs_.Maximize) showMaximized();
    }
    // The size the window manager gives is laid out once it arrives.
    resizeInstalled_ = true;
    ScheduleFormResize();
}

// A start in full screen: the first tick of the 50 ms timer finds the mark on a bordered window.
void MainWindow::FullScreenTick() {
    Options& o = game_->Settings();
    if (!o.FullScreen || fullScreen_ || closing_) return;
    resizeInstalled_ = true;
    o.FullScreen = false;
    FullScreenClick();
}

// Full screen shows the menu over the top of the window while the pointer touches the top row,
// so the board is never laid out again for it.
void MainWindow::ShowMenuAtTop(bool shown) {
    if (!shown) {
        if (peekBar_ != nullptr) peekBar_->hide();
        return;
    }
    if (!fullScreen_) return;
    if (peekBar_ == nullptr) {
        // Over the top of the window, outside its layout.
        peekBar_ = new QMenuBar(this);
        peekBar_->setObjectName("CoolMenuBar");
        peekBar_->setNativeMenuBar(false);
        peekBar_->setPalette(menuBar()->palette());
        peekBar_->setAutoFillBackground(true);
        // A command chosen from it takes it away before the command runs.
        connect(peekBar_, &QMenuBar::triggered, this, [this] { ShowMenuAtTop(false); });
    }
    if (peekBar_->isVisible()) return;
    peekBar_->clear();
    peekBar_->addActions(menuBar()->actions());
    DecorateMenuBar(peekBar_, coolStyle_, game_->Settings().CoolMenu1);
    peekBar_->setGeometry(0, 0, width(), peekBar_->sizeHint().height());
    peekBar_->raise();
    peekBar_->show();
}

// MenuCall and the top-edge part of FormMouseMove: y is the row in the moved-over widget.
void MainWindow::MenuCall(int y, bool overGamePicture) {
    if (!fullScreen_) return;
    if (y <= 0)
        ShowMenuAtTop(true);
    else if (overGamePicture)
        ShowMenuAtTop(false);
}

} // namespace tavuri
