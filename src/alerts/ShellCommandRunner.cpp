#include "ShellCommandRunner.h"

#include "AlertsLog.h"
#include "ServerProgramAccount.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/resource.h>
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

// One end of a pipe being read to its end of file into `into`, keeping at most `keep` bytes.
struct PipeReading {
    int fd;
    QByteArray *into;
    qsizetype keep;
    bool ended = false;
};

// Reads every pipe until end of file, all at once so that a command filling one while we wait
// on the other cannot block. False when the deadline passed or the run was cancelled first.
template <std::size_t N>
bool readToEnd(std::array<PipeReading, N> &pipes, Clock::time_point deadline,
               const std::atomic<bool> *cancel) {
    char chunk[4096];
    for (;;) {
        std::array<pollfd, N> watched{};
        nfds_t count = 0;
        for (const PipeReading &pipe : pipes) {
            if (!pipe.ended)
                watched[count++] = pollfd{pipe.fd, POLLIN, 0};
        }
        if (count == 0)
            return true;
        if (cancelled(cancel) || Clock::now() >= deadline)
            return false;
        const int ready = ::poll(watched.data(), count, nextWaitMs(deadline, cancel));
        if (ready < 0 && errno != EINTR) {
            qCWarning(alertsLog, "reading the command's output failed: %s", strerror(errno));
            return false;
        }
        if (ready <= 0)
            continue;
        for (nfds_t i = 0; i < count; ++i) {
            if (watched[i].revents == 0)
                continue;
            PipeReading &pipe =
                *std::find_if(pipes.begin(), pipes.end(),
                              [&](const PipeReading &p) { return p.fd == watched[i].fd; });
            const ssize_t got = ::read(pipe.fd, chunk, sizeof chunk);
            if (got > 0) {
                const qsizetype room = pipe.keep - pipe.into->size();
                if (room > 0)
                    pipe.into->append(chunk, std::min<qsizetype>(got, room));
            } else if (got == 0) {
                pipe.ended = true;
            } else if (errno != EINTR && errno != EAGAIN) {
                qCWarning(alertsLog, "reading the command's output failed: %s", strerror(errno));
                return false;
            }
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

// Descriptors root opened (a lock, a configuration file) are none of the account's business.
// Where close_range cannot mark them all, each is marked up to the limit the process has,
// which is read before the fork.
int highestDescriptorToMark() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur > rlim_t(1) << 20)
        return 1 << 20;
    return int(limit.rlim_cur);
}

// /dev/null for the command's standard input, above the standard descriptors: when this
// process runs with them closed, a copy on 1 or 2 would be overwritten by the output pipes
// before it reaches 0.
int openNullInput() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    const int above = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(fd);
    return above;
}

// What the child needs to run as another account; prepared before the fork.
struct AccountChange {
    const RunAccount *account = nullptr;
    int nullInput = -1;
    int highestDescriptor = -1;
    QByteArray failure; // said on the command's standard error when the change fails
};

// In the child, between fork and exec (async-signal-safe calls only): standard input from
// /dev/null, so that a program of the account neither reads nor keeps root's terminal; every
// other inherited descriptor closed at exec; then the account's groups and ids.
void changeAccountInChild(const AccountChange &change) {
    bool changed = ::dup2(change.nullInput, STDIN_FILENO) >= 0;
    if (changed && ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        for (int fd = 3; fd <= change.highestDescriptor; ++fd)
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    changed = changed && becomeAccountInChild(*change.account);
    if (!changed) {
        [[maybe_unused]] const ssize_t said =
            ::write(STDERR_FILENO, change.failure.constData(), size_t(change.failure.size()));
        ::_exit(126);
    }
}

} // namespace

CommandResult runCommand(const QString &commandLine, std::chrono::milliseconds bound,
                         const std::atomic<bool> *cancel) {
    return runCommand(ShellCommand{commandLine, {}, {}}, bound, cancel);
}

CommandResult runCommand(const ShellCommand &command, std::chrono::milliseconds bound,
                         const std::atomic<bool> *cancel) {
    CommandResult result;
    const QString &commandLine = command.line;
    const ServerProgramAccount owner =
        command.serverProgram.isEmpty()
            ? ServerProgramAccount()
            : accountForServerProgram(command.serverProgram, command.serverRoot);
    if (owner.refused()) {
        result.refusal = owner.refusal;
        qCWarning(alertsLog).noquote().nospace()
            << "command not run: " << owner.refusalInEnglish << " The command: " << commandLine;
        return result;
    }
    if (owner.account)
        qCInfo(alertsLog).noquote().nospace()
            << "run command as " << owner.account->described() << ": " << commandLine;
    else
        qCInfo(alertsLog).noquote().nospace() << "run command: " << commandLine;

    AccountChange change;
    if (owner.account && owner.account->uid != ::geteuid()) {
        change.account = &*owner.account;
        change.highestDescriptor = highestDescriptorToMark();
        change.failure = "cannot take on the account " + owner.account->described().toUtf8() +
                         " to run the command\n";
    }
    FileDescriptor nullInput(change.account ? openNullInput() : -1);
    if (change.account && nullInput.get() < 0) {
        qCWarning(alertsLog, "cannot open /dev/null for the command: %s", strerror(errno));
        return result;
    }
    change.nullInput = nullInput.get();

    int outputEnds[2];
    if (::pipe2(outputEnds, O_CLOEXEC) != 0) {
        qCWarning(alertsLog, "cannot create a pipe for the command: %s", strerror(errno));
        return result;
    }
    FileDescriptor readEnd(outputEnds[0]);
    FileDescriptor writeEnd(outputEnds[1]);
    int errorEnds[2];
    if (::pipe2(errorEnds, O_CLOEXEC) != 0) {
        qCWarning(alertsLog, "cannot create a pipe for the command: %s", strerror(errno));
        return result;
    }
    FileDescriptor errorReadEnd(errorEnds[0]);
    FileDescriptor errorWriteEnd(errorEnds[1]);

    QProcess shell;
    // Qt leaves all three standard channels alone; the child modifier then puts our pipes on
    // its standard output and error. Standard input stays inherited.
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.setInputChannelMode(QProcess::ForwardedInputChannel);
    const int childOutput = writeEnd.get();
    const int childError = errorWriteEnd.get();
    if (change.account)
        shell.setProcessEnvironment(change.account->environment);
    shell.setChildProcessModifier([childOutput, childError, &change] {
        // Runs in the child between fork and exec: async-signal-safe calls only. A session of
        // its own makes the shell the leader of a process group that holds everything it
        // starts, so a run that overstays its bound can be ended as a whole.
        ::setsid();
        // When this process runs with standard descriptors closed, the pipes' write ends can
        // be descriptors 1 and 2 already, even the other way round. Copies above them first
        // (closed again at exec) make the two dup2 calls safe in any order.
        const int output = ::fcntl(childOutput, F_DUPFD_CLOEXEC, 3);
        const int error = ::fcntl(childError, F_DUPFD_CLOEXEC, 3);
        if (output < 0 || error < 0 || ::dup2(output, STDOUT_FILENO) < 0 ||
            ::dup2(error, STDERR_FILENO) < 0)
            ::_exit(127);
        // The shell, and everything it starts, runs as the account.
        if (change.account)
            changeAccountInChild(change);
    });

    const auto deadline = Clock::now() + bound;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine});
    result.started = shell.waitForStarted(int(std::max<qint64>(bound.count(), 1)));
    // Our copies of the write ends must go, or the pipes never reach end of file.
    writeEnd.close();
    errorWriteEnd.close();
    nullInput.close();
    if (!result.started) {
        qCWarning(alertsLog).noquote() << "cannot start /bin/sh:" << shell.errorString();
        return result;
    }
    const pid_t group = pid_t(shell.processId());

    std::array pipes{
        PipeReading{readEnd.get(), &result.outputBytes, std::numeric_limits<qsizetype>::max()},
        PipeReading{errorReadEnd.get(), &result.errorBytes, CommandResult::kErrorBytesKept}};
    const bool ended = readToEnd(pipes, deadline, cancel) && waitForExit(shell, deadline, cancel);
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
