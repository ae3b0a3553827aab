#include "ProcessCheck.h"

#include "ProcessListing.h"
#include "myTask.h"

#include <QProcess>
#include <QTimer>

ProcessCheck::ProcessCheck(QObject *parent)
    : QObject(parent)
    , m_deadline(new QTimer(this)) {
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        conclude({{}, ProcessListing::timeoutFailure()});
    });
}

ProcessCheck::~ProcessCheck() {
    stopProcess();
    // Listers killed earlier may not have been reaped yet; a killed process ends at once.
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        process->disconnect();
        process->kill();
        process->waitForFinished(1000);
    }
}

bool ProcessCheck::start() {
    if (m_process)
        return false;

    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    QProcess *process = m_process;
    // Keep the output in QProcess's buffer as it arrives so the pipe never fills up; it
    // is taken whole once the lister has ended.
    connect(process, &QProcess::finished, this,
            [this, process](int exitCode, QProcess::ExitStatus exitStatus) {
                if (process != m_process)
                    return;
                conclude(ProcessListing::judge(exitStatus, exitCode, process->readAll()));
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart || process != m_process)
            return;
        const Wording failure = ProcessListing::startFailure(process->errorString());
        // The error can be raised inside start(); report from the event loop so callers
        // never see finished() before start() has returned.
        QTimer::singleShot(0, this, [this, process, failure] {
            if (process == m_process)
                conclude({{}, failure});
        });
    });

    m_deadline->start(ProcessListing::timeout());
    process->start(ProcessListing::program(), ProcessListing::arguments());
    return true;
}

void ProcessCheck::conclude(const ProcessListing::Outcome &outcome) {
    stopProcess();
    ProcessListing::noteOutcome(outcome);
    Q_EMIT finished(myTask::decide(outcome));
}

void ProcessCheck::stopProcess() {
    m_deadline->stop();
    QProcess *process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Killed, it dies at once; let it be reaped in the background instead of waiting here.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}
