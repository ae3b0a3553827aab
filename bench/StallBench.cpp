/*
 * Measures how late one LatenessProbe runs in four situations: an idle loop, asynchronous process
 * checks, a blocking check, and status probes that get no reply. Each measurement brackets a
 * nested event loop with probe.start() and probe.stop(), and the figures are read after the stop.
 * The idle figures come first as the baseline for the rest. The silent-server part redirects the
 * control port and shortens the request time-out, then restores both.
 */
#include "StallBench.h"

#include "BenchFigures.h"
#include "IdleProcesses.h"
#include "LatenessProbe.h"
#include "ProcessCheck.h"
#include "ServerSuite.h"
#include "myTask.h"
#include "stack.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace BenchFigures;

namespace {

// Keeps events flowing for about ms milliseconds instead of sleeping, so timers and sockets are
// served meanwhile. A handler that blocks makes it return later.
void spinFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int runStallBench(int checks) {
    const int visible = IdleProcesses::visibleProcessCount();
    const QString section = QStringLiteral("stall@%1").arg(visible);
    LatenessProbe probe;

    // The floor: the same timer with nothing else to do.
    probe.start();
    spinFor(500);
    probe.stop();
    row(section, QStringLiteral("idle loop, longest lateness"), probe.longestStallMs(),
        QStringLiteral("ms"));
    row(section, QStringLiteral("idle loop, longest own stall (minus CPU wait)"),
        probe.longestOwnStallMs(), QStringLiteral("ms"));

    // One entry per run: the median shows the usual stall, and the maximum keeps a single bad run
    // from being hidden.
    QVector<double> stalls, ownStalls;
    for (int i = 0; i < checks; ++i) {
        ProcessCheck check;
        QEventLoop loop;
        QObject::connect(&check, &ProcessCheck::finished, &loop, &QEventLoop::quit);
        // The probe starts before the check, so time that check.start() itself spends on this
        // thread falls inside the measurement.
        probe.start();
        check.start();
        loop.exec();
        probe.stop();
        stalls.append(probe.longestStallMs());
        ownStalls.append(probe.longestOwnStallMs());
    }
    row(section, QStringLiteral("ProcessCheck, longest lateness (median of runs)"), median(stalls),
        QStringLiteral("ms"));
    row(section, QStringLiteral("ProcessCheck, longest own stall (median of runs)"),
        median(ownStalls), QStringLiteral("ms"), QStringLiteral("< 16"));
    row(section, QStringLiteral("ProcessCheck, longest own stall (worst run)"), maximum(ownStalls),
        QStringLiteral("ms"), QStringLiteral("< 16"));

    // For contrast: the blocking check freezes the loop for its whole length. The app does
    // not run it on the event loop; only the one-shot --check (no event loop) blocks.
    probe.start();
    // The zero timer makes the blocking call run from inside the loop, as a handler would. Called
    // directly here, it would finish before the loop had started.
    QTimer::singleShot(0, [] { myTask::getRunning(); });
    spinFor(5);
    probe.stop();
    row(section, QStringLiteral("myTask::getRunning (blocking), own stall"),
        probe.longestOwnStallMs(), QStringLiteral("ms"), QStringLiteral("(contrast)"));

    // A server that accepts and never replies: the probe must wait without holding the loop,
    // through its time-out as well.
    QTcpServer silent;
    // Accepted sockets are kept open and unanswered. Closing them would end the exchange early,
    // and the time-out would never be exercised.
    QList<QTcpSocket *> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = silent.nextPendingConnection())
            held.append(s);
    });
    // Port 0 lets the system pick a free port, read back below with serverPort(). A failure
    // returns before the port and time-out are changed, so nothing needs restoring.
    if (!silent.listen(QHostAddress::LocalHost, 0)) {
        note(QStringLiteral("cannot listen on loopback"));
        return 1;
    }
    // These settings outlast this function, so the old values are kept for whatever runs next.
    const quint16 savedPort = ServerSuite::current().controlPort();
    ServerSuite::current().setControlPort(silent.serverPort());
    const auto savedTimeout = stack::requestTimeout();
    stack::setRequestTimeout(std::chrono::milliseconds(1500));
    QVector<double> probeStalls, probeOwnStalls;
    for (int i = 0; i < 3; ++i) {
        // A new client for each of the three runs keeps one run's exchange out of the next.
        stack client;
        probe.start();
        client.getStatusInfo();
        // With the time-out at 1500 ms, about 500 ms remain for its handling to be measured too.
        spinFor(2000); // past the 1.5 s time-out
        probe.stop();
        probeStalls.append(probe.longestStallMs());
        probeOwnStalls.append(probe.longestOwnStallMs());
        if (client.hasOpenExchange())
            note(QStringLiteral(
                "the probe against the silent server was still open after its time-out"));
    }
    stack::setRequestTimeout(savedTimeout);
    ServerSuite::current().setControlPort(savedPort);
    qDeleteAll(held);
    row(section, QStringLiteral("probe to silent server, longest lateness (worst)"),
        maximum(probeStalls), QStringLiteral("ms"));
    row(section, QStringLiteral("probe to silent server, longest own stall (worst)"),
        maximum(probeOwnStalls), QStringLiteral("ms"), QStringLiteral("< 16"));
    // Stalls above the targets are only reported; failing to listen is what returns 1.
    return 0;
}
