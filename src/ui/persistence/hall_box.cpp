// The side panel widget.
#include "ui/persistence/hall_box.h"

#include <QPaintEvent>
#include <QPainter>

#include "presentation/hall_panel_picture.h"

namespace tavuri {

HallBox::HallBox(QWidget* parent) : QWidget(parent) {
    setObjectName("HofBox");
    setFixedWidth(HallPanelWidth);
    // Opaque painting is valid because paintEvent fills every exposed area with black first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HallBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void HallBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    // A null picture leaves the panel plain black. A picture smaller than the panel leaves black
    // around it.
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

// Does not resize the picture itself; OnResize lets the owner respond, for example with
// SetPicture.
void HallBox::resizeEvent(QResizeEvent*) {
    if (OnResize) OnResize();
}

} // namespace tavuri
