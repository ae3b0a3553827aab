#include "ServerProcesses.h"

#include "RecordLog.h"
#include "ServerProcessChild.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr int kStartBoundMs = 5000;
constexpr int kTerminateBoundMs = 3000;
constexpr int kKillBoundMs = 2000;
} // namespace

ServerProcesses::ServerProcesses(QString program, QString root, QString pidsFile,
                                 RecordLog &records, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
    , m_root(std::move(root))
    , m_pidsFile(std::move(pidsFile))
    , m_records(records) {}

ServerProcesses::~ServerProcesses() {
    stopAll();
}

bool ServerProcesses::startAllBut(const QStringList &leftOut, QString *error) {
    bool allStarted = true;
    for (std::size_t index = 0; index < m_running.size(); ++index) {
        const QString name = QString::fromLatin1(kServerProcessNames[index].processName);
        if (m_running[index].process || leftOut.contains(name))
            continue;
        if (!start(index, error))
            allStarted = false;
    }
    writePidsFile();
    return allStarted;
}

bool ServerProcesses::start(std::size_t index, QString *error) {
    const QString name = QString::fromLatin1(kServerProcessNames[index].processName);
    auto *process = new QProcess(this);
    process->setProgram(m_program);
    // The root makes each child's line tell which stand-in it belongs to, when several run.
    process->setArguments(
        {QString::fromLatin1(kServerProcessOption), name, QStringLiteral("--root"), m_root});
    // The children have nothing to say; holding our caller's pipes open would only make a
    // caller that reads our output to its end wait for them too.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // A stand-in that is killed outright must not leave server processes behind that would
    // keep a later check green. The check of the parent closes the window between fork and
    // prctl, in which the parent could already have died.
    const pid_t parentPid = ::getpid();
    process->setChildProcessModifier([parentPid] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parentPid)
            ::_exit(1);
    });
    connect(process, &QProcess::finished, this,
            [this, index](int exitCode, QProcess::ExitStatus status) {
                onFinished(index, exitCode, status == QProcess::CrashExit);
            });

    process->start();
    if (!process->waitForStarted(kStartBoundMs)) {
        const QString why = process->errorString();
        process->kill();
        process->waitForFinished(kKillBoundMs);
        delete process;
        m_records.append(QStringLiteral("process-start-failed"),
                         {{QStringLiteral("name"), name}, {QStringLiteral("error"), why}});
        if (error)
            *error = QStringLiteral("cannot start %1: %2").arg(name, why);
        return false;
    }
    m_running[index] = {process, process->processId()};
    m_records.append(
        QStringLiteral("process-started"),
        {{QStringLiteral("name"), name}, {QStringLiteral("pid"), process->processId()}});
    return true;
}

void ServerProcesses::onFinished(std::size_t index, int exitCode, bool crashed) {
    Running ended = std::exchange(m_running[index], Running{});
    if (!ended.process)
        return;
    // A child that did not exit was killed; QProcess then gives the signal as the code.
    m_records.append(
        QStringLiteral("process-exited"),
        {{QStringLiteral("name"), QString::fromLatin1(kServerProcessNames[index].processName)},
         {QStringLiteral("pid"), ended.pid},
         {crashed ? QStringLiteral("signal") : QStringLiteral("exit_code"), exitCode}});
    ended.process->deleteLater();
    writePidsFile();
}

void ServerProcesses::stopAll() {
    for (const Running &running : m_running) {
        if (running.process)
            running.process->terminate();
    }
    for (Running &running : m_running) {
        // Copied first: waiting delivers `finished`, which clears the slot.
        QProcess *process = running.process;
        if (!process)
            continue;
        if (!process->waitForFinished(kTerminateBoundMs)) {
            process->kill();
            process->waitForFinished(kKillBoundMs);
        }
    }
    QFile::remove(m_pidsFile);
}

void ServerProcesses::writePidsFile() const {
    QByteArray content;
    for (std::size_t index = 0; index < m_running.size(); ++index) {
        if (m_running[index].process)
            content += QByteArray(kServerProcessNames[index].processName) + ' ' +
                       QByteArray::number(m_running[index].pid) + '\n';
    }
    QSaveFile file(m_pidsFile);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size())
        file.commit();
}
