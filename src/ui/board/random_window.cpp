// The seed window.
#include "ui/board/random_window.h"
#include "ui/language/plain_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavuri {

// The seed given here is what GameSeed returns if the window closes before any button is used;
// each draw and each OK overwrite it.
RandomWindow::RandomWindow(int gameSeed, std::function<int(int)> newSeed, QWidget* parent)
    : QDialog(parent), gameSeed_(gameSeed), newSeed_(std::move(newSeed)) {
    setObjectName("RandomWindow");
    setWindowTitle(QStringLiteral("New Specific (Seed) Game"));
    auto* group = new QGroupBox(QStringLiteral("Random Seed"), this);
    group->setObjectName("RandomPanel");
    QLabel* label =
        PlainLabel(QStringLiteral("Choose a specific game number (from 1 to 999,999,999)"), group);
    label->setObjectName("RandLabel1");
    field_ = new QLineEdit(QString::number(gameSeed), group);
    field_->setObjectName("RandomSeed");
    // Nine characters cap a typed number at 999,999,999, the top of the announced range, so the
    // int parse in accept cannot overflow. The cap does not keep out other characters, which
    // accept turns into 0.
    field_->setMaxLength(9);
    auto* drawLarge = new QPushButton(QStringLiteral("New random game seed"), group);
    drawLarge->setObjectName("BitBtn2");
    auto* drawSmall = new QPushButton(QStringLiteral("New seed (limit to 0-9999)"), group);
    drawSmall->setObjectName("BitBtn3");
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);

    auto* inner = new QVBoxLayout(group);
    inner->addWidget(label);
    inner->addWidget(field_);
    inner->addWidget(drawLarge);
    inner->addWidget(drawSmall);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group);
    outer->addWidget(ok, 0, Qt::AlignHCenter);
    // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized
    // by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Both draw buttons share Draw and differ only in the upper bound passed to the generator.
    connect(drawLarge, &QPushButton::clicked, this, [this] { Draw(999999999); });
    connect(drawSmall, &QPushButton::clicked, this, [this] { Draw(9999); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void RandomWindow::Draw(int bound) {
    // The drawn seed is stored as well as shown, so closing with the close box still keeps it.
    gameSeed_ = newSeed_(bound);
    field_->setText(QString::number(gameSeed_));
}

void RandomWindow::accept() {
    bool ok = false;
    // The parse is base 10, so "010" reads as 10, while text such as "" or "12a" fails and makes
    // the seed 0.
    const int value = field_->text().toInt(&ok, 10);
    gameSeed_ = ok ? value : 0;
    // The seed is stored before the base accept ends the dialog, so a caller reading GameSeed
    // after exec gets the field's value.
    QDialog::accept();
}

} // namespace tavuri
