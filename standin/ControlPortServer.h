#pragma once

#include "StandinOptions.h"

#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;
class RecordLog;

struct ControlBehaviour {
    ControlMode mode = ControlMode::Answer;
    int replyDelayMs = 0;
    int garbageBytes = 64;
};

// The server's control port on 127.0.0.1. The clients send one bare request with no
// terminator and read once, so the first chunk a connection brings is taken as its request:
// it is recorded, then answered the way `ControlBehaviour` says.
class ControlPortServer : public QObject {
    Q_OBJECT
public:
    ControlPortServer(ControlBehaviour behaviour, RecordLog &records, QObject *parent = nullptr);
    ~ControlPortServer() override;

    // Port 0 picks a free port. In mode absent nothing listens; the port is then only
    // reserved for a moment to learn a free one, so that connections to it are refused.
    bool start(quint16 port, QString *error);
    quint16 port() const { return m_port; }
    bool isListening() const;

    // Ends every open connection (recording what it still brought) and stops listening.
    void stop();

private:
    void accept();
    void onFirstChunk(QTcpSocket *socket, const QByteArray &request, int connection);
    void reply(QTcpSocket *socket);

    ControlBehaviour m_behaviour;
    RecordLog &m_records;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    int m_connections = 0;
};
