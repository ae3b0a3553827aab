/*
 * Repeats a process check followed by a status probe, one at a time, on a single ProcessCheck and
 * a single client, so whatever a repetition leaves behind adds up. Memory and descriptors are
 * sampled between rounds, when neither operation is being waited for. The samples become slopes in
 * the report, while the return value depends on the answers alone.
 */
#include "SoakBench.h"

#include "BenchFigures.h"
#include "ProcessCheck.h"
#include "stack.h"

#include <QEventLoop>
#include <QTimer>

using namespace BenchFigures;

namespace {

constexpr int kSampleEvery = 100;
constexpr int kProbeBoundMs = 5000;

// One status probe, waited for (bounded): answered when the server counts as online again.
bool probeOnce(stack &client) {
    // The request is sent before the loop runs; its reply is handled inside loop.exec() below.
    client.getStatusInfo();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!client.hasOpenExchange())
            loop.quit();
    });
    // With the loop as its context, this timer is dropped when an early answer ends the function.
    QTimer::singleShot(kProbeBoundMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return stack::isStackOnline();
}

} // namespace

int runSoakBench(int rounds) {
    const QString section = QStringLiteral("soak");
    ProcessCheck check;
    stack client;
    int healthy = 0;
    int answered = 0;
    QVector<double> at, rss, fds;

    const double t0 = nowUs();
    // The extra pass at i == rounds only samples: 1000 rounds give 11 samples, at 0, 100 and so on
    // to 1000.
    for (int i = 0; i <= rounds; ++i) {
        if (i % kSampleEvery == 0) {
            at.append(i);
            rss.append(residentKiB());
            fds.append(openDescriptors());
        }
        if (i == rounds)
            break;
        QEventLoop loop;
        bool result = false;
        // The connection is dropped after each round, since check outlives the loop and result
        // that the lambda captures by reference.
        auto done = QObject::connect(&check, &ProcessCheck::finished, &loop, [&](bool ok) {
            result = ok;
            loop.quit();
        });
        check.start();
        loop.exec();
        QObject::disconnect(done);
        healthy += result ? 1 : 0;
        answered += probeOnce(client) ? 1 : 0;
    }
    const double seconds = (nowUs() - t0) / 1e6;

    // The first samples include one-time allocations (first QProcess, first socket); the
    // slope over the second half shows whether anything keeps growing.
    const qsizetype half = at.size() / 2;
    row(section, QStringLiteral("checks + probes run"), rounds, QStringLiteral("each"));
    row(section, QStringLiteral("checks healthy / probes answered (share)"),
        rounds ? double(healthy + answered) / (2.0 * rounds) : 0.0, QStringLiteral("of 1"));
    row(section, QStringLiteral("duration"), seconds, QStringLiteral("s"));
    row(section, QStringLiteral("RSS at start"), rss.first(), QStringLiteral("KiB"));
    row(section, QStringLiteral("RSS at end"), rss.last(), QStringLiteral("KiB"));
    // Positions are in rounds, so the factor 1000 turns 0.002 KiB per round into 2 KiB/1k. With 11
    // samples half is 5, and the fit covers rounds 500 to 1000.
    row(section, QStringLiteral("RSS slope, second half"),
        slope(at.mid(half), rss.mid(half)) * 1000.0, QStringLiteral("KiB/1k"),
        QStringLiteral("~ 0"));
    row(section, QStringLiteral("open fds at start"), fds.first(), QStringLiteral("fds"));
    row(section, QStringLiteral("open fds at end"), fds.last(), QStringLiteral("fds"));
    row(section, QStringLiteral("fd slope, whole run"), slope(at, fds) * 1000.0,
        QStringLiteral("fd/1k"), QStringLiteral("0"));
    return healthy == rounds && answered == rounds ? 0 : 1;
}
