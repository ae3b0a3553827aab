#pragma once

#include <QString>
#include <QtGlobal>

class QTcpServer;

// Listens on 127.0.0.1 (only there: the server's ports are for this machine alone).
bool listenOnLoopback(QTcpServer &server, quint16 port, const QString &purpose, QString *error);

// For a port that must refuse connections: the given one, or for 0 a port that was free a
// moment ago (listened on and closed again), so that clients get "connection refused".
quint16 portWithoutListener(quint16 port, const QString &purpose, QString *error);
