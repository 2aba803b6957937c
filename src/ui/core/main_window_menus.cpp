// The main window's menus: the game menu `VO` and the pop-up menu of the game picture. Each
// item's object name is its control name, so language files can address it.
#include <QMenu>
#include <QMenuBar>

#include "ui/core/main_window.h"

namespace tavuri {

void MainWindow::BuildMenus() {
    menuBar()->setObjectName("VO");
    QMenu* file = AddMenu(nullptr, "File1", QStringLiteral("&New"));
    AddCommand(file, "LastPlayedGame1", QStringLiteral("New Game"));
    file->addSeparator();
    AddCommand(file, "RandomSolitaireGame1", QStringLiteral("Solitaire (Random)"), Qt::Key_F2);
    AddCommand(file, "NewSpecificGame1", QStringLiteral("Solitaire (Specific)"),
               QKeySequence(Qt::CTRL | Qt::Key_F2));
    AddCommand(file, "MahJonggSolitaire2PlayerSingleComputer1",
               QStringLiteral("Solitaire (2-Player)"), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    file->addSeparator();
    AddCommand(file, "Exit1", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* play = AddMenu(nullptr, "Play1", QStringLiteral("&Play"));
    AddCommand(play, "Undo1", QStringLiteral("&Back"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    AddCommand(play, "GiveHint", QStringLiteral("&Hint"), QKeySequence(Qt::CTRL | Qt::Key_H));
    AddCommand(play, "Shuffle1", QStringLiteral("Shu&ffle"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    AddCommand(play, "Pause1", QStringLiteral("&Pause"), Qt::Key_F12);
    AddCommand(play, "Restart1", QStringLiteral("&Restart"), QKeySequence(Qt::CTRL | Qt::Key_R));
    AddCommand(play, "Stoppe", QStringLiteral("&Stop"), QKeySequence(Qt::CTRL | Qt::Key_X));
    play->addSeparator();
    AddCommand(play, "Vertical", QStringLiteral("Vertical Variation"), {}, true);
    play->addSeparator();
    AddCommand(play, "Changeplayername", QStringLiteral("&Player Name"));
    AddCommand(play, "Halloffame1", QStringLiteral("&Hall of Fame"), Qt::Key_F10);

    QMenu* view = AddMenu(nullptr, "Options1", QStringLiteral("&View"));
    AddCommand(view, "Toolbar1", QStringLiteral("Show &Toolbar"),
               QKeySequence(Qt::CTRL | Qt::Key_T), true);
    AddCommand(view, "ShowTitle", QStringLiteral("Show Status Bar"),
               QKeySequence(Qt::CTRL | Qt::Key_B), true);
    AddCommand(view, "ShowHallFame", QStringLiteral("Show Hall of &Fame"),
               QKeySequence(Qt::CTRL | Qt::Key_F), true);
    AddCommand(view, "ShowGirls", QStringLiteral("Show Manga Girls"),
               QKeySequence(Qt::CTRL | Qt::Key_G), true);
    AddCommand(view, "ShowTime", QStringLiteral("&Show Time Left"),
               QKeySequence(Qt::CTRL | Qt::Key_I), true);
    AddCommand(view, "Moves", QStringLiteral("Show &Moves Left"),
               QKeySequence(Qt::CTRL | Qt::Key_M), true);
    view->addSeparator();
    AddCommand(view, "ShowFave", QStringLiteral("View Favorites Only"), {}, true);
    AddCommand(view, "ViewAllLayouts", QStringLiteral("View All Layouts"), {}, true);
    view->addSeparator();
    AddCommand(view, "CoolStatus", QStringLiteral("Cool Status"), {}, true);
    AddCommand(view, "CoolMouse", QStringLiteral("Cool Mouse"), {}, true);
    AddCommand(view, "FlatButtons", QStringLiteral("Cool Buttons"), {}, true);
    AddCommand(view, "SetMainFont", QStringLiteral("Set Main Font"));
    view->addSeparator();

    QMenu* config = AddMenu(view, "Config", QStringLiteral("Configuration"));
    AddCommand(config, "Winnable", QStringLiteral("Winnable Layouts (in at least one way)"), {},
               true);
    AddCommand(config, "Shuffable", QStringLiteral("Winnable Shuffles (in at least one way)"), {},
               true);
    AddCommand(config, "EnableHall", QStringLiteral("Enable time tracking for the Hall of fame"),
               {}, true);
    AddCommand(config, "GoCheckPause", QStringLiteral("Pause game when losing focus"), {}, true);
    AddCommand(config, "StartupGame", QStringLiteral("Begin game directly at startup"), {}, true);

    QMenu* animations = AddMenu(view, "Animations1", QStringLiteral("Animations"));
    AddCommand(animations, "Animate", QStringLiteral("Animate Board while building it"), {}, true);
    AddCommand(animations, "AnimateTiles", QStringLiteral("Animate Tiles in Solitaire"), {}, true);
    AddCommand(animations, "AnimateCursor", QStringLiteral("Animate Cool Cursor when clicking"), {},
               true);

    layoutMenu_ = AddMenu(nullptr, "Layout1", QStringLiteral("&Layout"));
}

void MainWindow::BuildPopupMenu() {
    popup_ = new QMenu(this);
    popup_->setObjectName("PopupMenu1");
    AddCommand(popup_, "Redraw1", QStringLiteral("Redraw"));
    popup_->addSeparator();
    AddCommand(popup_, "Back1", QStringLiteral("Back"));
    AddCommand(popup_, "Hint3", QStringLiteral("Hint"));
    AddCommand(popup_, "Shuffle2", QStringLiteral("Shuffle"));
    AddCommand(popup_, "Pause2", QStringLiteral("Pause"));
    AddCommand(popup_, "Restart2", QStringLiteral("Restart"));
    AddCommand(popup_, "Stop1", QStringLiteral("Stop"));
}

} // namespace tavuri
