// Swapping the game's and the editor's menu bars, with their shortcuts parked and restored.
#include "ui/core/menu_bar_switch.h"

#include <QMenu>
#include <QMenuBar>

namespace tavuri {

namespace {

// Every command under the given titles, submenus opened.
std::vector<QAction*> CommandsOf(const std::vector<QAction*>& titles) {
    std::vector<QAction*> commands;
    std::vector<QMenu*> open;
    for (QAction* t : titles)
        if (t->menu() != nullptr) open.push_back(t->menu());
    while (!open.empty()) {
        QMenu* m = open.back();
        open.pop_back();
        for (QAction* a : m->actions()) {
            if (a->menu() != nullptr)
                open.push_back(a->menu());
            else
                commands.push_back(a);
        }
    }
    return commands;
}

} // namespace

void MenuBarSwitch::AddEditorMenu(QMenu* menu) {
    editorMenus_.push_back(menu);
    if (current_ != MenuBar::Editor)
        for (QAction* a : menu->actions())
            Park(a, true);
}

// Ctrl+X is "Stop" in one bar and "Move to bottom" in the other, so only one set may listen.
void MenuBarSwitch::Park(QAction* action, bool park) {
    if (park) {
        if (action->shortcut().isEmpty() || parked_.count(action) != 0) return;
        parked_[action] = action->shortcut();
        action->setShortcut({});
    } else if (const auto it = parked_.find(action); it != parked_.end()) {
        action->setShortcut(it->second);
        parked_.erase(it);
    }
}

std::vector<QAction*> MenuBarSwitch::Items(MenuBar bar) const {
    if (bar == MenuBar::Game) {
        if (current_ != MenuBar::Game) return gameMenus_;
        const QList<QAction*> titles = bar_->actions();
        return {titles.begin(), titles.end()};
    }
    std::vector<QAction*> items;
    for (QMenu* m : editorMenus_)
        items.push_back(m->menuAction());
    return items;
}

bool MenuBarSwitch::Show(MenuBar bar) {
    if (bar == current_) return false;
    // The game menu is taken as it stands, with any menu added to it since.
    if (current_ == MenuBar::Game) {
        const QList<QAction*> titles = bar_->actions();
        gameMenus_.assign(titles.begin(), titles.end());
    }
    const std::vector<QAction*> leaving = Items(current_);
    const std::vector<QAction*> coming = Items(bar);
    for (QAction* a : CommandsOf(leaving))
        Park(a, true);
    for (QAction* a : leaving)
        bar_->removeAction(a);
    current_ = bar;
    for (QAction* a : CommandsOf(coming))
        Park(a, false);
    for (QAction* a : coming)
        bar_->addAction(a);
    bar_->setObjectName(bar == MenuBar::Editor ? "EditorMenu" : "VO");
    return true;
}

} // namespace tavuri
