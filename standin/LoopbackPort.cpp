/*
 * Binds listeners to the loopback address with an error text that names their purpose, and uses a
 * short-lived one to find a free port number.
 */
#include "LoopbackPort.h"

#include <QTcpServer>

bool listenOnLoopback(QTcpServer &server, quint16 port, const QString &purpose, QString *error) {
    if (server.listen(QHostAddress::LocalHost, port))
        return true;
    *error = QStringLiteral("cannot listen on 127.0.0.1:%1 for the %2: %3")
                 .arg(port)
                 .arg(purpose, server.errorString());
    return false;
}

quint16 portWithoutListener(quint16 port, const QString &purpose, QString *error) {
    if (port != 0)
        return port;
    QTcpServer reservation;
    if (!listenOnLoopback(reservation, 0, purpose, error))
        return 0;
    // Read while the reservation still listens; leaving the scope then closes it.
    return reservation.serverPort();
}
