// The application-wide filter of the arrow keys.
#include "ui/core/arrow_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tavuri {

// Only these five Qt keys have controller names; every other key becomes Other, and the filter
// lets it through untouched.
Key ControllerKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
        return Key::Escape;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    default:
        return Key::Other;
    }
}

// Parenting the filter to the window deletes it with the window. It starts inactive and filters
// nothing until SetActive(true).
ArrowKeyFilter::ArrowKeyFilter(QWidget* window, std::function<void(Key)> press,
                               std::function<void()> release)
    : QObject(window), window_(window), press_(std::move(press)), release_(std::move(release)) {}

ArrowKeyFilter::~ArrowKeyFilter() {
    // Taking the filter off the application here means the application never calls into a
    // destroyed filter.
    SetActive(false);
}

void ArrowKeyFilter::SetActive(bool on) {
    // Asking for the state already held does nothing, so the filter is never installed twice; with
    // no application instance active_ stays unchanged.
    if (on == active_ || QCoreApplication::instance() == nullptr) return;
    active_ = on;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ArrowKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    // Only keys meant for the main window and its controls; a dialog keeps its own.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Key k = ControllerKey(key->key());
    // Escape has a controller name but is never taken here, so it still reaches the window's own
    // handling.
    if (k == Key::Other || k == Key::Escape) return false;
    if (type == QEvent::KeyPress)
        press_(k);
    else if (!key->isAutoRepeat())
        release_();
    // Returning true swallows the arrow, the skipped auto-repeat releases included, so no control
    // of the window sees it.
    return true;
}

} // namespace tavuri
