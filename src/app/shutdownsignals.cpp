/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal through a connected socket pair. The handler
 * writes one byte to one end, and a QSocketNotifier on the other end wakes the event loop, which
 * reads the byte, records the request and emits shutdownRequested. The descriptors live in a
 * file-scope array because that is all the handler can reach.
 */
#include "app/shutdownsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace ashtally {

namespace {

// The write end of the pair; a signal handler may only do async-signal-safe work, so it writes
// one byte and the GUI thread does the rest.
int g_signalSocket[2] = {-1, -1};

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void OnShutdownSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalSocket[0], &byte, sizeof byte);
}

} // namespace

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    // When the pair cannot be made, no notifier or handler is set up and the signals keep their
    // default action of ending the program at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalSocket) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::OnReadable);

    struct sigaction action {};
    action.sa_handler = OnShutdownSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

ShutdownSignals::~ShutdownSignals() {
    // The default actions come back before the sockets close, so a late signal is not handled by
    // writing to a closed descriptor.
    for (const int signal : kSignals) {
        std::signal(signal, SIG_DFL);
    }
    if (g_signalSocket[0] >= 0) {
        ::close(g_signalSocket[0]);
        ::close(g_signalSocket[1]);
        g_signalSocket[0] = g_signalSocket[1] = -1;
    }
}

void ShutdownSignals::OnReadable() {
    char byte = 0;
    // Only one byte is taken per activation; bytes from further signals stay readable for later
    // activations.
    [[maybe_unused]] const auto read = ::read(g_signalSocket[1], &byte, sizeof byte);
    m_requested = true;
    emit shutdownRequested();
}

} // namespace ashtally
