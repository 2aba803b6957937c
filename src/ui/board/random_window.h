// The seed window `TRandomWindow` of "Solitaire (Specific)": the player types or draws the
// number of a specific game.
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace tavuri {

class RandomWindow : public QDialog {
    Q_OBJECT
public:
    // newSeed(limit) draws a new seed 1..limit from the game's one generator.
    RandomWindow(int gameSeed, std::function<int(int)> newSeed, QWidget* parent = nullptr);

    // The seed after the window closed: OK reads the field (0 when it holds no number);
    // the close box keeps what the buttons left.
    int GameSeed() const { return gameSeed_; }
    QLineEdit* Field() const { return field_; }

    void accept() override;

private:
    void Draw(int bound);

    int gameSeed_;
    std::function<int(int)> newSeed_;
    QLineEdit* field_;
};

} // namespace tavuri
