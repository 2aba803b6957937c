// The game picture widget.
#include "ui/core/game_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavuri {

GamePicture::GamePicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Game");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void GamePicture::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void GamePicture::SetOverlays(std::vector<Overlay> overlays) {
    QRegion dirty;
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
    if (!picture_.isNull()) p.drawImage(area.topLeft(), picture_, area);
    for (const auto& o : overlays_)
        p.drawImage(o.Position, o.Picture);
}

void GamePicture::mousePressEvent(QMouseEvent* event) {
    if (OnPress) OnPress(event);
}

void GamePicture::mouseMoveEvent(QMouseEvent* event) {
    if (OnMove) OnMove(event);
}

void GamePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (OnRelease) OnRelease(event);
}

} // namespace tavuri
