#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

// The real stand-in program, started for one test under a root of its own and stopped when
// the test is done, whatever happened. Ports are ephemeral; the root holds a blank and a
// single quote, so that every path the stand-in hands on must be passed, not pasted.
class RunningStandin {
public:
    explicit RunningStandin(const QString &parentFolder);
    ~RunningStandin();
    RunningStandin(const RunningStandin &) = delete;
    RunningStandin &operator=(const RunningStandin &) = delete;

    // Starts it with `extraArguments` and waits (bounded) until its ready file appears.
    bool start(const QStringList &extraArguments = {});
    QString error() const { return m_error; }

    // Sends `signalNumber` and waits (bounded) until it ended.
    bool signalAndWait(int signalNumber);

    QString root() const { return m_root; }
    QString readyFile() const { return m_readyFile; }
    QString pidsFile() const { return m_root + QStringLiteral("/standin.pids"); }
    quint16 controlPort() const { return m_controlPort; }
    quint16 smsPort() const { return m_smsPort; }
    QProcess &process() { return m_process; }

    // Every record so far, in order.
    QList<QJsonObject> records() const;
    // The records of one event whose `field` holds `value`.
    QList<QJsonObject> recordsWhere(const QString &event, const QString &field,
                                    const QString &value) const;
    // "<name> <pid>" lines of the pid file.
    QMap<QString, qint64> pids() const;
    // The lines of `/bin/ps -eo etime,command`, as the monitor reads them, that belong to this
    // stand-in (they hold its root); other stand-ins may run on the machine at the same time.
    QStringList listingLines() const;
    // How many of those lines hold `name` in any letter case.
    int listingLinesHolding(const QString &name) const;

private:
    QString m_root;
    QString m_readyFile;
    QProcess m_process;
    QString m_error;
    quint16 m_controlPort = 0;
    quint16 m_smsPort = 0;
};
