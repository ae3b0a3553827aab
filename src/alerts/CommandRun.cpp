#include "CommandRun.h"

#include <QThread>

CommandRun::CommandRun(QObject *parent)
    : QObject(parent) {}

CommandRun::~CommandRun() {
    if (m_worker) {
        m_cancel->store(true);
        m_worker->wait();
    }
}

bool CommandRun::start(const ShellCommand &command, std::chrono::milliseconds bound) {
    if (m_worker)
        return false;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    m_worker.reset(QThread::create([this, command, bound, cancel] {
        const CommandResult result = runCommand(command, bound, cancel.get());
        // Queued to this object's thread. If the object is being destroyed, its destructor is
        // still waiting for this thread, and the queued call dies with the object.
        QMetaObject::invokeMethod(
            this, [this, result] { conclude(result); }, Qt::QueuedConnection);
    }));
    m_worker->start();
    return true;
}

void CommandRun::conclude(const CommandResult &result) {
    // The worker has nothing left to do but return.
    m_worker->wait();
    m_worker.reset();
    Q_EMIT finished(result);
}
