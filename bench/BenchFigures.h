#pragma once

#include <QString>
#include <QVector>

#include <chrono>

// Small helpers every benchmark shares: medians of noisy samples, the process's own CPU and
// its children's, its resident memory and open descriptors, and one printed row format so
// bench/run.sh can put all figures in one table.
namespace BenchFigures {

double median(QVector<double> samples);
double maximum(const QVector<double> &samples);

// Least-squares slope of y over x (0 when fewer than two points).
double slope(const QVector<double> &x, const QVector<double> &y);

// Microseconds of CPU used so far by this process, and by its reaped children.
double selfCpuUs();
double childrenCpuUs();
double nowUs();

// From /proc/self: resident set, private anonymous memory (both KiB), open descriptors.
double residentKiB();
double anonymousKiB();
int openDescriptors();

// "| section | figure | value | unit | target |" — the one row format of every benchmark.
void row(const QString &section, const QString &figure, double value, const QString &unit,
         const QString &target = QString());
void note(const QString &text);

} // namespace BenchFigures
