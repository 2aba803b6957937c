// The end-of-game window.
#include "ui/board/game_over_form.h"
#include "ui/language/plain_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace tavuri {

// The picture fills the left column over all five rows; the texts and the button stack in the
// right column.
GameOverForm::GameOverForm(const GameOverText& text, const QImage& picture, QWidget* parent)
    : QDialog(parent) {
    setObjectName("GameOverForm");
    setWindowTitle(QStringLiteral("Board finished !"));
    // Each label is given an object name so that Label can find it later.
    const auto makeLabel = [this](const char* name, const QString& caption) {
        QLabel* label = PlainLabel(caption, this);
        label->setObjectName(name);
        return label;
    };
    QLabel* label1 = makeLabel("Label1", text.Label1);
    QFont big = label1->font();
    big.setBold(true);
    // The first line is bold and four points larger than the label font.
    big.setPointSize(big.pointSize() + 4);
    label1->setFont(big);
    QLabel* label2 = makeLabel("Label2", text.Label2);
    QLabel* fame = makeLabel("EnterFame", QStringLiteral("And you enter the Hall of Fame !"));
    // The hall of fame line is hidden unless the text says the player enters it.
    fame->setVisible(text.EnterFame);
    QFont bold = fame->font();
    bold.setBold(true);
    fame->setFont(bold);
    // An empty final time shows the 00:00 text instead.
    QLabel* finalTime =
        makeLabel("FinalTime", text.FinalTime.isEmpty() ? QStringLiteral("Your final time is 00:00")
                                                        : text.FinalTime);
    finalTime->setFont(bold);
    // A shifted line gets a 24-pixel right margin, which moves its centred text to the left.
    if (text.FinalTimeShiftedLeft) finalTime->setContentsMargins(0, 0, 24, 0);
    auto* image = makeLabel("Image1", QString());
    // A null picture leaves the image label empty, still holding its place in the grid.
    if (!picture.isNull()) image->setPixmap(QPixmap::fromImage(picture));
    auto* ok = new QPushButton(QStringLiteral("Thank you !"), this);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);
    // The button is the default one, so Enter presses it, and it accepts the dialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(image, 0, 0, 5, 1, Qt::AlignCenter);
    grid->addWidget(label1, 0, 1);
    grid->addWidget(label2, 1, 1);
    grid->addWidget(fame, 2, 1);
    grid->addWidget(finalTime, 3, 1);
    grid->addWidget(ok, 4, 1, Qt::AlignHCenter);
    // SetFixedSize keeps the window at the size the layout asks for.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

// Finds a label by its object name (Label1, Label2, EnterFame, FinalTime, Image1); findChild
// returns nullptr when none matches.
QLabel* GameOverForm::Label(const char* objectName) const {
    return findChild<QLabel*>(objectName);
}

} // namespace tavuri
