/*
 * Compares the instructions of one process check with those of ps by running each in its own
 * valgrind process. The process table is filled first, then ps runs directly, and then this same
 * binary is started again with the one-check command. Both counts come back through files in a
 * temporary directory that is removed on return. A missing or zero count ends in a note and a
 * return value of 1.
 */
#include "CallgrindCheckBench.h"

#include "BenchFigures.h"
#include "IdleProcesses.h"
#include "ProcessCheck.h"
#include "ProcessCheckBench.h"
#include "ProcessListing.h"
#include "SpawnQuietly.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

using namespace BenchFigures;

namespace {

// The "summary:" (or "totals:") line of a callgrind output file: instructions executed.
double instructionsIn(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    double total = 0.0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // There is no break: if a file has both lines, the later one wins.
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            total = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
    }
    return total;
}

} // namespace

bool runWarmUpCheck() {
    ProcessCheck check;
    QEventLoop loop;
    bool result = false;
    QObject::connect(&check, &ProcessCheck::finished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    // If start() fails the loop is skipped and the result stays false.
    if (check.start())
        loop.exec();
    return result;
}

// C linkage keeps the symbol unmangled, so it matches the plain name given to --toggle-collect.
// Collection turns on at entry and off at return, which leaves the earlier warm-up call uncounted.
extern "C" bool benchOneCheckForCallgrind() {
    return runWarmUpCheck();
}

int runCallgrindCheckBench(int size, IdleProcesses &idle, const char *self) {
    fillProcessTable(size, idle);
    const int visible = IdleProcesses::visibleProcessCount();
    QTemporaryDir out;
    const QByteArray psOut = QFile::encodeName(out.filePath(QStringLiteral("ps.out")));
    const QByteArray checkOut = QFile::encodeName(out.filePath(QStringLiteral("check.out")));

    QByteArrayList ps{"/usr/bin/valgrind", "-q", "--tool=callgrind",
                      "--callgrind-out-file=" + psOut, ProcessListing::program().toLocal8Bit()};
    for (const QString &arg : ProcessListing::arguments())
        ps.append(arg.toLocal8Bit());
    spawnQuietly(ps);
    // One warm-up check runs before the measured one (first QProcess, first pipe).
    spawnQuietly({"/usr/bin/valgrind", "-q", "--tool=callgrind", "--collect-atstart=no",
                  "--toggle-collect=benchOneCheckForCallgrind", "--callgrind-out-file=" + checkOut,
                  self, "one-check"});

    const double psInstructions = instructionsIn(QFile::decodeName(psOut));
    const double checkInstructions = instructionsIn(QFile::decodeName(checkOut));
    const QString section = QStringLiteral("instr@%1").arg(visible);
    if (psInstructions <= 0 || checkInstructions <= 0) {
        note(QStringLiteral("callgrind gave no counts; is valgrind installed?"));
        return 1;
    }
    row(section, QStringLiteral("ps instructions (callgrind)"), psInstructions / 1e6,
        QStringLiteral("M"));
    // Valgrind does not follow child processes unless told to, so the ps that the check starts is
    // not in this count.
    row(section, QStringLiteral("check's own instructions, ps excluded"), checkInstructions / 1e6,
        QStringLiteral("M"));
    // With 100 M for ps and 3 M for the check this is 103 / 100 = 1.03, within the target.
    row(section, QStringLiteral("(ps + check's own) / ps, user space"),
        (psInstructions + checkInstructions) / psInstructions, QStringLiteral("x"),
        QStringLiteral("<= 1.05"));
    return 0;
}
