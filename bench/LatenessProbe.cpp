/*
 * Measures event-loop stalls from the gaps between firings of a short timer. start() resets the
 * maxima and takes baselines, each firing compares against them and moves them on, and stop() adds
 * a last reading. The scheduler figure belongs to the calling thread, so these calls must share
 * one thread.
 */
#include "LatenessProbe.h"

#include "BenchFigures.h"

#include <QFile>

#include <algorithm>

namespace {
constexpr int kIntervalMs = 1;

// Microseconds this thread has spent runnable but waiting for a CPU.
double runQueueWaitUs() {
    QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    // The second field is the wait in nanoseconds.
    return file.readAll().split(' ').value(1).toDouble() / 1000.0;
}
} // namespace

LatenessProbe::LatenessProbe(QObject *parent)
    : QObject(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LatenessProbe::fired);
}

void LatenessProbe::start() {
    m_longestUs = 0;
    m_longestOwnUs = 0;
    m_lastUs = BenchFigures::nowUs();
    m_lastQueuedUs = runQueueWaitUs();
    m_timer.start();
}

void LatenessProbe::stop() {
    fired(); // a stall that lasts until the end counts too
    m_timer.stop();
}

void LatenessProbe::fired() {
    const double now = BenchFigures::nowUs();
    const double queued = runQueueWaitUs();
    // A 6000 us gap with 2000 us of it queued gives 5000 late and 3000 of our own. Negative
    // results are dropped by the maxima, which start at 0.
    const double late = now - m_lastUs - kIntervalMs * 1000.0;
    m_longestUs = std::max(m_longestUs, late);
    m_longestOwnUs = std::max(m_longestOwnUs, late - (queued - m_lastQueuedUs));
    m_lastUs = now;
    m_lastQueuedUs = queued;
}
