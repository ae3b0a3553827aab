#include "ProcessListing.h"

#include "ServerSuite.h"
#include "SupervisionLog.h"

#include <QDeadlineTimer>
#include <QProcess>

std::chrono::milliseconds ProcessListing::s_timeout = ProcessListing::kDefaultTimeout;
bool ProcessListing::s_failing = false;

QString ProcessListing::program() {
    return ServerSuite::current().psProgram();
}

QStringList ProcessListing::arguments() {
    return {QStringLiteral("-eo"), QStringLiteral("etime,command")};
}

std::chrono::milliseconds ProcessListing::timeout() {
    return s_timeout;
}

void ProcessListing::setTimeout(std::chrono::milliseconds timeout) {
    s_timeout = timeout;
}

std::optional<QByteArray> ProcessListing::readBlocking() {
    QProcess ps;
    ps.setProcessChannelMode(QProcess::MergedChannels);
    ps.setStandardInputFile(QProcess::nullDevice());
    const QDeadlineTimer deadline(s_timeout);
    ps.start(program(), arguments());
    if (!ps.waitForStarted(int(deadline.remainingTime()))) {
        const QString why =
            ps.error() == QProcess::FailedToStart
                ? QStringLiteral("could not be started: %1").arg(ps.errorString())
                : QStringLiteral("did not start within %1 ms").arg(s_timeout.count());
        ps.kill();
        ps.waitForFinished(1000);
        noteFailure(why);
        return std::nullopt;
    }
    if (!ps.waitForFinished(int(deadline.remainingTime())) && ps.state() != QProcess::NotRunning) {
        ps.kill();
        ps.waitForFinished(1000);
        noteFailure(
            QStringLiteral("did not finish within %1 ms and was killed").arg(s_timeout.count()));
        return std::nullopt;
    }
    // The exit status is of no interest: whatever ps printed is the listing.
    noteSuccess();
    return ps.readAll();
}

void ProcessListing::noteFailure(const QString &why) {
    if (s_failing)
        return;
    s_failing = true;
    qCWarning(lcSupervision).noquote()
        << "process listing failed, counted as a failing check:" << program() << why;
}

void ProcessListing::noteSuccess() {
    if (!s_failing)
        return;
    s_failing = false;
    qCInfo(lcSupervision).noquote() << "process listing works again:" << program();
}

void ProcessListing::resetForTests() {
    s_timeout = kDefaultTimeout;
    s_failing = false;
}
