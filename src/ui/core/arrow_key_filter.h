// While a game takes the arrow keys (Hashira), they reach it before any control of the window:
// an application-wide filter hands them to the controller's key flags. The keyboard's
// auto-repeat sends a release before each repeated press; those releases are ignored, so a
// held arrow stays held.
#pragma once

#include <QObject>

#include <functional>

#include "core/tavuri.h"

class QWidget;

namespace tavuri {

// The controller's name of a Qt key.
Key ControllerKey(int qtKey);

class ArrowKeyFilter final : public QObject {
public:
    ArrowKeyFilter(QWidget* window, std::function<void(Key)> press, std::function<void()> release);
    ~ArrowKeyFilter() override;

    // Installs the filter on the application, or takes it away.
    void SetActive(bool on);
    bool Active() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(Key)> press_;
    std::function<void()> release_;
    bool active_ = false;
};

} // namespace tavuri
