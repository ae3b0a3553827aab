#include "StandInServer.h"

#include "DesktopSession.h"

#include <QFile>
#include <QJsonDocument>

#include <csignal>

namespace {
// Maps the display words that kill() takes to the names in the first column of standin.pids.
const QMap<QString, QString> kProcessNames = {
    {QStringLiteral("database"), QStringLiteral("nerolandb")},
    {QStringLiteral("communications"), QStringLiteral("nerolancom")},
    {QStringLiteral("hmi"), QStringLiteral("nerolanhmi")},
    {QStringLiteral("bonjour"), QStringLiteral("nerolanbonjour")},
    {QStringLiteral("gate"), QStringLiteral("nerolangate")},
    {QStringLiteral("script"), QStringLiteral("nerolanscript")},
};
}

StandInServer::StandInServer() = default;

StandInServer::~StandInServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool StandInServer::start(const QStringList &extraArguments)
{
    const QString ready = m_root.filePath(QStringLiteral("ready.json"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the system pick free ports, so tests can run side by side; the real numbers come
    // back in the ready file.
    m_process.start(QStringLiteral(NEROLAN_STANDIN),
                    QStringList{QStringLiteral("--root"), m_root.path(),
                                QStringLiteral("--control-port"), QStringLiteral("0"),
                                QStringLiteral("--sms-port"), QStringLiteral("0"),
                                QStringLiteral("--ready-file"), ready}
                        + extraArguments);
    // An early exit ends the wait too, so the file is checked once more to tell success from a
    // failed start.
    if (!waitUntil([&] { return QFile::exists(ready) || m_process.state() == QProcess::NotRunning; },
                   15000)
        || !QFile::exists(ready)) {
        m_error = QStringLiteral("the stand-in did not become ready");
        return false;
    }
    QFile file(ready);
    file.open(QIODevice::ReadOnly);
    const QJsonObject info = QJsonDocument::fromJson(file.readAll()).object();
    m_controlPort = static_cast<quint16>(info.value(QStringLiteral("control_port")).toInt());
    m_smsPort = static_cast<quint16>(info.value(QStringLiteral("sms_port")).toInt());
    return true;
}

bool StandInServer::kill(const QString &processWord)
{
    QFile pids(m_root.filePath(QStringLiteral("standin.pids")));
    if (!pids.open(QIODevice::ReadOnly))
        return false;
    const QString name = kProcessNames.value(processWord);
    for (const QByteArray &line : pids.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // A usable line is a name and a pid with one space between; the empty piece after the last
        // newline has one part and is skipped.
        if (parts.size() == 2 && QString::fromUtf8(parts[0]) == name)
            return ::kill(static_cast<pid_t>(parts[1].toLongLong()), SIGKILL) == 0;
    }
    return false;
}

void StandInServer::revive()
{
    ::kill(static_cast<pid_t>(m_process.processId()), SIGHUP);
}

QList<QJsonObject> StandInServer::records() const
{
    QList<QJsonObject> result;
    QFile file(m_root.filePath(QStringLiteral("standin-records.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Each line is a JSON object of its own.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            result.append(QJsonDocument::fromJson(line).object());
    return result;
}

QStringList StandInServer::appArguments() const
{
    return {QStringLiteral("--server-root"), root(), QStringLiteral("--control-port"),
            QString::number(m_controlPort), QStringLiteral("--sms-port"),
            QString::number(m_smsPort)};
}
