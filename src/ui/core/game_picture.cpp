// The game picture widget.
#include "ui/core/game_picture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace tavuri {

GamePicture::GamePicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Game");
    setMouseTracking(true);
    // Opaque painting is allowed because paintEvent fills every pixel of its area, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without focus the picture never takes keys from the window's other controls.
    setFocusPolicy(Qt::NoFocus);
}

void GamePicture::SetSource(const QImage* picture) {
    source_ = picture;
    // The whole widget is repainted, since the new picture may differ anywhere.
    update();
}

QImage GamePicture::Shown() const {
    // A fresh image at the widget's size each call: the source is drawn at the origin, the
    // overlays over it, and any part the source leaves uncovered stays black.
    QImage shown(size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    QPainter p(&shown);
    if (source_ != nullptr) p.drawImage(0, 0, *source_);
    for (const auto& o : overlays_)
        p.drawImage(o.Position, o.Picture);
    return shown;
}

void GamePicture::SetOverlays(std::vector<Overlay> overlays) {
    QRegion dirty;
    // The old overlays' rectangles join the dirty region, so removed overlays are painted over;
    // the new ones are added below so they appear.
    for (const auto& o : overlays_)
        dirty += QRect(o.Position, o.Picture.size());
    overlays_ = std::move(overlays);
    for (const auto& o : overlays_)
        dirty += QRect(o.Position, o.Picture.size());
    update(dirty);
}

void GamePicture::ClearOverlays() {
    SetOverlays({});
}

void GamePicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    p.fillRect(area, Qt::black);
    // Only the exposed rectangle of the source is copied; the black fill covers whatever a smaller
    // source leaves.
    if (source_ != nullptr && !source_->isNull()) p.drawImage(area.topLeft(), *source_, area);
    for (const auto& o : overlays_)
        p.drawImage(o.Position, o.Picture);
}

void GamePicture::mousePressEvent(QMouseEvent* event) {
    // A click on the board takes the focus from a text box (the editor's name), so the keys
    // that follow reach the window's commands.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && focused != this)
        focused->clearFocus();
    // Each handler is optional; one left unset means the event does nothing more here.
    if (OnPress) OnPress(event);
}

void GamePicture::mouseMoveEvent(QMouseEvent* event) {
    if (OnMove) OnMove(event);
}

void GamePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (OnRelease) OnRelease(event);
}

void GamePicture::leaveEvent(QEvent*) {
    if (OnLeave) OnLeave();
}

void GamePicture::resizeEvent(QResizeEvent*) {
    if (OnResize) OnResize();
}

} // namespace tavuri
