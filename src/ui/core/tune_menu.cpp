// The Music menu's tune items.
#include "ui/core/tune_menu.h"

#include <QMenu>

namespace tavuri {

// Items follow whatever the menu already holds and are named Tune1, Tune2, …; each captures a copy
// of chosen and its number from 1, with the menu as the connection's context.
void TuneMenu::AddTunes(const std::vector<FoundFile>& tunes,
                        const std::function<void(int)>& chosen) {
    for (std::size_t i = 0; i < tunes.size(); ++i) {
        QAction* item = menu_->addAction(QString::fromStdString(tunes[i].Name));
        item->setObjectName(QStringLiteral("Tune%1").arg(i + 1));
        item->setCheckable(true);
        const int number = static_cast<int>(i) + 1;
        QObject::connect(item, &QAction::triggered, menu_, [chosen, number] { chosen(number); });
        items_.push_back(item);
    }
}

// A checkable item toggles itself when chosen, so calling this keeps just the given tune checked;
// 0 or a number past the list unchecks all.
void TuneMenu::Check(int number) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->setChecked(static_cast<int>(i) + 1 == number);
}

} // namespace tavuri
