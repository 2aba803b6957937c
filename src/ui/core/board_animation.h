// The short animations that play on a copy of the board while the game waits for them: the
// removal's two tiles sliding off, or a Rivers tile moving along its path. The copy has a board
// picture of its own, shown in place of the game's until the animation ends.
#pragma once

#include <QImage>
#include <QTimer>

#include <functional>
#include <memory>

#include "board/board.h"

namespace tavuri {

struct BoardGeometry;
class BoardRenderer;
class GamePicture;
class Tileset;
struct BoardView;

class BoardAnimation {
public:
    // One step of an animation, given the copy's renderer: true while more steps follow.
    using Step = std::function<bool(BoardRenderer&)>;
    // Readies the copy before it is first painted, and gives the steps that will change it.
    using Setup = std::function<Step(Board& copy)>;

    // `ended` is called once each animation has ended, by itself or by Finish; it may start
    // the next one.
    BoardAnimation(GamePicture& picture, std::function<void()> ended);
    ~BoardAnimation();

    bool Running() const { return renderer_ != nullptr; }
    // The picture on show while the animation runs.
    const QImage* Picture() const;
    // Copies `board`, readies the copy, paints it afresh as the game picture does, shows it,
    // runs the first step and the others every stepMs milliseconds. An animation still running
    // is finished first.
    void Start(const Board& board, const Setup& setup, const BoardGeometry& geometry,
               const Tileset& tileset, const BoardView& view, QSize size,
               const QImage& background, int stepMs);
    // Runs the animation to its end at once.
    void Finish();

private:
    GamePicture& picture_;
    std::function<void()> ended_;
    QTimer timer_;
    Board board_;
    std::unique_ptr<BoardRenderer> renderer_;
    Step step_;
};

} // namespace tavuri
