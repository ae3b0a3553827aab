#pragma once

#include "ServerProcessNames.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class QProcess;
class RecordLog;

// The six stand-in server processes: children of the stand-in, each the stand-in program run
// with its process name on the command line. A child that dies stays dead until
// `startMissing()`, so a test can watch the monitor notice the loss. The pid file lists every
// running child as "<name> <pid>" lines, in the monitor's table order, and is rewritten
// atomically whenever a child starts or ends.
class ServerProcesses : public QObject {
    Q_OBJECT
public:
    ServerProcesses(QString program, QString root, QString pidsFile, RecordLog &records,
                    QObject *parent = nullptr);
    ~ServerProcesses() override;

    // Starts each process that is not running and not named in `leftOut`. False with `error`
    // set when one did not start; the others are started all the same.
    bool startAllBut(const QStringList &leftOut, QString *error);
    bool startMissing(QString *error) { return startAllBut({}, error); }

    // Asks every child to end, kills the ones that do not within a bound, removes the pid file.
    void stopAll();

private:
    struct Running {
        QProcess *process = nullptr;
        qint64 pid = 0;
    };

    bool start(std::size_t index, QString *error);
    void onFinished(std::size_t index, int exitCode, bool crashed);
    void writePidsFile() const;

    QString m_program;
    QString m_root;
    QString m_pidsFile;
    RecordLog &m_records;
    std::array<Running, kServerProcessNames.size()> m_running{};
};
