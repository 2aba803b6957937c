// The Music menu's list of tunes: one checkable item per tune found, the playing one checked.
#pragma once

#include <functional>
#include <vector>

#include "core/resource_catalogue.h"

class QAction;
class QMenu;

namespace tavuri {

class TuneMenu {
public:
    // menu: the Music menu, its fixed items already in place; the tunes follow them.
    explicit TuneMenu(QMenu* menu) : menu_(menu) {}

    QMenu* Menu() const { return menu_; }
    // One item per tune; choosing tune n (from 1) calls chosen(n).
    void AddTunes(const std::vector<FoundFile>& tunes, const std::function<void(int)>& chosen);
    // Checks tune number (from 1) and unchecks the others; 0 checks none.
    void Check(int number) const;

private:
    QMenu* menu_;
    std::vector<QAction*> items_; // tune n is items_[n - 1]
};

} // namespace tavuri
