#include "ScreenReader.h"

#include "DesktopSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

ScreenReader::ScreenReader(DesktopSession &desktop)
    : m_desktop(desktop) {}

ScreenReader::~ScreenReader() {
    m_stop = true;
    if (m_reader.joinable())
        m_reader.join();
    if (m_terminalSide >= 0)
        ::close(m_terminalSide);
    if (m_terminal >= 0)
        ::close(m_terminal);
    if (m_logCopy >= 0)
        ::close(m_logCopy);
}

bool ScreenReader::openTerminal() {
    m_terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_terminal < 0 || ::grantpt(m_terminal) != 0 || ::unlockpt(m_terminal) != 0)
        return false;
    const char *side = ::ptsname(m_terminal);
    if (!side)
        return false;
    m_terminalPath = QString::fromLocal8Bit(side);
    m_terminalSide = ::open(side, O_RDWR | O_NOCTTY);
    if (m_terminalSide < 0)
        return false;
    // Bytes as Orca writes them: no echo, no "\r" added to line ends.
    termios raw{};
    if (::tcgetattr(m_terminalSide, &raw) != 0)
        return false;
    ::cfmakeraw(&raw);
    if (::tcsetattr(m_terminalSide, TCSANOW, &raw) != 0)
        return false;
    m_reader = std::thread([this] { readTerminal(); });
    return true;
}

void ScreenReader::readTerminal() {
    char chunk[65536];
    while (!m_stop) {
        pollfd ready{m_terminal, POLLIN, 0};
        // Bounded, so that the reader sees the stop flag.
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        const ssize_t got = ::read(m_terminal, chunk, sizeof chunk);
        if (got <= 0) {
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            return;
        }
        if (m_logCopy >= 0 && ::write(m_logCopy, chunk, size_t(got)) != got) {
            ::close(m_logCopy);
            m_logCopy = -1;
        }
        std::lock_guard<std::mutex> hold(m_logLock);
        m_log.append(chunk, got);
    }
}

bool ScreenReader::start(const QString &logCopy) {
    if (QStandardPaths::findExecutable(QStringLiteral("orca")).isEmpty()) {
        m_error = QStringLiteral("orca is not installed");
        return false;
    }
    // Orca's settings and speech-dispatcher's in the session's own folders, never the
    // account's: speech goes to the dummy module, which needs no sound card.
    const QString home = m_desktop.runtimeDir();
    m_desktop.setVariable(QStringLiteral("HOME"), home);
    m_desktop.setVariable(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    m_desktop.setVariable(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    const QString speechConfig = m_desktop.configHome() + QStringLiteral("/speech-dispatcher");
    QFile config(speechConfig + QStringLiteral("/speechd.conf"));
    if (!QDir().mkpath(speechConfig) || !config.open(QIODevice::WriteOnly) ||
        config.write("AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\n") < 0) {
        m_error = QStringLiteral("cannot write the speech settings in %1").arg(speechConfig);
        return false;
    }
    config.close();

    m_logCopy = ::open(QFile::encodeName(logCopy).constData(),
                       O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (!openTerminal()) {
        m_error = QStringLiteral("cannot open a pseudo-terminal for Orca's log: %1")
                      .arg(qt_error_string(errno));
        return false;
    }
    m_orca = m_desktop.launch(
        QStringLiteral("orca"),
        {QStringLiteral("--replace"), QStringLiteral("--debug-file=") + m_terminalPath}, true);
    // Orca takes its time to come up: the accessibility bus is started on the way.
    if (!waitFor(
            [](const QString &said) { return said.startsWith(QLatin1String("Screen reader on")); },
            0, 60000)) {
        m_error = QStringLiteral("Orca did not come up: %1")
                      .arg(QString::fromLocal8Bit(m_orca->readAll().right(2000)));
        return false;
    }
    return true;
}

void ScreenReader::absorb() const {
    QByteArray lines;
    {
        std::lock_guard<std::mutex> hold(m_logLock);
        const qsizetype end = m_log.lastIndexOf('\n');
        if (end < 0)
            return;
        lines = m_log.left(end + 1);
        m_log.remove(0, end + 1);
    }
    // "SPEECH OUTPUT: 'text'{voice}" for speech; a key echoed as it is pressed has a space
    // before its voice: "SPEECH OUTPUT: 'tab ' {voice}".
    static const QRegularExpression spoken(QStringLiteral("SPEECH OUTPUT: '(.*)'(\\s?)\\{"));
    static const QRegularExpression moved(
        QStringLiteral("ORCA: Changing locusOfFocus from .* to \\[(.*)\\]\\. Notify"));
    for (const QByteArray &line : lines.split('\n')) {
        if (line.contains("SPEECH OUTPUT: '")) {
            const QRegularExpressionMatch match = spoken.match(QString::fromUtf8(line));
            if (match.hasMatch() && match.captured(2).isEmpty())
                m_said.append(match.captured(1));
        } else if (line.contains("Changing locusOfFocus")) {
            const QRegularExpressionMatch match = moved.match(QString::fromUtf8(line));
            if (match.hasMatch())
                m_focus.append(match.captured(1));
        }
    }
}

QStringList ScreenReader::focusChanges() const {
    absorb();
    return m_focus;
}

QStringList ScreenReader::utterances() const {
    absorb();
    return m_said;
}

std::optional<QString> ScreenReader::waitFor(const std::function<bool(const QString &)> &heard,
                                             qsizetype from, int timeoutMs) const {
    std::optional<QString> found;
    waitUntil(
        [&] {
            const QStringList said = utterances();
            for (qsizetype i = from; i < said.size(); ++i) {
                if (heard(said.at(i))) {
                    found = said.at(i);
                    return true;
                }
            }
            return false;
        },
        timeoutMs, 200);
    return found;
}

QString ScreenReader::saidSince(qsizetype from) const {
    return utterances().mid(from).join(QStringLiteral(" | "));
}
