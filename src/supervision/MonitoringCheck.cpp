#include "MonitoringCheck.h"

#include "ProcessListing.h"
#include "ServerSuite.h"
#include "ThisAccount.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The status probe of the tray, done once and synchronously: this process has nothing else to
// do meanwhile. Any reply of at least one byte counts as an answer.
bool probeControlPort(std::chrono::milliseconds bound, double &seconds)
{
    const ServerSuite &suite = ServerSuite::current();
    QDeadlineTimer deadline(bound);
    QElapsedTimer clock;
    clock.start();
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(suite.host(), suite.controlPort());
    auto left = [&] { return int(std::max<qint64>(0, deadline.remainingTime())); };
    if (!socket.waitForConnected(left()))
        return false;
    socket.write("t=98");
    if (!socket.waitForBytesWritten(left()))
        return false;
    if (!socket.waitForReadyRead(left()) || socket.bytesAvailable() == 0)
        return false;
    seconds = double(clock.nsecsElapsed()) / 1e9;
    socket.abort();
    return true;
}

// A root this account may not look into is not a missing server: the check may run as an
// account of its own (the timer's), and "not found" would send the operator looking for an
// install that is there.
QString noInstallTreeText(const ServerSuite &suite) {
    struct stat status {};
    if (::stat(QFile::encodeName(suite.installTree()).constData(), &status) != 0 && errno == EACCES)
        return QStringLiteral("The Nerolan server at %1 cannot be looked into by the account %2 "
                              "(a folder on the way is not searchable for it)")
            .arg(suite.installRoot(), thisAccountName());
    return QStringLiteral("No Nerolan server found at %1").arg(suite.installRoot());
}

QString number(double value) {
    return QString::number(value, 'f', 6);
}

} // namespace

int MonitoringFindings::runningCount() const
{
    return int(std::count(found.begin(), found.end(), true));
}

MonitoringFindings runMonitoringCheck(std::chrono::milliseconds probeBound)
{
    MonitoringFindings findings;
    QElapsedTimer clock;
    clock.start();
    const ServerSuite &suite = ServerSuite::current();

    // A mistyped root or a removed install must alert, not pass for a healthy server.
    findings.serverInstalled = suite.hasInstallTree();
    if (!findings.serverInstalled) {
        findings.status = MonitoringFindings::Status::Unknown;
        findings.summary = noInstallTreeText(suite);
        findings.checkSeconds = double(clock.nsecsElapsed()) / 1e9;
        return findings;
    }

    const ProcessListing::Outcome listing = ProcessListing::readBlocking();
    findings.listingRead = listing.readable();
    if (findings.listingRead)
        findings.found = myTask::findWatchedProcesses(listing.listing);
    findings.probed = true;
    findings.probeAnswered = probeControlPort(probeBound, findings.probeSeconds);
    findings.checkSeconds = double(clock.nsecsElapsed()) / 1e9;

    const bool allRunning = findings.runningCount() == myTask::kWatchedCount;
    if (!findings.listingRead) {
        // A fault of this machine, not news about the server: the engine must not page
        // anyone about a server that may well be running.
        findings.status = MonitoringFindings::Status::Unknown;
        findings.summary = myTask::unreadableListingText(listing.failure.english);
    } else if (findings.found[myTask::kCommunications] && !findings.probeAnswered) {
        // The tray's order: a running communications process that does not answer is the
        // fault to report, whatever else is missing.
        findings.status = MonitoringFindings::Status::Critical;
        findings.summary = myTask::communicationsText();
    } else if (!allRunning) {
        findings.status = MonitoringFindings::Status::Critical;
        findings.summary = myTask::missingProcessesText(findings.found);
    } else {
        findings.status = MonitoringFindings::Status::Ok;
        findings.summary = QStringLiteral("all six processes running, control port answering");
    }
    return findings;
}

QString formatPluginOutput(const MonitoringFindings &findings)
{
    static const char *const kWords[] = {"OK", "WARNING", "CRITICAL", "UNKNOWN"};
    QString line = QStringLiteral("NEROLAN %1 - %2")
                       .arg(QLatin1String(kWords[int(findings.status)]), findings.summary);
    // "U": not measured, rather than a zero a graph would take for six processes gone.
    line += findings.listingRead
                ? QStringLiteral(" | processes=%1;;;0;6").arg(findings.runningCount())
                : QStringLiteral(" | processes=U;;;0;6");
    line += findings.probeAnswered ? QStringLiteral(" probe=%1s;;;0").arg(number(findings.probeSeconds))
                                   : QStringLiteral(" probe=U");
    line += QStringLiteral(" check=%1s;;;0").arg(number(findings.checkSeconds));
    return line + QLatin1Char('\n');
}

QString formatPrometheus(const MonitoringFindings &findings)
{
    QString out;
    auto metric = [&out](const char *name, const char *help) {
        out += QStringLiteral("# HELP %1 %2\n# TYPE %1 gauge\n")
                   .arg(QLatin1String(name), QLatin1String(help));
    };
    const bool unknown = findings.status == MonitoringFindings::Status::Unknown;
    metric("nerolan_check_unknown",
           "1 when the check could not tell whether the server runs (no server installed at "
           "the root, process list unreadable); nerolan_up is left out then.");
    out += QStringLiteral("nerolan_check_unknown %1\n").arg(unknown ? 1 : 0);
    if (!unknown) {
        metric("nerolan_up", "1 when all six server processes run and the control port answers.");
        out += QStringLiteral("nerolan_up %1\n")
                   .arg(findings.status == MonitoringFindings::Status::Ok ? 1 : 0);
    }
    if (findings.listingRead) {
        metric("nerolan_process_running", "1 when the server process runs.");
        for (int i = 0; i < myTask::kWatchedCount; ++i)
            out += QStringLiteral("nerolan_process_running{process=\"%1\"} %2\n")
                       .arg(myTask::displayName(i))
                       .arg(findings.found[std::size_t(i)] ? 1 : 0);
    }
    if (findings.probed) {
        metric("nerolan_control_port_up", "1 when the control port answered the status probe.");
        out += QStringLiteral("nerolan_control_port_up %1\n").arg(findings.probeAnswered ? 1 : 0);
    }
    if (findings.probeAnswered) {
        metric("nerolan_probe_seconds", "Round trip of the status probe in seconds.");
        out += QStringLiteral("nerolan_probe_seconds %1\n").arg(number(findings.probeSeconds));
    }
    metric("nerolan_check_seconds", "Duration of the whole check in seconds.");
    out += QStringLiteral("nerolan_check_seconds %1\n").arg(number(findings.checkSeconds));
    return out;
}
