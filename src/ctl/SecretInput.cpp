#include "SecretInput.h"

#include "StorableText.h"

#include <QByteArray>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// Restores the terminal's echo whatever way the read ends.
class EchoOff {
public:
    explicit EchoOff(int fd)
        : m_fd(fd) {
        if (tcgetattr(m_fd, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        m_active = tcsetattr(m_fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (m_active)
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    int m_fd;
    termios m_saved{};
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

std::optional<QString> readSecret(const QString &prompt, bool *notUtf8) {
    if (notUtf8)
        *notUtf8 = false;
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
    std::optional<QString> text = decodeUtf8Strictly(*line);
    if (!text && notUtf8)
        *notUtf8 = true;
    return text;
}
