// SIGTERM and SIGHUP (a log-out, a kill) close the game as its close box does, so the
// preferences, the hall of fame and the quick save are written before it ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;
class QTimer;

namespace tavuri {

class SignalCloser : public QObject {
    Q_OBJECT
public:
    // Closes window when one of the signals arrives; with quitApplication the event loops
    // (modal dialogs included) are left afterwards. A window that is still starting (ready
    // false) is closed once Ready() says it can write what its close box writes; until then a
    // signal only closes the dialogs of the start-up. One instance at a time.
    explicit SignalCloser(QWidget* window, bool quitApplication = true, bool ready = true);
    ~SignalCloser() override;
    SignalCloser(const SignalCloser&) = delete;
    SignalCloser& operator=(const SignalCloser&) = delete;

    // False when the signals could not be caught (they then keep their default action).
    bool Installed() const { return notifier_ != nullptr; }
    // A signal has arrived: the program is to end.
    bool Arrived() const { return arrived_; }
    // The window has started far enough for its close handler; a signal that came before
    // closes it now.
    void Ready();

private:
    void SignalArrived();
    void CloseDialogs();
    void CloseWindow();

    QPointer<QWidget> window_; // not its parent: either may go first
    bool quit_;
    bool ready_;
    bool arrived_ = false;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* sweeper_ = nullptr; // after a signal, closes every dialog that opens
};

} // namespace tavuri
