// The player that whole-program tests start with TAVURI_AUTOPLAY: it wins the Solitaire game
// running in the real window with real clicks, answers every dialog, and closes the window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace tavuri {

class MainWindow;
class TTavuri;

// Two free tiles of one match group, or nothing.
std::optional<std::pair<int, int>> FindFreePair(const TTavuri& game);
// The pixel of the game picture at the middle of a tile's face.
QPoint TileCentre(const TTavuri& game, int tile);

// Reports on out, one line each: "records N" for the current category's hall-of-fame entries
// at the start, "dialog NAME" for each dialog answered, "over" when the game has ended and
// "closing" when it closes the window.
class Autoplay : public QObject {
public:
    Autoplay(MainWindow& window, std::FILE* out);

private:
    void Step();
    void Say(const std::string& line);

    MainWindow& window_;
    std::FILE* out_;
    QTimer timer_;
    bool started_ = false;
    bool played_ = false;
};

} // namespace tavuri
