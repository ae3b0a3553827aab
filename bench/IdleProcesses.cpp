/*
 * Fills the process table with sleeping children and later removes them. start() forks the
 * children and records their pids; that list also numbers the next child and tells stopAll() what
 * to kill and reap, at the latest from the destructor. The visible count comes from /proc, so it
 * includes processes not started here.
 */
#include "IdleProcesses.h"

#include <QDir>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr const char *kServerNames[] = {"nerolandb",      "nerolancom",  "nerolanhmi",
                                        "nerolanbonjour", "nerolangate", "nerolanscript"};
constexpr int kNamed = 6;
} // namespace

IdleProcesses::~IdleProcesses() {
    stopAll();
}

int IdleProcesses::start(int count) {
    int started = 0;
    for (int i = 0; i < count; ++i) {
        // Numbering continues across calls: with 4 pids held, the next two children take the last
        // two server names and the one after is bench-idle-worker-6.
        const int index = int(m_pids.size());
        const QByteArray name = index < kNamed
                                    ? QByteArray("/opt/bench/") + kServerNames[index] + " --idle"
                                    : QByteArray("bench-idle-worker-") + QByteArray::number(index);
        const pid_t pid = fork();
        if (pid < 0)
            break;
        if (pid == 0) {
            // argv[0] is what ps shows as the start of the command line.
            char *const argv[] = {const_cast<char *>(name.constData()),
                                  const_cast<char *>("infinity"), nullptr};
            execv("/bin/sleep", argv);
            // Reached only if execv fails; _exit skips the exit handlers and stdio buffers
            // inherited from the parent.
            _exit(127);
        }
        m_pids.append(pid);
        ++started;
    }
    return started;
}

void IdleProcesses::stopAll() {
    for (pid_t pid : m_pids)
        kill(pid, SIGKILL);
    // Waiting starts once all are signalled, so the children die in parallel.
    for (pid_t pid : m_pids)
        waitpid(pid, nullptr, 0);
    m_pids.clear();
}

int IdleProcesses::visibleProcessCount() {
    int count = 0;
    const QStringList entries =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        entry.toInt(&numeric);
        if (numeric)
            ++count;
    }
    return count;
}
