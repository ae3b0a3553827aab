#pragma once

#include <QList>
#include <QObject>

#include <initializer_list>

class QSocketNotifier;

// Delivers Unix signals on the event loop. A handler may do almost nothing safely, so it only
// writes the signal's number into a socket pair that the event loop watches. One per process.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    explicit SignalRelay(std::initializer_list<int> signalNumbers, QObject *parent = nullptr);
    ~SignalRelay() override;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void drain();

    QSocketNotifier *m_notifier = nullptr;
    QList<int> m_signalNumbers;
};
