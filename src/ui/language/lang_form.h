// The first-start language chooser `TLangForm`.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace tavuri {

class LangForm : public QDialog {
    Q_OBJECT
public:
    // captions: the Language menu's captions; selected: the checked one's index or -1.
    LangForm(const QStringList& captions, int selected, QWidget* parent = nullptr);

    // The caption picked, empty when none is selected.
    QString Chosen() const;
    QListWidget* List() const { return list_; }

private:
    QListWidget* list_;
};

} // namespace tavuri
