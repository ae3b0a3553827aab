#pragma once

#include "ProcessListing.h"

#include <QObject>

class QProcess;
class QTimer;

// The process check without blocking the event loop: ps runs while the tray and the panel
// keep reacting, and its output is read as it arrives. When the output has ended (or the
// lister failed or ran out of time) the same judgement and decision as myTask::getRunning()
// are applied
// and finished() carries its result.
class ProcessCheck : public QObject {
    Q_OBJECT
public:
    explicit ProcessCheck(QObject *parent = nullptr);
    ~ProcessCheck() override;

    // Starts one check. Returns false and does nothing while a check is still running, so
    // a slow ps never makes checks pile up.
    bool start();
    bool isRunning() const { return m_process != nullptr; }

Q_SIGNALS:
    void finished(bool result);

private:
    void conclude(const ProcessListing::Outcome &outcome);
    void stopProcess();

    QProcess *m_process = nullptr;
    QTimer *m_deadline = nullptr;
};
