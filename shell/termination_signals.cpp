/*
 * Carries termination signals from the signal handler into the Qt event loop. The handler writes
 * to one end of a socket pair, a notifier watches the other, and Drain empties it and emits the
 * request. The sockets are shared by the whole file because a handler is given no object, so only
 * one instance may exist at a time.
 */
#include "shell/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace corvala {

namespace {

int signalSockets[2] = {-1, -1};

void OnSignal(int) {
    const char byte = 1;
    // Nothing can be done about a full or closed pipe inside a handler; the request is then lost.
    [[maybe_unused]] const ssize_t written = write(signalSockets[0], &byte, 1);
}

void Handle(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // System calls that can be restarted carry on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // Non-blocking at both ends: the handler never waits on a full buffer, and Drain's loop ends
    // once nothing is left to read.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Drain);
    for (int signalNumber : kSignals) {
        Handle(signalNumber, OnSignal);
    }
}

TerminationSignals::~TerminationSignals() {
    delete notifier_;
    // The default actions come back before the sockets close, so that no later signal writes to a
    // closed descriptor.
    for (int signalNumber : kSignals) {
        Handle(signalNumber, SIG_DFL);
    }
    for (int& socket : signalSockets) {
        if (socket >= 0) {
            close(socket);
            socket = -1;
        }
    }
}

void TerminationSignals::Drain() {
    char bytes[16];
    // Several signals waiting together are read here and lead to one request.
    while (read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    emit terminationRequested();
}

}  // namespace corvala
