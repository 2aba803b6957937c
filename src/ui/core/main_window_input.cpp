// Input and time: the mouse on the game picture (cursor, hover mark, picks), keys, the focus,
// the two timers, and the removal animation's steps.
#include <QApplication>

#include <array>
#include <cmath>
#include <memory>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>

#include "board/free_rule.h"
#include "board/geometry.h"
#include "board/tile_set.h"
#include "core/tavuri.h"
#include "presentation/board_renderer.h"
#include "ui/core/arrow_key_filter.h"
#include "ui/core/game_picture.h"
#include "ui/core/main_window.h"
#include "ui/core/welcome_panel.h"
#include "ui/games/removal_slide_show.h"
#include "ui/games/river_slide_show.h"

namespace tavuri {

namespace {

// Qt's right and middle buttons keep their own meaning; every other button, including extra side
// buttons, reaches the game as a left click.
MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

// A Rivers slide shows each place of its path this long.
constexpr int RiverSlideStepMs = 35;

// Rounded toward zero to an even number.
int Even(int v) {
    // In C++ the remainder keeps the sign of `v`, so 7 gives 6 and -3 gives -2 (-3 - (-1)).
    return v - v % 2;
}

} // namespace

// The pressed hand shows only when both CoolMouse and AnimateCursor are on. `pressedCursor_` stops
// a second press from setting it again, and ButtonUp clears it.
void MainWindow::HandDown(QMouseEvent*) {
    const Options& o = game_->Settings();
    if (o.CoolMouse && o.AnimateCursor && !pressedCursor_) {
        pressedCursor_ = true;
        game_picture_->setCursor(handPressed_);
    }
}

// The game gets the click on release, not on press, with the pointer's position in game-picture
// pixels; the board origin is not subtracted here.
void MainWindow::ButtonUp(QMouseEvent* event) {
    if (pressedCursor_) {
        pressedCursor_ = false;
        game_picture_->setCursor(hand_);
    }
    // A click ends any removal animation that is still playing before the game acts on the click.
    FinishRemovalAnimation();
    const QPoint at = event->position().toPoint();
    game_->ButtonDown(ButtonOf(event->button()), at.x(), at.y());
}

// The hover path first handles modes that need no tile lookup. Then it lets a game with its own
// pieces answer. Only after that does it look up the board tile, set the pointer and move the
// hover mark.
void MainWindow::FormMouseMove(QMouseEvent* event) {
    MenuCall(event->position().toPoint().y(), true);
    const GameMode mode = game_->Mode();
    if (mode == GameMode::Welcome) game_picture_->setCursor(Qt::ArrowCursor);
    if (mode == GameMode::LayoutEditor) {
        // The ghost tile follows the pointer.
        const BoardGeometry& g = game_->Geometry();
        const QPoint at = event->position().toPoint();
        game_->GameFor(mode).Hover(at.x() - g.BoardOriginX, at.y() - g.BoardOriginY);
        return;
    }
    // This test depends on the enum order: every mode declared from Solitaire through Clicks
    // counts as a board game.
    const bool boardMode = mode >= GameMode::Solitaire && mode <= GameMode::Clicks;
    if (!boardMode) return;
    // With highlighting off, only Solitaire and TwoPlayer go on, and only to set the pointer's
    // look further down.
    if (view_.Highlight == HighlightMode::None && mode != GameMode::Solitaire &&
        mode != GameMode::TwoPlayer)
        return;
    const Options& o = game_->Settings();
    const BoardGeometry& g = game_->Geometry();
    const QPoint at = event->position().toPoint();
    // A game on a board of its own only sets the pointer's look.
    if (const auto piece =
            game_->GameFor(mode).PieceUnder(at.x() - g.BoardOriginX, at.y() - g.BoardOriginY)) {
        // An empty piece value gives the arrow, and any other value gives the hand. The pointer is
        // left alone while the pressed hand is showing.
        if (o.CoolMouse && !pressedCursor_)
            game_picture_->setCursor(*piece ? hand_ : QCursor(Qt::ArrowCursor));
        return;
    }
    // WhatTileThere takes board-relative coordinates and returns 0 when no tile is under the
    // pointer.
    const int tile =
        WhatTileThere(game_->TheBoard(), g, at.x() - g.BoardOriginX, at.y() - g.BoardOriginY);
    if (o.CoolMouse && !pressedCursor_) {
        if (tile == 0)
            game_picture_->setCursor(Qt::ArrowCursor);
        else
            game_picture_->setCursor(hand_);
    }
    // Past this point only the hover mark is left to handle, and that needs a highlight style.
    if (view_.Highlight == HighlightMode::None) return;
    const Board& board = game_->TheBoard();
    // The Vertical option picks which free-tile rule decides whether the tile can be taken.
    const bool free = o.Vertical ? Dispo_Vertical(board, mode, tile) : Dispo(board, mode, tile);
    // Example: with OnlyPossibleMoves on in Solitaire, a blocked tile is no candidate, so the mark
    // is cleared. In Memory every tile under the pointer is marked, free or not.
    const bool candidate = tile != 0 && (!o.OnlyPossibleMoves || mode == GameMode::Memory || free);
    SetHoverTile(candidate ? tile : 0);
}

// The mark of the tile under the pointer moves to `tile` (0: none), and "Show Current Tile"
// shows the same tile in the side panel at once.
void MainWindow::SetHoverTile(int tile) {
    // Asking for the tile that is already marked does nothing, so no redraw or panel repaint
    // happens.
    const int old = view_.HoverTile;
    if (tile == old) return;
    // The renderer draws from `view_`, so the view is brought up to date before any tile is
    // redrawn.
    SyncView();
    // The old tile is redrawn while HoverTile is already 0, so it loses its mark. The new tile is
    // redrawn only after HoverTile names it, so it gains the mark.
    view_.HoverTile = 0;
    if (old != 0) renderer_->HLRedrawTile(old);
    // HoverTile holds 8 bits, so tile numbers have to stay within 0 to 255.
    view_.HoverTile = static_cast<std::uint8_t>(tile);
    if (tile != 0) renderer_->HLRedrawTile(tile);
    const Options& o = game_->Settings();
    // The side panel shows the hovered tile only in Solitaire, and only while both ShowCurrentTile
    // and ShowHallFame are on.
    if (o.ShowCurrentTile && o.ShowHallFame && game_->Mode() == GameMode::Solitaire) PaintPanel();
}

// The mark is cleared when the pointer leaves the picture, in every board mode except the layout
// editor. The check is skipped while the window is closing.
void MainWindow::FormMouseLeave() {
    if (UsesBoard(game_->Mode()) && game_->Mode() != GameMode::LayoutEditor && !closing_)
        SetHoverTile(0);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Qt's key code is turned into the controller's key, and the Alt state is passed along with
    // it.
    game_->FormKeyDown(ControllerKey(event->key()), (event->modifiers() & Qt::AltModifier) != 0);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // The keyboard's auto-repeat releases a held key before each repeated press.
    if (event->isAutoRepeat()) return;
    game_->FormKeyUp();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Mouse moves over the toolbar also reach MenuCall, with `false` where the game picture passes
    // `true`.
    if (watched == tools_ && event->type() == QEvent::MouseMove)
        MenuCall(static_cast<QMouseEvent*>(event)->position().toPoint().y(), false);
    // The status bar's "Time" and "Moves left" captions switch their fields.
    if (event->type() == QEvent::MouseButtonRelease) {
        // The panels are looked up by object name on every release.
        if (watched == Field("TimePanel")) Command("ShowTime")->trigger();
        if (watched == Field("MovesLeftPanel")) Command("Moves")->trigger();
    }
    // The event always goes on to the base class, so nothing is swallowed here.
    return QMainWindow::eventFilter(watched, event);
}

// Any state other than Active counts as leaving the application, including hidden and suspended.
void MainWindow::ApplicationStateChanged(Qt::ApplicationState state) {
    if (closing_) return;
    if (state == Qt::ApplicationActive) {
        game_->FormActivate();
    } else {
        // A removal animation still running is brought to its end before the game is told it lost
        // the focus.
        FinishRemovalAnimation();
        game_->FormDeactivate();
    }
}

// One tick of the slower timer runs the full-screen step first, then the game's own tick, then the
// music sync.
void MainWindow::Temps() {
    if (closing_) return;
    FullScreenTick();
    game_->Temps();
    SyncMusic();
}

// The running game's step, and the animated pause and welcome screens: sprites circling over
// the background.
void MainWindow::Timer1Timer() {
    // The game's step always runs, except while closing. The sprites below run only when
    // AnimatePause is on and the mode is Paused or Welcome.
    if (closing_) return;
    game_->Timer1timer();
    const GameMode mode = game_->Mode();
    if (!game_->Settings().AnimatePause || (mode != GameMode::Paused && mode != GameMode::Welcome))
        return;
    // Function statics, so the pictures are read from the resources once, on the first tick that
    // draws sprites.
    static const QImage pause(QStringLiteral(":/bitmaps/36.png"));
    static const std::array<QImage, 6> logos = [] {
        std::array<QImage, 6> pictures;
        // The six logo pictures come from the resource files 51.png through 56.png.
        for (int k = 0; k < 6; ++k)
            pictures[static_cast<size_t>(k)] =
                QImage(QStringLiteral(":/bitmaps/%1.png").arg(51 + k));
        return pictures;
    }();
    const int gw = pictureSize_.width(), gh = pictureSize_.height();
    std::vector<GamePicture::Overlay> sprites;
    if (game_->Mode() == GameMode::Paused) {
        // Each pause tick moves time on by 2. Example with an 800×600 picture at t = 0: sprite A
        // is at x = Even(0 + 325) = 324 and y = 190 + 270 = 460; sprite B is at x = 324 and y =
        // 270.
        animationCounter_ += 2;
        const double t = animationCounter_;
        const int xA =
            Even(static_cast<int>(std::trunc(std::sin(-t / 100) * 200)) + (gw - 150) / 2);
        const int yA = static_cast<int>(std::trunc(std::cos(t / 200) * 190)) + (gh - 60) / 2;
        const int xB = Even((gw - 150) / 2 - static_cast<int>(std::trunc(std::sin(t / 150) * 200)));
        const int yB = (gh - 60) / 2 - static_cast<int>(std::trunc(std::sin(-t / 300) * 190));
        sprites = {{pause, QPoint(xA, yA)}, {pause, QPoint(xB, yB)}};
    } else if (game_->Mode() == GameMode::Welcome && gh >= WelcomePanel::PanelHeight) {
        // The logos are centred by the tile size. The horizontal swing of gw/2 + w carries them
        // past both side edges, and the vertical swing of gh/2 lets them leave half their height
        // over the top and bottom.
        const int w = tileset_.TileWidth(), h = tileset_.TileHeight();
        for (int i = 0; i <= 5; ++i) {
            // Each logo moves the counter on by one, and the 5 taken off after the loop leave a
            // net step of 1 per tick. Logo i therefore uses t = start + i + 1 and also gets a
            // phase shift of 10·i.
            ++animationCounter_;
            const double t = animationCounter_;
            const int x =
                Even(static_cast<int>(std::trunc(std::sin((-10 * i - t) / 100) * (gw / 2 + w))) +
                     (gw - w) / 2);
            const int y = static_cast<int>(std::trunc(std::cos((10 * i + t) / 100) * (gh / 2))) +
                          (gh - h) / 2;
            // The logos are pushed in reverse order, so the last picture is drawn first.
            sprites.push_back({logos[static_cast<size_t>(5 - i)], QPoint(x, y)});
        }
        animationCounter_ -= 5;
    }
    // The list is set even when it is empty. A welcome picture shorter than the panel therefore
    // shows no sprites.
    game_picture_->SetOverlays(std::move(sprites));
}

// --- The removal animation

void MainWindow::AnimateRemoval(const RemovalAnimation& animation) {
    // Starting a new animation first completes the one before it.
    FinishRemovalAnimation();
    if (!tileset_.Ready()) {
        // Without a ready tileset nothing can be drawn, so the game is told at once that the
        // removal is done.
        game_->RemovalAnimationDone();
        return;
    }
    StartAnimation(
        [this, animation](Board& copy) -> BoardAnimation::Step {
            auto show = std::make_shared<RemovalSlideShow>(
                animation, copy, game_->Geometry(), *game_picture_,
                [this](int tile) { return TilePicture(tile); });
            return [show](BoardRenderer&) { return show->Step(); };
        },
        15);
}

// Same sequence as AnimateRemoval: finish the previous animation, answer at once when the tileset
// is not ready, and otherwise start a river slide show that advances every 35 ms.
void MainWindow::AnimateRiverSlide(const RiverSlide& slide) {
    FinishRemovalAnimation();
    if (!tileset_.Ready()) {
        game_->RemovalAnimationDone();
        return;
    }
    // No selection or hint marks while the found path is shown.
    view_.PathFound = true;
    StartAnimation(
        [slide](Board& copy) -> BoardAnimation::Step {
            auto show = std::make_shared<RiverSlideShow>(slide, copy);
            return [show](BoardRenderer& renderer) { return show->Step(renderer); };
        },
        RiverSlideStepMs);
}

void MainWindow::StartAnimation(const BoardAnimation::Setup& setup, int stepMilliseconds) {
    // `view_` is synced first, so the animation starts from the current highlight and display
    // state.
    SyncView();
    animation_->Start(game_->TheBoard(), setup, game_->Geometry(), tileset_, view_, pictureSize_,
                      backgroundBitmap_, stepMilliseconds);
}

// A tile as the board shows it, transparent where the mask cell is white.
QImage MainWindow::TilePicture(int tile) const {
    // The cell is wider and taller than the tile by TileSide, so the side edge is part of the
    // picture.
    const int w = tileset_.TileWidth() + TileSide, h = tileset_.TileHeight() + TileSide;
    const QImage& bitmap = tileset_.TilesetBitmap();
    // The copy is converted to ARGB32 so that writing pixel 0 makes it fully transparent.
    QImage picture = bitmap.copy(QRect(tileset_.CellOrigin(FaceCell(TileFace(tile))), QSize(w, h)))
                         .convertToFormat(QImage::Format_ARGB32);
    const QImage mask = bitmap.copy(QRect(tileset_.CellOrigin(MaskCell), QSize(w, h)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qGray(mask.pixel(x, y)) > 127) picture.setPixel(x, y, 0);
    return picture;
}

} // namespace tavuri
