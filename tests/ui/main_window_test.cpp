// The main window's controls: control names for language files, timers, panels.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/welcome_panel.h"
#include "ui/persistence/hall_box.h"

namespace tavuri {
namespace {

TEST(MainWindowControls, CarryTheirControlNames) {
    MainWindow window;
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
                             "Redraw1",
                             "Back1",
                             "Hint3",
                             "Shuffle2",
                             "Pause2",
                             "Restart2",
                             "Stop1"}) {
        QAction* action = window.Command(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), name);
        EXPECT_FALSE(action->text().isEmpty()) << name;
    }
    EXPECT_EQ(window.Command("RandomSolitaireGame1")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(window.Command("NewSpecificGame1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F2));
    for (const char* name : {"ExplorerButton1", "ExplorerButton2", "ExplorerButton3",
                             "ShuffleButton", "PauseButton", "HallFameButton", "ExitButton"})
        ASSERT_NE(window.ToolButton(name), nullptr) << name;
    for (const char* name : {"TilesLeftPanel", "MovesLeftPanel", "TimePanel", "StatusPanel",
                             "TilesLeftLine", "MovesLeftLine", "TimeLine", "StatusText"})
        EXPECT_NE(window.findChild<QLabel*>(name), nullptr) << name;
    EXPECT_EQ(window.Game()->objectName(), "Game");
    EXPECT_EQ(window.HofBox()->width(), 92);
    EXPECT_EQ(window.Welcome()->size(), QSize(505, 401));
    EXPECT_EQ(window.TimerClassic().interval(), 50);
    EXPECT_EQ(window.TimerColumns().interval(), 12);
    EXPECT_EQ(window.TimerColumns().timerType(), Qt::PreciseTimer);
}

} // namespace
} // namespace tavuri
