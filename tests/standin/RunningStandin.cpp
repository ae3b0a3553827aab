#include "RunningStandin.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <csignal>

namespace {
constexpr int kStartBoundMs = 15000;
constexpr int kStopBoundMs = 10000;
} // namespace

RunningStandin::RunningStandin(const QString &parentFolder)
    : m_root(parentFolder + QStringLiteral("/server root's copy"))
    , m_readyFile(parentFolder + QStringLiteral("/ready.json")) {
    m_process.setProgram(QStringLiteral(NEROLAN_STANDIN_PROGRAM));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

RunningStandin::~RunningStandin() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // Up to two waits of 10 s: one for an orderly exit, one after the forced kill.
        if (!m_process.waitForFinished(kStopBoundMs)) {
            m_process.kill();
            m_process.waitForFinished(kStopBoundMs);
        }
    }
    // A stand-in that failed to stop its server processes must not leave them to the next
    // test. Only a process whose command line names this root is ours to kill.
    for (const qint64 pid : pids()) {
        // A listed pid may have ended, or its number may now belong to another process. The first
        // fails to open here, the second lacks the root in its arguments.
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (commandLine.open(QIODevice::ReadOnly) &&
            commandLine.readAll().contains(QFile::encodeName(m_root)))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

bool RunningStandin::start(const QStringList &extraArguments) {
    m_process.setArguments(QStringList{QStringLiteral("--root"), m_root,
                                       QStringLiteral("--control-port"), QStringLiteral("0"),
                                       QStringLiteral("--sms-port"), QStringLiteral("0"),
                                       QStringLiteral("--ready-file"), m_readyFile} +
                           extraArguments);
    m_process.start();
    if (!m_process.waitForStarted(kStartBoundMs)) {
        m_error = m_process.errorString();
        return false;
    }
    // Counted from the launch, so start() can take up to 30 s in all: 15 s to launch and 15 s to
    // get ready.
    const QDeadlineTimer deadline(kStartBoundMs);
    while (!QFile::exists(m_readyFile)) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_error = QStringLiteral("the stand-in did not get ready (exit code %1)")
                          .arg(m_process.exitCode());
            return false;
        }
        // Waiting runs the event loop, which lets QProcess notice an early exit and end the loop
        // before the deadline.
        QTest::qWait(20);
    }
    QFile file(m_readyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    const QJsonObject ready = QJsonDocument::fromJson(file.readAll()).object();
    m_controlPort = static_cast<quint16>(ready.value(QStringLiteral("control_port")).toInt());
    m_smsPort = static_cast<quint16>(ready.value(QStringLiteral("sms_port")).toInt());
    return true;
}

// Call only while the child runs: without one processId() is 0, which kill() takes as the caller's
// whole process group. False means it was still running after 10 s.
bool RunningStandin::signalAndWait(int signalNumber) {
    ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
    return m_process.waitForFinished(kStopBoundMs);
}

// One JSON object per line; no file yet gives an empty list. A line that does not parse still
// counts, as an empty object.
QList<QJsonObject> RunningStandin::records() const {
    QFile file(m_root + QStringLiteral("/standin-records.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> records;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            records.append(QJsonDocument::fromJson(line).object());
    }
    return records;
}

QList<QJsonObject> RunningStandin::recordsWhere(const QString &event, const QString &field,
                                                const QString &value) const {
    // toString() turns numbers and booleans into an empty string, so only fields holding text can
    // match a non-empty value.
    QList<QJsonObject> matching;
    for (const QJsonObject &record : records()) {
        if (record.value(QStringLiteral("event")).toString() == event &&
            record.value(field).toString() == value)
            matching.append(record);
    }
    return matching;
}

QMap<QString, qint64> RunningStandin::pids() const {
    QFile file(pidsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, qint64> pids;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // "web 123" becomes web → 123; the empty piece after the last newline has one field and is
        // skipped. A repeated name keeps its last pid.
        if (fields.size() == 2)
            pids.insert(QString::fromLatin1(fields[0]), fields[1].toLongLong());
    }
    return pids;
}

QStringList RunningStandin::listingLines() const {
    QProcess ps;
    ps.setProcessChannelMode(QProcess::MergedChannels);
    ps.start(QStringLiteral("/bin/ps"), {QStringLiteral("-eo"), QStringLiteral("etime,command")});
    if (!ps.waitForFinished(kStopBoundMs))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromLocal8Bit(ps.readAll()).split(QLatin1Char('\n'))) {
        if (line.contains(m_root))
            lines.append(line);
    }
    return lines;
}

// Counts lines, not occurrences, and searches the root path too: "server" would match every line,
// since the root's own name contains it.
int RunningStandin::listingLinesHolding(const QString &name) const {
    int count = 0;
    for (const QString &line : listingLines()) {
        if (line.contains(name, Qt::CaseInsensitive))
            ++count;
    }
    return count;
}
