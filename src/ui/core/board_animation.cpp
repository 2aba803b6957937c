// Running an animation on the board's copy: its own renderer, shown until the last step.
#include "ui/core/board_animation.h"

#include "presentation/board_renderer.h"
#include "ui/core/game_picture.h"

namespace tavuri {

BoardAnimation::BoardAnimation(GamePicture& picture, std::function<void()> ended)
    : picture_(picture), ended_(std::move(ended)) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (!step_ || !step_(*renderer_)) Finish();
    });
}

BoardAnimation::~BoardAnimation() {
    timer_.stop();
}

const QImage* BoardAnimation::Picture() const {
    return renderer_ ? &renderer_->BoardBitmap() : nullptr;
}

void BoardAnimation::Start(const Board& board, const Setup& setup, const BoardGeometry& geometry,
                           const Tileset& tileset, const BoardView& view, QSize size,
                           const QImage& background, int stepMs) {
    Finish();
    board_ = board;
    step_ = setup(board_);
    renderer_ = std::make_unique<BoardRenderer>(board_, geometry, tileset, view);
    renderer_->Resize(size);
    renderer_->SetBackground(background);
    renderer_->FullRedraw();
    picture_.SetSource(&renderer_->BoardBitmap());
    // Each step shows before the next.
    renderer_->Hooks.Present = [this](const QRect& area) { picture_.repaint(area); };
    if (!step_(*renderer_)) {
        Finish();
        return;
    }
    timer_.setInterval(stepMs);
    timer_.start();
}

void BoardAnimation::Finish() {
    if (!renderer_) return;
    timer_.stop();
    step_ = nullptr;
    picture_.ClearOverlays();
    // The picture stays alive until the window has shown its own again; the animation counts
    // as ended before `ended` runs, which may start the next.
    const std::unique_ptr<BoardRenderer> shown = std::move(renderer_);
    ended_();
}

} // namespace tavuri
