// The language chooser.
#include "ui/language/lang_form.h"
#include "ui/language/plain_text.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavuri {

LangForm::LangForm(const QStringList& captions, int selected, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("LangForm");
    setWindowTitle(QStringLiteral("Welcome to Tavuri"));
    QLabel* label = PlainLabel(QStringLiteral("Choose your language :"), this);
    label->setObjectName("Label1");
    list_ = new QListWidget(this);
    list_->setObjectName("LanguageList");
    list_->addItems(captions);
    // An index outside the list, such as -1, leaves no row current.
    if (selected >= 0 && selected < captions.size()) list_->setCurrentRow(selected);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    setFixedSize(218, 253);
}

QString LangForm::Chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    // A current item is not enough: it must also be selected, so a list the player deselected
    // yields an empty string.
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

} // namespace tavuri
