// The self-pipe: the handler only writes one byte to a socket, which the event loop reads, so
// the window is closed on the user-interface thread and never from inside a signal handler.
#include "ui/core/signal_closer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavuri {
namespace {

int signalSockets[2] = {-1, -1}; // [0] written by the handler, [1] read by the notifier
constexpr int CaughtSignals[] = {SIGTERM, SIGHUP};

extern "C" void WriteSignalByte(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}

} // namespace

SignalCloser::SignalCloser(QWidget* window, bool quitApplication, bool ready)
    : window_(window), quit_(quitApplication), ready_(ready) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : CaughtSignals)
        ::sigaction(signal, &action, nullptr);
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalCloser::SignalArrived);
}

SignalCloser::~SignalCloser() {
    if (!notifier_) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : CaughtSignals)
        ::sigaction(signal, &action, nullptr);
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void SignalCloser::SignalArrived() {
    char bytes[16];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    if (arrived_) return;
    arrived_ = true;
    // A dialog open now, or one the start-up or the close handler opens later, must not keep
    // the program alive: each is closed as soon as it shows.
    sweeper_ = new QTimer(this);
    sweeper_->setInterval(10);
    connect(sweeper_, &QTimer::timeout, this, &SignalCloser::CloseDialogs);
    sweeper_->start();
    CloseDialogs();
    if (ready_) CloseWindow();
}

void SignalCloser::Ready() {
    if (ready_) return;
    ready_ = true;
    if (arrived_) CloseWindow();
}

void SignalCloser::CloseDialogs() {
    // Each close ends that dialog's event loop once control is back in it.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == window_ || !modal->isVisible()) break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    if (quit_ && ready_) QCoreApplication::exit(0);
}

void SignalCloser::CloseWindow() {
    // The close handler writes everything, as the close box does.
    if (window_) window_->close();
    if (quit_) QCoreApplication::exit(0);
}

} // namespace tavuri
