// The end-of-game window `TGameOverForm`: the verdict, the final time and a picture.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;

namespace tavuri {

struct GameOverText {
    QString Label1 = QStringLiteral("Congratulations !");
    QString Label2 = QStringLiteral("You finished the board...");
    QString FinalTime = QStringLiteral("Your final time is 00:00");
    bool EnterFame = false;            // shows "And you enter the Hall of Fame !"
    bool FinalTimeShiftedLeft = false; // the two-player verdict sits 24 pixels further left
};

class GameOverForm : public QDialog {
    Q_OBJECT
public:
    GameOverForm(const GameOverText& text, const QImage& picture, QWidget* parent = nullptr);

    QLabel* Label(const char* objectName) const;
};

} // namespace tavuri
