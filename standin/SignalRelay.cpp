/*
 * Carries signals from the handler to the event loop: `onSignal` writes one byte, the notifier
 * wakes the loop, and `drain` emits `received` once per byte. The socket pair is global because a
 * handler gets no object pointer. It therefore has to exist before the handlers are installed, and
 * the destructor restores the default actions before closing it.
 */
#include "SignalRelay.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_relayPair[2] = {-1, -1};

void onSignal(int signalNumber) {
    // The write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const auto written = ::write(g_relayPair[0], &byte, 1);
    errno = savedErrno;
}
} // namespace

SignalRelay::SignalRelay(std::initializer_list<int> signalNumbers, QObject *parent)
    : QObject(parent)
    , m_signalNumbers(signalNumbers) {
    // Non-blocking ends keep a full buffer from stalling the handler and let `drain` stop once the
    // pair is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_relayPair) != 0)
        qFatal("cannot create the signal socket pair");
    m_notifier = new QSocketNotifier(g_relayPair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalRelay::drain);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : m_signalNumbers)
        ::sigaction(signalNumber, &action, nullptr);
}

SignalRelay::~SignalRelay() {
    for (int signalNumber : m_signalNumbers)
        ::signal(signalNumber, SIG_DFL);
    delete m_notifier;
    for (int &fd : g_relayPair) {
        ::close(fd);
        fd = -1;
    }
}

void SignalRelay::drain() {
    unsigned char bytes[16];
    for (;;) {
        const auto got = ::read(g_relayPair[1], bytes, sizeof bytes);
        if (got <= 0)
            return;
        for (ssize_t i = 0; i < got; ++i)
            Q_EMIT received(bytes[i]);
    }
}
