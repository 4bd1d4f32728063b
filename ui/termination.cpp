#include "ui/termination.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>

namespace vh {
namespace {

int signalPipe[2] = {-1, -1};

QWidget* windowAtExit = nullptr;

// Only a write is safe inside a signal handler; the window closes later, on
// the window's thread, when the notifier sees the byte. The write never
// waits: once the socket is full (a burst of signals, or nobody reads any
// more because the window has closed) a closing is on its way already.
void onSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void closeOnTerminationSignals(QWidget* window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        std::fprintf(stderr, "vornhaze: cannot watch for termination signals: %s; a signal to end the game will not save it\n",
                     std::strerror(errno));
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        // Every byte waiting is one close; closing once is enough.
        char bytes[256];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        window->close();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &action, nullptr);
}

void closeOnExit(QWidget* window) {
    static const bool registered = std::atexit([] {
        if (QWidget* w = std::exchange(windowAtExit, nullptr)) w->close();
    }) == 0;
    if (!registered) return;
    windowAtExit = window;
    QObject::connect(window, &QObject::destroyed, [] { windowAtExit = nullptr; });
}

}  // namespace vh
