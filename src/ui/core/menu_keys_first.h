// Lets a window's menu keys reach their commands while a text box has the focus: a box would
// otherwise take keys such as Ctrl+X and Ctrl+E for its own editing.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;

namespace tavuri {

class MenuKeysFirst : public QObject {
    Q_OBJECT
public:
    // Install on the text box; commands are the actions whose keys go first while enabled.
    MenuKeysFirst(QList<QAction*> commands, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QAction>> commands_;
};

} // namespace tavuri
