#pragma once

#include "StandinOptions.h"

#include <QObject>

class QTcpServer;
class QTcpSocket;
class RecordLog;

// The server's SMS request port on 127.0.0.1. A client connects, sends one JSON object and
// reads nothing; it does not close the connection either, so the request is taken to be whole
// once its bytes parse as JSON, or when the bytes stop coming for a moment, or when the client
// closes. Each request is recorded with its exact bytes and whether it was valid JSON.
class SmsPortServer : public QObject {
    Q_OBJECT
public:
    SmsPortServer(SmsMode mode, RecordLog &records, QObject *parent = nullptr);
    ~SmsPortServer() override;

    bool start(quint16 port, QString *error);
    quint16 port() const { return m_port; }
    bool isListening() const;

    // Records what open connections brought so far and ends them.
    void stop();

private:
    void accept();

    SmsMode m_mode;
    RecordLog &m_records;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    int m_connections = 0;
};
