// A menu's list of found files (the Music menu's tunes, the Language menu's languages): one
// checkable item per file, the chosen one checked.
#pragma once

#include <functional>
#include <vector>

#include "core/resource_catalogue.h"

class QAction;
class QMenu;
class QString;

namespace tavuri {

class FileItemsMenu {
public:
    // menu: the menu, its fixed items already in place; the files' items follow them.
    explicit FileItemsMenu(QMenu* menu) : menu_(menu) {}

    QMenu* Menu() const { return menu_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // One item per file, named namePrefix + its number when a prefix is given; choosing file n
    // (from 1) calls chosen(n).
    void AddItems(const std::vector<FoundFile>& files, const QString& namePrefix,
                  const std::function<void(int)>& chosen);
    // Checks file number (from 1) and unchecks the others; 0 checks none.
    void Check(int number) const;

private:
    QMenu* menu_;
    std::vector<QAction*> items_; // file n is items_[n - 1]
};

} // namespace tavuri
