#include "ShellCommandRunner.h"

#include "AlertsLog.h"

#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks at the cancel flag; only used when there is one.
constexpr std::chrono::milliseconds kCancelCheckInterval{50};
// After SIGKILL the shell is gone at once; this only keeps the reaping wait bounded.
constexpr int kReapAfterKillMs = 10'000;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    void close() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

bool cancelled(const std::atomic<bool> *cancel) {
    return cancel && cancel->load();
}

// Milliseconds to wait in one step: up to the deadline, and short enough to notice a cancel.
int nextWaitMs(Clock::time_point deadline, const std::atomic<bool> *cancel) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (cancel)
        left = std::min(left, kCancelCheckInterval);
    return int(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Reads `fd` until end of file. False when the deadline passed or the run was cancelled first.
bool readToEnd(int fd, Clock::time_point deadline, const std::atomic<bool> *cancel,
               QByteArray &into) {
    char chunk[4096];
    for (;;) {
        if (cancelled(cancel) || Clock::now() >= deadline)
            return false;
        pollfd watched{fd, POLLIN, 0};
        const int ready = ::poll(&watched, 1, nextWaitMs(deadline, cancel));
        if (ready < 0 && errno != EINTR) {
            qCWarning(alertsLog, "reading the command's output failed: %s", strerror(errno));
            return false;
        }
        if (ready <= 0)
            continue;
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count > 0)
            into.append(chunk, count);
        else if (count == 0)
            return true;
        else if (errno != EINTR && errno != EAGAIN) {
            qCWarning(alertsLog, "reading the command's output failed: %s", strerror(errno));
            return false;
        }
    }
}

// Waits for the shell to exit (and reaps it). False when the deadline passed or the run was
// cancelled first. A shell can close its standard output and still go on running.
bool waitForExit(QProcess &shell, Clock::time_point deadline, const std::atomic<bool> *cancel) {
    while (shell.state() != QProcess::NotRunning) {
        if (cancelled(cancel) || Clock::now() >= deadline)
            return false;
        shell.waitForFinished(std::max(nextWaitMs(deadline, cancel), 1));
    }
    return true;
}

QString decodeUtf8(const QByteArray &bytes) {
    // Stateless: a sequence cut off at the end is an error, not something to wait for.
    // ConvertInitialBom: a leading byte order mark is part of the output, kept as it came.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return QString();
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

CommandResult runCommand(const QString &commandLine, std::chrono::milliseconds bound,
                         const std::atomic<bool> *cancel) {
    CommandResult result;
    qCInfo(alertsLog).noquote().nospace() << "run command: " << commandLine;

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        qCWarning(alertsLog, "cannot create a pipe for the command: %s", strerror(errno));
        return result;
    }
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);

    QProcess shell;
    // Qt leaves all three standard channels alone; the child modifier then puts our pipe on
    // its standard output. Standard input and error stay inherited.
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.setInputChannelMode(QProcess::ForwardedInputChannel);
    const int childOutput = writeEnd.get();
    shell.setChildProcessModifier([childOutput] {
        // Runs in the child between fork and exec: async-signal-safe calls only. A session of
        // its own makes the shell the leader of a process group that holds everything it
        // starts, so a run that overstays its bound can be ended as a whole.
        ::setsid();
        // When this process runs with standard input and output closed, the write end of the
        // pipe can be descriptor 1 already; dup2 then does nothing and the close-on-exec flag
        // has to go by hand.
        if (childOutput == STDOUT_FILENO ? ::fcntl(childOutput, F_SETFD, 0) < 0
                                         : ::dup2(childOutput, STDOUT_FILENO) < 0)
            ::_exit(127);
    });

    const auto deadline = Clock::now() + bound;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine});
    result.started = shell.waitForStarted(int(std::max<qint64>(bound.count(), 1)));
    // Our copy of the write end must go, or the pipe never reaches end of file.
    writeEnd.close();
    if (!result.started) {
        qCWarning(alertsLog).noquote() << "cannot start /bin/sh:" << shell.errorString();
        return result;
    }
    const pid_t group = pid_t(shell.processId());

    const bool ended = readToEnd(readEnd.get(), deadline, cancel, result.outputBytes) &&
                       waitForExit(shell, deadline, cancel);
    if (!ended) {
        // The shell is still running, or a background member of its group still holds the
        // output, so the group id (the shell's process id) still names this command's group.
        result.timedOut = true;
        ::kill(-group, SIGKILL);
        if (!shell.waitForFinished(kReapAfterKillMs))
            qCWarning(alertsLog, "the shell %d did not end after SIGKILL", int(group));
        qCWarning(alertsLog).noquote().nospace()
            << "command ended, its output did not end within " << bound.count()
            << " ms or the run was cancelled: " << commandLine;
    }
    result.exitStatus = shell.exitStatus();
    result.exitCode = shell.exitCode();
    result.output = decodeUtf8(result.outputBytes);
    return result;
}
