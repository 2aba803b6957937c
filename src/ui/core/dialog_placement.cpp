// Dialog placement.
#include "ui/core/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tavuri {

void CentreOverGamePicture(QWidget& dialog, const QWidget* gamePicture) {
    if (gamePicture == nullptr || !gamePicture->isVisible()) {
        CentreOnScreen(dialog);
        return;
    }
    dialog.adjustSize();
    const QPoint origin = gamePicture->mapToGlobal(QPoint(0, 0));
    const QSize size = dialog.frameGeometry().size();
    dialog.move(origin.x() + (gamePicture->width() - size.width()) / 2,
                origin.y() + (gamePicture->height() - size.height()) / 2);
}

void CentreOnScreen(QWidget& dialog) {
    dialog.adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(area.x() + (area.width() - size.width()) / 2,
                area.y() + (area.height() - size.height()) / 2);
}

} // namespace tavuri
