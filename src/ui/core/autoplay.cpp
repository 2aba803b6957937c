// The self-playing hook for whole-program tests.
#include "ui/core/autoplay.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>

#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"

namespace tavuri {

namespace {

// The press and the release go straight to the widget through sendEvent, so its handlers have run
// before SendClick returns.
void SendClick(QWidget* picture, QPoint at) {
    const QPointF local(at);
    const QPointF global(picture->mapToGlobal(at));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &event);
    }
}

} // namespace

// Tiles are scanned from 1 to TileCount, and the first free tile on the board is paired with a
// later free tile of the same match group, so the lowest such a wins. Tiles off the board or not
// free in the current mode are skipped.
std::optional<std::pair<int, int>> FindFreePair(const TTavuri& game) {
    const Board& board = game.TheBoard();
    for (int a = 1; a <= TileCount; ++a) {
        if (!board.Place(a).OnBoard() || !Dispo(board, game.Mode(), a)) continue;
        for (int b = a + 1; b <= TileCount; ++b)
            if (MatchGroup(a) == MatchGroup(b) && board.Place(b).OnBoard() &&
                Dispo(board, game.Mode(), b))
                return std::pair{a, b};
    }
    return std::nullopt;
}

QPoint TileCentre(const TTavuri& game, int tile) {
    const BoardGeometry& g = game.Geometry();
    const TilePosition p = game.TheBoard().Place(tile);
    // Tile positions count from 1, while the geometry takes zero-based column, row and level;
    // adding half a tile moves the point from the tile's corner to its middle.
    return {g.CoordX(p.Column - 1, p.Level - 1) + g.TileWidth / 2,
            g.CoordY(p.Row - 1, p.Level - 1) + g.TileHeight / 2};
}

Autoplay::Autoplay(MainWindow& window, std::FILE* out) : window_(window), out_(out) {
    // A step runs every 20 ms, from the moment the event loop starts.
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start();
}

void Autoplay::Say(const std::string& line) {
    std::fprintf(out_, "%s\n", line.c_str());
    // Each line is flushed at once, so a test can read the report while the program is still
    // running.
    std::fflush(out_);
}

void Autoplay::Step() {
    // Dialogs run their own loops, in which this timer keeps ticking.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) {
            Say("dialog " + dialog->objectName().toStdString());
            dialog->accept();
        }
        // Even a modal widget that is not a visible dialog makes this step return, so no board
        // click is sent while any modal widget is up.
        return;
    }
    TTavuri& game = window_.Game();
    const GameMode mode = game.Mode();
    // Steps wait while the game is starting or a resize is pending; the records line also waits
    // until then.
    if (mode == GameMode::Starting || window_.ResizePending()) return;
    if (!started_) {
        started_ = true;
        int records = 0;
        const std::int32_t category = game.Shared().ScoreCategory;
        for (const HallRecord& record : game.HallOfFame().Records(category))
            records += record.IsEmpty() ? 0 : 1;
        Say("records " + std::to_string(records));
    }
    if (mode == GameMode::Solitaire) {
        if (const auto pair = FindFreePair(game)) {
            for (const int tile : {pair->first, pair->second})
                SendClick(window_.Picture(), TileCentre(game, tile));
            // The removal animation is ended at once, so the next step already sees a board
            // without the pair.
            window_.FinishRemovalAnimation();
            played_ = true;
        }
        return; // the clock's next tick ends a cleared game
    }
    if (mode != GameMode::Welcome) return; // paused, or between screens
    // "over" is written only if at least one pair was played.
    if (played_) Say("over");
    Say("closing");
    // The timer stops before the window closes, so no further step runs.
    timer_.stop();
    window_.close();
}

} // namespace tavuri
