// A menu's items for the files found.
#include "ui/core/file_items_menu.h"

#include <QMenu>

namespace tavuri {

void FileItemsMenu::AddItems(const std::vector<FoundFile>& files, const QString& namePrefix,
                             const std::function<void(int)>& chosen) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The new items follow whatever the menu already holds.
        QAction* item = menu_->addAction(QString::fromStdString(files[i].Name));
        if (!namePrefix.isEmpty()) item->setObjectName(namePrefix + QString::number(i + 1));
        item->setCheckable(true);
        // The numbers count from 1, so file n is items_[n - 1], which Check relies on.
        const int number = static_cast<int>(i) + 1;
        // The number is captured by value, so each item reports its own; the menu as context ends
        // the connection when the menu is deleted.
        QObject::connect(item, &QAction::triggered, menu_, [chosen, number] { chosen(number); });
        items_.push_back(item);
    }
}

void FileItemsMenu::Check(int number) const {
    // A number outside 1 to Count, 0 among them, matches no item and leaves all of them unchecked.
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->setChecked(static_cast<int>(i) + 1 == number);
}

} // namespace tavuri
