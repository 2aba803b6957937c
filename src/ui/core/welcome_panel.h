// The welcome panel `Welcome` (505 x 401) over the game picture: the title, the game
// description line and, per game, its picture and buttons.
#pragma once

#include <QFrame>
#include <QImage>

class QLabel;
class QPushButton;
class QToolButton;

namespace tavuri {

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
    // Centres the two title labels as one line, and the description.
    void CentreTexts();

    QToolButton* SolitairePicture() const { return solitairePicture_; }
    QPushButton* Classic() const { return classic_; }
    QPushButton* TwoPlayers() const { return twoPlayers_; }
    QPushButton* SameGame() const { return sameGame_; }
    QLabel* Description() const { return description_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* title1_;
    QLabel* title2_;
    QLabel* description_;
    QToolButton* solitairePicture_;
    QPushButton* classic_;
    QPushButton* twoPlayers_;
    QPushButton* sameGame_;
};

} // namespace tavuri
