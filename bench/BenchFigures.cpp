/*
 * Reduces timing samples to single figures, reads the process's clocks and /proc counters, and
 * prints results as table rows. Times are doubles in microseconds and memory is in KiB, so callers
 * take differences and scale them for display. Too few samples, or a /proc file that cannot be
 * opened, give 0 rather than an error.
 */
#include "BenchFigures.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace BenchFigures {

double median(QVector<double> samples) {
    if (samples.isEmpty())
        return 0.0;
    // Sorts the by-value parameter, so the caller's samples keep their order. For 1, 2, 4, 10 the
    // two middle values give (2 + 4) / 2 = 3.
    std::sort(samples.begin(), samples.end());
    const qsizetype mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2.0;
}

double maximum(const QVector<double> &samples) {
    return samples.isEmpty() ? 0.0 : *std::max_element(samples.begin(), samples.end());
}

double slope(const QVector<double> &x, const QVector<double> &y) {
    const qsizetype n = std::min(x.size(), y.size());
    if (n < 2)
        return 0.0;
    double mx = 0, my = 0;
    for (qsizetype i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= double(n);
    my /= double(n);
    double num = 0, den = 0;
    for (qsizetype i = 0; i < n; ++i) {
        num += (x[i] - mx) * (y[i] - my);
        den += (x[i] - mx) * (x[i] - mx);
    }
    // When all x are equal there is no spread to divide by.
    return den == 0 ? 0.0 : num / den;
}

namespace {
double usageUs(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// A "Name:   1234 kB" line of a /proc file.
double procKiB(const char *file, const QByteArray &field) {
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return 0.0;
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The field is passed with its colon, so what follows is blanks, the number and the unit.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble();
    }
    return 0.0;
}
} // namespace

double selfCpuUs() {
    return usageUs(RUSAGE_SELF);
}

double childrenCpuUs() {
    return usageUs(RUSAGE_CHILDREN);
}

double nowUs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

double residentKiB() {
    return procKiB("/proc/self/status", "VmRSS:");
}

double anonymousKiB() {
    return procKiB("/proc/self/smaps_rollup", "Anonymous:");
}

int openDescriptors() {
    // QDir::System keeps links to sockets and pipes in the list, whose targets do not exist as
    // paths.
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                   .size());
}

void row(const QString &section, const QString &figure, double value, const QString &unit,
         const QString &target) {
    std::printf("| %-10s | %-56s | %12.3f | %-6s | %-14s |\n", qPrintable(section),
                qPrintable(figure), value, qPrintable(unit), qPrintable(target));
    // A piped stdout is block-buffered; flushing gets the row out now and leaves nothing pending
    // for a later fork() to copy.
    std::fflush(stdout);
}

void note(const QString &text) {
    std::printf("  note: %s\n", qPrintable(text));
    std::fflush(stdout);
}

} // namespace BenchFigures
