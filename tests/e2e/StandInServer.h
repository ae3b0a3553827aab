#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The server stand-in, started for one end-to-end test in an install root of its own on free
// ports, and stopped (with its six server processes) when the test ends.
class StandInServer {
public:
    StandInServer();
    ~StandInServer();

    bool start(const QStringList &extraArguments = {});
    QString error() const { return m_error; }

    QString root() const { return m_root.path(); }
    quint16 controlPort() const { return m_controlPort; }
    quint16 smsPort() const { return m_smsPort; }

    // Kills one server process by its display word ("gate"); it stays away until revive().
    bool kill(const QString &processWord);
    // Brings back every server process that is not running.
    void revive();

    QList<QJsonObject> records() const;

    // The arguments that point the app at this stand-in.
    QStringList appArguments() const;

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_error;
    quint16 m_controlPort = 0;
    quint16 m_smsPort = 0;
};
