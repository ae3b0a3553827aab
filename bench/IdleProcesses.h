#pragma once

#include <QByteArray>
#include <QList>

#include <sys/types.h>

// Idle processes that fill the process table for the check benchmarks: each is /bin/sleep
// under a command line of our choosing, so some carry the six server process names and the
// rest are anonymous workers. Only the processes started here are stopped, by their pids.
class IdleProcesses {
public:
    IdleProcesses() = default;
    IdleProcesses(const IdleProcesses &) = delete;
    IdleProcesses &operator=(const IdleProcesses &) = delete;
    ~IdleProcesses();

    // Starts `count` more; the first six ever started carry the server process names.
    // Returns how many could be started.
    int start(int count);
    void stopAll();
    int size() const { return int(m_pids.size()); }

    // How many processes this process can see in /proc (the PID namespace's population).
    static int visibleProcessCount();

private:
    QList<pid_t> m_pids;
};
