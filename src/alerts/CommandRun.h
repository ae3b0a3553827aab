#pragma once

#include "CommandResult.h"
#include "ShellCommandRunner.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>

class QThread;

// One shell command run without blocking the caller's event loop, for the panel: the test mail
// can take as long as the mail relay does, and the panel has to keep painting and answering
// meanwhile. runCommand does the work on a worker thread of its own (it runs no event loop of
// its own there, so nothing re-enters); `finished` arrives on the thread this object lives in.
//
// Destroying the object while a command runs ends the command's process group, reaps the
// shell and drops the result; that takes a moment at most.
class CommandRun : public QObject {
    Q_OBJECT
public:
    explicit CommandRun(QObject *parent = nullptr);
    ~CommandRun() override;

    // Starts `command` (see runCommand). False, and nothing started, while a run is going.
    bool start(const ShellCommand &command, std::chrono::milliseconds bound = kDefaultCommandBound);
    bool start(const QString &commandLine, std::chrono::milliseconds bound = kDefaultCommandBound) {
        return start(ShellCommand{commandLine, {}, {}}, bound);
    }
    bool isRunning() const { return m_worker != nullptr; }

Q_SIGNALS:
    void finished(const CommandResult &result);

private:
    void conclude(const CommandResult &result);

    std::unique_ptr<QThread> m_worker;
    std::shared_ptr<std::atomic<bool>> m_cancel;
};
