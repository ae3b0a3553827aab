#include "SecretInput.h"

#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's settings before echo went off, for the signal handler. Only set while echo is
// off; a signal handler can reach nothing but such process-wide state.
termios g_savedTerminal{};
volatile sig_atomic_t g_terminalFd = -1;

// Ctrl-C (or a kill) during the prompt ends the process without running destructors, and not
// every shell puts the terminal back (sh does not): without this the operator is left typing
// blind. Restores the settings, then lets the signal end the process as it would have.
extern "C" void restoreTerminalAndDie(int signalNumber) {
    if (g_terminalFd >= 0)
        tcsetattr(g_terminalFd, TCSANOW, &g_savedTerminal);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// The signals that end a process at a terminal prompt: Ctrl-C, Ctrl-\, a closed terminal, kill.
constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

// Restores the terminal's echo whatever way the read ends, a signal included.
class EchoOff {
public:
    explicit EchoOff(int fd)
        : m_fd(fd) {
        if (tcgetattr(m_fd, &m_saved) != 0)
            return;
        g_savedTerminal = m_saved;
        g_terminalFd = m_fd;
        struct sigaction restoring {};
        restoring.sa_handler = &restoreTerminalAndDie;
        sigemptyset(&restoring.sa_mask);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            sigaction(kEndingSignals[i], &restoring, &m_previous[i]);
        termios quiet = m_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        m_active = tcsetattr(m_fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (m_active)
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
        if (g_terminalFd < 0)
            return;
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            sigaction(kEndingSignals[i], &m_previous[i], nullptr);
        g_terminalFd = -1;
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    int m_fd;
    termios m_saved{};
    struct sigaction m_previous[std::size(kEndingSignals)]{};
    bool m_active = false;
};

std::optional<QByteArray> readLine() {
    QByteArray line;
    bool readAny = false;
    for (;;) {
        char c = 0;
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        readAny = true;
        if (c == '\n')
            break;
        line.append(c);
    }
    if (!readAny)
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

std::optional<QString> readSecret(const QString &prompt) {
    std::optional<QByteArray> line;
    if (isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "%s: ", prompt.toUtf8().constData());
        std::fflush(stderr);
        {
            EchoOff quiet(STDIN_FILENO);
            line = readLine();
        }
        // The line end the operator typed was not echoed either.
        std::fputc('\n', stderr);
    } else {
        line = readLine();
    }
    if (!line)
        return std::nullopt;
    return QString::fromUtf8(*line);
}
