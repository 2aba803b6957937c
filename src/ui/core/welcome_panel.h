// The welcome panel `Welcome` (505 x 401) over the game picture: the title, the game
// description line and, per game, its picture with its buttons below it.
#pragma once

#include <QCursor>
#include <QFrame>
#include <QImage>

#include <array>
#include <vector>

#include "core/game_mode.h"

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace tavuri {

// The welcome picture (1..6) of the game a mode plays: Solitaire's for both Solitaires, then
// the other games in the order of their modes; 0 for a mode that is no game.
int WelcomePictureOf(GameMode mode);

class WelcomePanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int PanelWidth = 505, PanelHeight = 401;

    explicit WelcomePanel(QWidget* parent = nullptr);

    // The Solitaire picture (150 x 100), shown on the button `SpeedButton1`.
    void SetSolitairePicture(const QImage& picture);
    // In the games' modes "Play Same Game Again" shows and becomes the default button, and the
    // title goes for good.
    void EnterGameMode();
    // The game "Play Same Game Again" starts, by its picture (1..6): its description shows
    // now and whenever the pointer is on the button.
    void SetSameGame(int game);
    // Centres the two title labels as one line, and the description.
    void CentreTexts();
    // Makes every button's caption and the description fit their widths (after a language or
    // font change), with a smaller font where the text would be cut.
    void FitTexts();

    // Game n's picture `SpeedButton`n (1 Solitaire .. 6 Hashira) with its hint, in its place
    // of the panel's two rows of three; a game not added has none.
    QToolButton* AddGame(int game, const QImage& picture, const QString& hint);
    QToolButton* GamePicture(int game) const;
    // A button under game n's picture; the buttons of a game share the picture's width.
    QPushButton* AddGameButton(int game, const char* name, const QString& caption);

    QToolButton* SolitairePicture() const { return GamePicture(1); }
    QPushButton* Classic() const { return classic_; }
    QPushButton* TwoPlayers() const { return twoPlayers_; }
    QPushButton* SameGame() const { return sameGame_; }
    QLabel* Description() const { return description_; }
    // The hand cursor of the game pictures.
    void SetPictureCursor(const QCursor& cursor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceButtons(int game);
    void FitDescription();
    void Describe(const QToolButton* picture);

    QLabel* title1_;
    QLabel* title2_;
    QLabel* description_;
    std::array<QToolButton*, 6> pictures_{};
    std::array<std::vector<QPushButton*>, 6> buttons_;
    QPushButton* classic_;
    QPushButton* twoPlayers_;
    QPushButton* sameGame_;
    int sameGameOf_ = 1; // the picture of the game "Play Same Game Again" starts
    QCursor pictureCursor_{Qt::PointingHandCursor};
};

} // namespace tavuri
