// SIGTERM and SIGHUP (a log-out, a kill) close the game as its close box does, so the
// preferences, the hall of fame and the quick save are written before it ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace tavuri {

class SignalCloser : public QObject {
    Q_OBJECT
public:
    // Closes window when one of the signals arrives; with quitApplication the event loops
    // (modal dialogs included) are left afterwards. One instance at a time.
    explicit SignalCloser(QWidget* window, bool quitApplication = true);
    ~SignalCloser() override;
    SignalCloser(const SignalCloser&) = delete;
    SignalCloser& operator=(const SignalCloser&) = delete;

    // False when the signals could not be caught (they then keep their default action).
    bool Installed() const { return notifier_ != nullptr; }

private:
    void SignalArrived();

    QPointer<QWidget> window_; // not its parent: either may go first
    bool quit_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tavuri
