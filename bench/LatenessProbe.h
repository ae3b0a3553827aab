#pragma once

#include <QObject>
#include <QTimer>

// A 1 ms timer that notes how late each firing is: the longest lateness while something runs
// is the longest time the event loop could not react (to a click, a repaint).
// On a shared machine a firing is also late when the main thread merely waited for a CPU
// (other programs ran). That wait is read from the scheduler (/proc/thread-self/schedstat)
// and reported apart: `longestOwnStallMs` is lateness minus run-queue wait, the part our own
// code is responsible for.
class LatenessProbe : public QObject {
    Q_OBJECT
public:
    explicit LatenessProbe(QObject *parent = nullptr);

    void start();
    void stop();
    double longestStallMs() const { return m_longestUs / 1000.0; }
    double longestOwnStallMs() const { return m_longestOwnUs / 1000.0; }

private:
    void fired();

    QTimer m_timer;
    double m_lastUs = 0;
    double m_lastQueuedUs = 0;
    double m_longestUs = 0;
    double m_longestOwnUs = 0;
};
