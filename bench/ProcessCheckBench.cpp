/*
 * Times a bare ps, two in-app checks and a set of pgrep calls at several process-table sizes, and
 * relates the others to the bare ps. For each size the table is filled, the variants run in
 * rotating order, and the medians of wall and CPU time become rows. The idle processes are carried
 * from one size to the next, so sizes need to come in ascending order to be reached exactly. A
 * failed run does not stop the benchmark; it adds a note and makes the return value 1.
 */
#include "ProcessCheckBench.h"

#include "BenchFigures.h"
#include "IdleProcesses.h"
#include "ProcessCheck.h"
#include "ProcessListing.h"
#include "SpawnQuietly.h"
#include "myTask.h"

#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>

using namespace BenchFigures;

namespace {

constexpr std::array<const char *, 6> kNames = {"nerolandb",      "nerolancom",  "nerolanhmi",
                                                "nerolanbonjour", "nerolangate", "nerolanscript"};

// One way of checking with its samples; both vectors gain one entry per counted round.
struct Variant {
    QString name;
    std::function<bool()> run;
    QVector<double> wallUs;
    QVector<double> cpuUs;
};

bool barePs() {
    QByteArrayList argv{ProcessListing::program().toLocal8Bit()};
    for (const QString &arg : ProcessListing::arguments())
        argv.append(arg.toLocal8Bit());
    return spawnQuietly(argv) == 0;
}

bool pgrepSixTimes() {
    bool allFound = true;
    // The spawn stands left of &&, so every pgrep still runs after a miss and the measured work
    // stays the same.
    for (const char *name : kNames)
        allFound = spawnQuietly({"/usr/bin/pgrep", "-f", name}) == 0 && allFound;
    return allFound;
}

// Larger tables get fewer rounds. The counts are odd, so the median is a measured sample and not
// the mean of two.
int roundsFor(int size) {
    if (size <= 100)
        return 41;
    if (size <= 1500)
        return 15;
    return 7;
}

bool runOneProcessCheck() {
    ProcessCheck check;
    QEventLoop loop;
    bool result = false;
    QObject::connect(&check, &ProcessCheck::finished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    if (!check.start())
        return false;
    loop.exec();
    return result;
}

} // namespace

void fillProcessTable(int size, IdleProcesses &idle) {
    // The table is never shrunk: size 1000 with 40 visible starts 960 more, while a size already
    // reached starts none.
    const int missing = size - IdleProcesses::visibleProcessCount();
    if (missing > 0 && idle.start(missing) < missing)
        note(QStringLiteral("could not start all idle processes for %1").arg(size));
}

int runProcessCheckBench(const QList<int> &sizes, IdleProcesses &idle) {
    bool allFound = true;
    for (int size : sizes) {
        fillProcessTable(size, idle);
        const int visible = IdleProcesses::visibleProcessCount();

        // The order matters further down: index 0 is the baseline of the ratios, and 1 and 2 are
        // the ones given a target.
        std::array<Variant, 4> variants{{
            {QStringLiteral("bare ps >/dev/null"), barePs, {}, {}},
            {QStringLiteral("ProcessCheck (the app's check)"), runOneProcessCheck, {}, {}},
            {QStringLiteral("myTask::getRunning (blocking)"), &myTask::getRunning, {}, {}},
            {QStringLiteral("pgrep -f x6"), pgrepSixTimes, {}, {}},
        }};
        const int rounds = roundsFor(size);
        // The first round warms caches and is not counted; the order rotates every round so
        // no variant always runs right after the same other one.
        for (int round = 0; round <= rounds; ++round) {
            for (std::size_t k = 0; k < variants.size(); ++k) {
                // Round 1 runs the variants as 1, 2, 3, 0 and round 2 as 2, 3, 0, 1.
                Variant &v = variants[(k + std::size_t(round)) % variants.size()];
                // A child's CPU time is added only once it has been waited for, so a variant must
                // reap its processes before returning for them to show in this difference.
                const double cpu0 = selfCpuUs() + childrenCpuUs();
                const double t0 = nowUs();
                const bool ok = v.run();
                const double wall = nowUs() - t0;
                const double cpu = selfCpuUs() + childrenCpuUs() - cpu0;
                if (!ok)
                    allFound = false;
                if (round > 0) {
                    v.wallUs.append(wall);
                    v.cpuUs.append(cpu);
                }
            }
        }

        // Labelled with the population seen after filling, which can differ from the requested
        // size.
        const QString section = QStringLiteral("check@%1").arg(visible);
        const double bareWall = median(variants[0].wallUs);
        const double bareCpu = median(variants[0].cpuUs);
        for (const Variant &v : variants) {
            row(section, v.name + QStringLiteral(" wall"), median(v.wallUs) / 1000.0,
                QStringLiteral("ms"));
            row(section, v.name + QStringLiteral(" cpu"), median(v.cpuUs) / 1000.0,
                QStringLiteral("ms"));
        }
        for (std::size_t k = 1; k < variants.size(); ++k) {
            const QString target = k < 3 ? QStringLiteral("<= 1.05") : QString();
            row(section, variants[k].name + QStringLiteral(" / ps, wall"),
                median(variants[k].wallUs) / bareWall, QStringLiteral("x"), target);
            row(section, variants[k].name + QStringLiteral(" / ps, cpu"),
                median(variants[k].cpuUs) / bareCpu, QStringLiteral("x"), target);
        }
        row(section, QStringLiteral("bare ps cpu per listed process"), bareCpu / visible,
            QStringLiteral("us"));
    }
    if (!allFound)
        note(QStringLiteral("a check or pgrep did not find all six names: figures are suspect"));
    return allFound ? 0 : 1;
}
