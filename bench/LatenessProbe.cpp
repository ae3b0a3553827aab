#include "LatenessProbe.h"

#include "BenchFigures.h"

#include <algorithm>

namespace {
constexpr int kIntervalMs = 1;
}

LatenessProbe::LatenessProbe(QObject *parent)
    : QObject(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &LatenessProbe::fired);
}

void LatenessProbe::start() {
    m_longestUs = 0;
    m_firings = 0;
    m_lastUs = BenchFigures::nowUs();
    m_timer.start();
}

void LatenessProbe::stop() {
    fired(); // a stall that lasts until the end counts too
    m_timer.stop();
}

void LatenessProbe::fired() {
    const double now = BenchFigures::nowUs();
    m_longestUs = std::max(m_longestUs, now - m_lastUs - kIntervalMs * 1000.0);
    m_lastUs = now;
    ++m_firings;
}
