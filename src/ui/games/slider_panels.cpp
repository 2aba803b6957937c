// Slider's box, next box and score panel.
#include "ui/games/slider_panels.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include "core/tavuri.h"
#include "ui/language/plain_text.h"

namespace tavuri {

// A widget that shows one picture as it is.
class PictureBox : public QWidget {
public:
    // The image is not owned: SetPicture points at one the caller keeps alive.
    PictureBox(QWidget* parent, const char* name, QSize size) : QWidget(parent) {
        setObjectName(name);
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void SetPicture(const QImage* picture) { picture_ = picture; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Draws the image at its own size from the top-left corner; with no picture set nothing is
        // drawn.
        if (picture_ != nullptr) p.drawImage(0, 0, *picture_);
    }

private:
    const QImage* picture_ = nullptr;
};

// The board box: its mouse events go to the controller's Slider handlers.
class SliderBox : public PictureBox {
public:
    SliderBox(QWidget* parent, TTavuri& game, const QCursor& hand, const QCursor& pressed)
        : PictureBox(parent, "SliderBox", QSize(SliderBoxSize, SliderBoxSize)), game_(game),
          hand_(hand), pressed_(pressed) {
        // Mouse tracking delivers moves with no button held, so hover and the hand cursor follow
        // the pointer.
        setMouseTracking(true);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        const Options& o = game_.Settings();
        // The pressed cursor shows only when CoolMouse and AnimateCursor are both on;
        // pressedShown_ records it so the release puts the hand back.
        if (o.CoolMouse && o.AnimateCursor) {
            pressedShown_ = true;
            setCursor(pressed_);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (pressedShown_) {
            pressedShown_ = false;
            setCursor(hand_);
        }
        const QPoint at = event->position().toPoint();
        // When SliderCellAt finds no cell under the pointer, the cursor returns to the widget's
        // default.
        if (!SliderCellAt(at.x(), at.y())) unsetCursor();
        // Any button other than right or middle counts as left.
        const MouseButton button = event->button() == Qt::RightButton    ? MouseButton::Right
                                   : event->button() == Qt::MiddleButton ? MouseButton::Middle
                                                                         : MouseButton::Left;
        // clicking_ is true only while SliderUp runs, so each Redraw made from inside the click is
        // held on screen as an animation step.
        clicking_ = true;
        game_.SliderUp(button, at.x(), at.y());
        clicking_ = false;
    }

public:
    // Whether a click is being handled: its repaints are the steps of an animation.
    bool Clicking() const { return clicking_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        game_.SliderMove(at.x(), at.y());
        // The move still reaches the controller; without CoolMouse, or while the pressed cursor
        // shows, the cursor is left as it is.
        if (!game_.Settings().CoolMouse || pressedShown_) return;
        const auto* slider = dynamic_cast<const Slider*>(&game_.GameFor(GameMode::Slider));
        if (slider != nullptr && slider->HandCursorAt(at.x(), at.y()))
            setCursor(hand_);
        else
            unsetCursor();
    }

private:
    TTavuri& game_;
    QCursor hand_, pressed_;
    bool pressedShown_ = false;
    bool clicking_ = false;
};

namespace {

// How long each repaint inside a click stays on screen: a tile slides a cell per step, and
// an arriving tile shows for ten steps.
constexpr unsigned long AnimationStepMs = 12;

// Loads the two grid images from resources and takes the pieces into the art.
SliderArt LoadArt(const ClickoList& pieces) {
    SliderArt art;
    art.Grid = QImage(QStringLiteral(":/slider/grid.png"));
    art.NextGrid = QImage(QStringLiteral(":/slider/next_grid.png"));
    art.Clicko = pieces;
    return art;
}

} // namespace

// The panels object and its three widgets are all children of the game picture, which deletes
// them.
SliderPanels::SliderPanels(QWidget* gamePicture, TTavuri& game, const ClickoList& pieces,
                           const QCursor& hand, const QCursor& pressed)
    : QObject(gamePicture), game_(game), art_(LoadArt(pieces)),
      box_(new SliderBox(gamePicture, game, hand, pressed)),
      nextBox_(new PictureBox(gamePicture, "SliderNext", QSize(SliderNextWidth, SliderNextHeight))),
      score_(PlainLabel(QString(), gamePicture)) {
    setObjectName("SliderPanels");
    // The boxes paint board_ and next_, which Redraw refills; until then they are null images and
    // nothing is drawn.
    box_->SetPicture(&board_);
    nextBox_->SetPicture(&next_);
    score_->setObjectName("ScorePanel");
    score_->setFixedSize(105, 40);
    score_->setAlignment(Qt::AlignCenter);
    score_->setFrameShape(QFrame::Panel);
    score_->setFrameShadow(QFrame::Sunken);
    score_->setAutoFillBackground(true);
    QPalette pal = score_->palette();
    pal.setColor(QPalette::Window, QColor(24, 22, 64));
    pal.setColor(QPalette::WindowText, QColor(246, 196, 56));
    score_->setPalette(pal);
    QFont font = score_->font();
    font.setBold(true);
    font.setPointSize(16);
    score_->setFont(font);
    // Starts hidden; SetVisible shows or hides all three widgets together.
    SetVisible(false);
}

QWidget* SliderPanels::Box() const {
    return box_;
}

QWidget* SliderPanels::Next() const {
    return nextBox_;
}

void SliderPanels::SetVisible(bool visible) {
    box_->setVisible(visible);
    nextBox_->setVisible(visible);
    score_->setVisible(visible);
}

void SliderPanels::Place(QSize gamePicture) {
    // Centres a 469-pixel-wide block and makes left even, e.g. a width of 640 gives 85, then 84.
    int left = (gamePicture.width() - 469) / 2;
    left -= left % 2;
    const int top = (gamePicture.height() - SliderBoxSize) / 2;
    box_->move(left, top);
    nextBox_->move(left + 384, top + 36);
    score_->move(left + 364, top + 220);
}

void SliderPanels::Redraw(QRgb penColor) {
    const auto* slider = dynamic_cast<const Slider*>(&game_.GameFor(GameMode::Slider));
    // Nothing to draw when the controller has no Slider.
    if (slider == nullptr) return;
    const Options& o = game_.Settings();
    // The scene is built afresh from the controller's state at each call, with the caller's pen
    // colour.
    SliderScene scene;
    scene.Board = slider->Board();
    scene.NextTiles = slider->NextTiles();
    scene.Selection = slider->Selection();
    scene.Hover = slider->HoverCell();
    scene.HighlightSlider = o.HighlightSlider;
    scene.ShowNext = o.ShowNext;
    scene.PenColor = penColor;
    // Both pictures are painted whole at every call, and the score text is set each time.
    board_ = PaintSliderBoard(art_, scene);
    next_ = PaintSliderNext(art_, scene);
    score_->setText(QString::number(slider->Score()));
    // repaint() paints at once rather than queueing, so each Redraw during a click reaches the
    // screen; the sleep then holds that frame for AnimationStepMs, stopping the GUI thread for
    // that time.
    if (box_->isVisible()) {
        box_->repaint();
        nextBox_->repaint();
        if (box_->Clicking()) QThread::msleep(AnimationStepMs);
    }
}

} // namespace tavuri
