// The welcome panel.
#include "ui/core/welcome_panel.h"

#include "ui/language/plain_text.h"
#include "ui/language/text_fit.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace tavuri {

namespace {
constexpr int TitleTop = 14, DescriptionTop = 62;
constexpr int PictureWidth = 154, PictureHeight = 104, ButtonHeight = 24;
// Two rows of three games, each a picture with its buttons below it.
constexpr int Gap = 10, GamesLeft = (505 - 3 * PictureWidth - 2 * Gap) / 2, GamesTop = 90;
// One row step is the picture, a 2-pixel gap, the button row and 10 pixels of space: 104 + 2 + 24
// + 10 = 140; with GamesLeft = (505 − 462 − 20) / 2 = 11 the three columns are centred.
constexpr int RowPitch = PictureHeight + 2 + ButtonHeight + 10;

// Games 1 to 6 fill two rows of three; game 5 is column 1, row 1, at (11 + 164, 90 + 140) = (175,
// 230).
QPoint GamePlace(int game) {
    const int column = (game - 1) % 3, row = (game - 1) / 3;
    return {GamesLeft + column * (PictureWidth + Gap), GamesTop + row * RowPitch};
}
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
    title1_ = PlainLabel(QStringLiteral("Welcome to"), this);
    title1_->setObjectName("Label1");
    title1_->setFont(titleFont);
    title2_ = PlainLabel(QStringLiteral("Tavuri !"), this);
    title2_->setObjectName("Label2");
    title2_->setFont(titleFont);
    QPalette red = title2_->palette();
    red.setColor(QPalette::WindowText, QColor(128, 0, 0));
    title2_->setPalette(red);

    description_ = PlainLabel(QStringLiteral("Game Description..."), this);
    description_->setObjectName("Label7");
    QFont descriptionFont = description_->font();
    descriptionFont.setBold(true);
    description_->setFont(descriptionFont);

    // Only game 1's picture, with a null image, and its two buttons are made here; the other games
    // come through AddGame and AddGameButton.
    AddGame(
        1, QImage(),
        QStringLiteral("Tile-Matching game - Match the pairs when they're free on their sides !"));
    classic_ = AddGameButton(1, "BitBtn1", QStringLiteral("Classic"));
    classic_->setDefault(true);
    twoPlayers_ = AddGameButton(1, "BitBtn2", QStringLiteral("Two Players"));
    // Centred, 200 wide, below the second row at y = 90 + 2 × 140 = 370, and hidden until
    // EnterGameMode; the filter lets hovering it describe the game it replays.
    sameGame_ = new QPushButton(QStringLiteral("Play Same Game Again"), this);
    sameGame_->setObjectName("SameGameButton");
    sameGame_->setGeometry((PanelWidth - 200) / 2, GamesTop + 2 * RowPitch, 200, 28);
    sameGame_->hide();
    sameGame_->installEventFilter(this);
    CentreTexts();
}

// The slot is taken by reference, so a picture is created once; a later call for the same game
// only replaces the hint and, if the image is not null, the icon. Numbers outside 1 to 6 return
// null.
QToolButton* WelcomePanel::AddGame(int game, const QImage& picture, const QString& hint) {
    if (game < 1 || game > 6) return nullptr;
    QToolButton*& button = pictures_[static_cast<size_t>(game - 1)];
    if (button == nullptr) {
        button = new QToolButton(this);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(game));
        button->setGeometry(QRect(GamePlace(game), QSize(PictureWidth, PictureHeight)));
        button->setIconSize(QSize(150, 100));
        button->setAutoRaise(true);
        // The stored cursor is applied here so pictures made after SetPictureCursor get it too.
        button->setCursor(pictureCursor_);
        // Every move over a picture shows its description, also when the panel appeared
        // under the pointer (no Enter then).
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
    // The hint is also what Describe reads back into the description line.
    SetPlainToolTip(button, hint);
    if (!picture.isNull()) button->setIcon(QIcon(QPixmap::fromImage(picture)));
    return button;
}

QToolButton* WelcomePanel::GamePicture(int game) const {
    return game >= 1 && game <= 6 ? pictures_[static_cast<size_t>(game - 1)] : nullptr;
}

// Each new button is appended and the whole row re-laid, so the buttons always share the picture's
// width.
QPushButton* WelcomePanel::AddGameButton(int game, const char* name, const QString& caption) {
    if (game < 1 || game > 6) return nullptr;
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    buttons_[static_cast<size_t>(game - 1)].push_back(button);
    PlaceButtons(game);
    return button;
}

void WelcomePanel::PlaceButtons(int game) {
    const std::vector<QPushButton*>& row = buttons_[static_cast<size_t>(game - 1)];
    const int n = static_cast<int>(row.size());
    const QPoint place = GamePlace(game);
    for (int i = 0; i < n; ++i) {
        // Bounds come from consecutive integer divisions, so the widths sum to exactly 154 with no
        // gaps: three buttons get bounds 0, 51, 102, 154 and widths 51, 51, 52.
        const int left = place.x() + i * PictureWidth / n,
                  right = place.x() + (i + 1) * PictureWidth / n;
        row[static_cast<size_t>(i)]->setGeometry(left, place.y() + PictureHeight + 2, right - left,
                                                 ButtonHeight);
    }
}

void WelcomePanel::SetPictureCursor(const QCursor& cursor) {
    pictureCursor_ = cursor;
    for (QToolButton* picture : pictures_)
        if (picture != nullptr) picture->setCursor(cursor);
}

void WelcomePanel::SetSolitairePicture(const QImage& picture) {
    SolitairePicture()->setIcon(QIcon(QPixmap::fromImage(picture)));
}

// Same Game takes over the default button from Classic, and the titles are hidden while the
// description stays.
void WelcomePanel::EnterGameMode() {
    sameGame_->show();
    sameGame_->setDefault(true);
    classic_->setDefault(false);
    title1_->hide();
    title2_->hide();
}

// Solitaire and TwoPlayer share picture 1; modes from Rivers to Hashira map to their enum value
// minus one; others give 0, which GamePicture turns into null and Describe ignores.
int WelcomePictureOf(GameMode mode) {
    if (mode == GameMode::Solitaire || mode == GameMode::TwoPlayer) return 1;
    if (mode >= GameMode::Rivers && mode <= GameMode::Hashira) return static_cast<int>(mode) - 1;
    return 0;
}

// The game is kept so hovering the Same Game button describes it later; it is also described now.
void WelcomePanel::SetSameGame(int game) {
    sameGameOf_ = game;
    Describe(GamePicture(game));
}

void WelcomePanel::Describe(const QToolButton* picture) {
    if (picture == nullptr) return;
    description_->setText(ToolTipText(picture));
    FitDescription();
    CentreTexts();
}

// Both title labels are measured as one line joined by a space in title1's font and centred
// together, with title2 placed after title1 and the space; this assumes both use the same font.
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

void WelcomePanel::FitTexts() {
    // A push button draws its text between margins of a few pixels on each side.
    constexpr int ButtonMargins = 8;
    for (QPushButton* button : findChildren<QPushButton*>())
        FitTextToWidth(button, button->text(), button->width() - ButtonMargins);
    FitTextToWidth(title1_, title1_->text() + QLatin1Char(' ') + title2_->text(), PanelWidth - 10);
    // After title1 is shrunk to fit, title2 takes the same font so the two halves match and
    // CentreTexts measures them correctly.
    title2_->setFont(title1_->font());
    FitDescription();
    CentreTexts();
}

void WelcomePanel::FitDescription() {
    FitTextToWidth(description_, description_->text(), PanelWidth - 10);
}

bool WelcomePanel::eventFilter(QObject* watched, QEvent* event) {
    // Moving over a game picture shows its description; over "Play Same Game Again", the
    // description of the game it starts.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == sameGame_) Describe(GamePicture(sameGameOf_));
        for (QToolButton* picture : pictures_)
            if (picture != nullptr && watched == picture) Describe(picture);
    }
    // The event is always passed on, so the buttons still receive their own enter and move events.
    return QFrame::eventFilter(watched, event);
}

} // namespace tavuri
