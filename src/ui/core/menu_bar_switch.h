// The window's two menu bars, the game's `VO` and the editor's `EditorMenu`, shown one at a time
// in the same QMenuBar; a command of the bar not on show keeps no shortcut.
#pragma once

#include <QKeySequence>

#include <map>
#include <vector>

#include "core/frontend.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tavuri {

class MenuBarSwitch {
public:
    explicit MenuBarSwitch(QMenuBar* bar) : bar_(bar) {}

    // A menu of the editor's bar; its shortcuts rest until that bar shows.
    void AddEditorMenu(QMenu* menu);
    MenuBar Current() const { return current_; }
    // The top-level items of either bar.
    std::vector<QAction*> Items(MenuBar bar) const;
    // Shows the other bar; false when it is already on show.
    bool Show(MenuBar bar);

private:
    void Park(QAction* action, bool park);

    QMenuBar* bar_;
    MenuBar current_ = MenuBar::Game;
    std::vector<QAction*> gameMenus_; // the game menu's titles while the editor menu shows
    std::vector<QMenu*> editorMenus_;
    std::map<QAction*, QKeySequence> parked_;
};

} // namespace tavuri
