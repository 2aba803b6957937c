// The self-pipe: the handler only writes one byte to a socket, which the event loop reads, so
// the window is closed on the user-interface thread and never from inside a signal handler.
#include "ui/core/signal_closer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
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

SignalCloser::SignalCloser(QWidget* window, bool quitApplication)
    : window_(window), quit_(quitApplication) {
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
    // The close handler writes everything; a modal dialog left open must not keep the
    // program alive afterwards, so every event loop is then left.
    if (window_) window_->close();
    if (quit_) QCoreApplication::exit(0);
}

} // namespace tavuri
