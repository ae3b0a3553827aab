#pragma once

#include <QObject>
#include <QTimer>

// A 1 ms timer that notes how late each firing is: the longest lateness while something runs
// is the longest time the event loop could not react (to a click, a repaint).
class LatenessProbe : public QObject {
    Q_OBJECT
public:
    explicit LatenessProbe(QObject *parent = nullptr);

    void start();
    void stop();
    double longestStallMs() const { return m_longestUs / 1000.0; }
    int firings() const { return m_firings; }

private:
    void fired();

    QTimer m_timer;
    double m_lastUs = 0;
    double m_longestUs = 0;
    int m_firings = 0;
};
