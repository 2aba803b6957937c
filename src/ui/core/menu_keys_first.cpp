// The text box is asked first whether it wants a key (a shortcut override); it is told no for
// the keys of the commands, so the shortcut goes to the command.
#include "ui/core/menu_keys_first.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace tavuri {

MenuKeysFirst::MenuKeysFirst(QList<QAction*> commands, QObject* parent) : QObject(parent) {
    for (QAction* command : commands)
        commands_.append(command);
}

bool MenuKeysFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QPointer<QAction>& command : commands_)
        if (command && command->isEnabled() && command->shortcut() == pressed) {
            event->ignore();
            return true;
        }
    return QObject::eventFilter(watched, event);
}

} // namespace tavuri
