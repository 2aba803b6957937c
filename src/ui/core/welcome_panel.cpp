// The welcome panel.
#include "ui/core/welcome_panel.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tavuri {

namespace {
constexpr int TitleTop = 14, DescriptionTop = 62, GamesTop = 130;
constexpr int PictureWidth = 154, PictureHeight = 104;
// Solitaire's picture and its buttons, centred as one block.
constexpr int ButtonWidth = 160, GamesLeft = (505 - PictureWidth - 10 - ButtonWidth) / 2;
} // namespace

WelcomePanel::WelcomePanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Welcome");
    setFixedSize(PanelWidth, PanelHeight);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(pal);

    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(20);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title1_ = new QLabel(QStringLiteral("Welcome to"), this);
    title1_->setObjectName("Label1");
    title1_->setFont(titleFont);
    title2_ = new QLabel(QStringLiteral("Tavuri !"), this);
    title2_->setObjectName("Label2");
    title2_->setFont(titleFont);
    QPalette red = title2_->palette();
    red.setColor(QPalette::WindowText, QColor(128, 0, 0));
    title2_->setPalette(red);

    description_ = new QLabel(QStringLiteral("Game Description..."), this);
    description_->setObjectName("Label7");
    QFont descriptionFont = description_->font();
    descriptionFont.setBold(true);
    description_->setFont(descriptionFont);

    solitairePicture_ = new QToolButton(this);
    solitairePicture_->setObjectName("SpeedButton1");
    solitairePicture_->setGeometry(GamesLeft, GamesTop, PictureWidth, PictureHeight);
    solitairePicture_->setIconSize(QSize(150, 100));
    solitairePicture_->setAutoRaise(true);
    solitairePicture_->setToolTip(
        QStringLiteral("Tile-Matching game - Match the pairs when they're free on their sides !"));
    solitairePicture_->installEventFilter(this);

    const int buttonLeft = GamesLeft + PictureWidth + 10;
    classic_ = new QPushButton(QStringLiteral("Classic"), this);
    classic_->setObjectName("BitBtn1");
    classic_->setGeometry(buttonLeft, GamesTop + 6, ButtonWidth, 28);
    classic_->setDefault(true);
    twoPlayers_ = new QPushButton(QStringLiteral("Two Players"), this);
    twoPlayers_->setObjectName("BitBtn2");
    twoPlayers_->setGeometry(buttonLeft, GamesTop + 38, ButtonWidth, 28);
    sameGame_ = new QPushButton(QStringLiteral("Play Same Game Again"), this);
    sameGame_->setObjectName("SameGameButton");
    sameGame_->setGeometry(buttonLeft, GamesTop + 70, ButtonWidth, 28);
    sameGame_->hide();
    CentreTexts();
}

void WelcomePanel::SetSolitairePicture(const QImage& picture) {
    solitairePicture_->setIcon(QIcon(QPixmap::fromImage(picture)));
}

void WelcomePanel::EnterGameMode() {
    sameGame_->show();
    sameGame_->setDefault(true);
    classic_->setDefault(false);
    title1_->hide();
    title2_->hide();
}

void WelcomePanel::CentreTexts() {
    const QString line = title1_->text() + QLatin1Char(' ') + title2_->text();
    const QFontMetrics metrics(title1_->font());
    const int left = (PanelWidth - metrics.horizontalAdvance(line)) / 2;
    title1_->adjustSize();
    title2_->adjustSize();
    title1_->move(left, TitleTop);
    title2_->move(left + metrics.horizontalAdvance(title1_->text() + QLatin1Char(' ')), TitleTop);
    description_->adjustSize();
    description_->move((PanelWidth - description_->width()) / 2, DescriptionTop);
}

bool WelcomePanel::eventFilter(QObject* watched, QEvent* event) {
    // Moving over a game picture shows its description.
    if (watched == solitairePicture_ && event->type() == QEvent::Enter) {
        description_->setText(solitairePicture_->toolTip());
        CentreTexts();
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace tavuri
