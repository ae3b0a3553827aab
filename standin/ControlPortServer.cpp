/*
 * Plays the control port in one configured way: answer, garbage, silence, reset, hang-up,
 * half-close or no listener at all. start() opens the port and has accept() wire up each new
 * socket. A connection's first chunk goes to onFirstChunk(), which records it and then acts on the
 * mode; later bytes are gathered and recorded when the socket is destroyed. reply() leaves the
 * connection open, so an answered exchange ends when the client closes it or stop() runs. The
 * record log is held by reference and must outlive the server, whose destructor may still append
 * to it.
 */
#include "ControlPortServer.h"

#include "ControlRequest.h"
#include "LoopbackPort.h"
#include "RecordLog.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <sys/socket.h>

namespace {

// Cap for what one connection may make us hold; the real requests are under 30 bytes.
constexpr qint64 kMaxHeldBytes = 64 * 1024;

QByteArray garbage(int length) {
    // Bytes no client could take for text: a zero, high bytes, a line end.
    QByteArray bytes(length, Qt::Uninitialized);
    // The pattern is fixed, so each run sends the same bytes: index 1 gives 151 + 165 = 316, cut
    // to 60. Index 0 is overwritten with the zero below.
    for (int i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 151 + 0xA5) & 0xFF);
    bytes[0] = '\0';
    return bytes;
}

void resetConnection(QTcpSocket *socket) {
    // A zero linger time makes the close send RST instead of FIN.
    const struct linger now = {1, 0};
    ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now,
                 sizeof now);
    socket->abort();
}

} // namespace

ControlPortServer::ControlPortServer(ControlBehaviour behaviour, RecordLog &records,
                                     QObject *parent)
    : QObject(parent)
    , m_behaviour(behaviour)
    , m_records(records) {}

ControlPortServer::~ControlPortServer() {
    // Must happen here: once ~QObject deletes the children, the destroyed handlers are already
    // disconnected and the trailing bytes would go unrecorded.
    stop();
}

bool ControlPortServer::start(quint16 port, QString *error) {
    const QString purpose = QStringLiteral("control port");
    if (m_behaviour.mode == ControlMode::Absent) {
        // m_server stays null in this mode, which isListening() and stop() allow for. A port of 0
        // means failure.
        m_port = portWithoutListener(port, purpose, error);
        return m_port != 0;
    }
    m_server = new QTcpServer(this);
    if (!listenOnLoopback(*m_server, port, purpose, error))
        return false;
    // Read back from the server, since a requested port of 0 is replaced by the one the system
    // picked.
    m_port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, &ControlPortServer::accept);
    return true;
}

bool ControlPortServer::isListening() const {
    return m_server && m_server->isListening();
}

void ControlPortServer::stop() {
    if (m_server)
        m_server->close();
    // Each connection records its trailing bytes as it is destroyed.
    const auto sockets = findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets)
        delete socket;
}

void ControlPortServer::accept() {
    // One newConnection signal may stand for several waiting clients, so the queue is drained.
    // Each socket moves from the server to this object, where stop() looks for it among the direct
    // children.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        const int connection = ++m_connections;
        // Held by the socket's lambdas: whether the request came yet, and what came after it.
        auto requestSeen = std::make_shared<bool>(false);
        auto trailing = std::make_shared<QByteArray>();

        connect(socket, &QTcpSocket::readyRead, this, [=, this] {
            const QByteArray chunk = socket->read(kMaxHeldBytes);
            socket->readAll(); // beyond the cap: dropped, not held
            if (!*requestSeen) {
                *requestSeen = true;
                onFirstChunk(socket, chunk, connection);
            } else if (trailing->size() < kMaxHeldBytes) {
                // Only the room left under the cap is filled: with 65,000 bytes held, a chunk of
                // 1,000 adds 536.
                trailing->append(chunk.left(kMaxHeldBytes - trailing->size()));
            }
        });
        connect(socket, &QObject::destroyed, this, [=, this] {
            if (trailing->isEmpty())
                return;
            QJsonObject fields{{QStringLiteral("connection"), connection}};
            RecordLog::addBytes(fields, QStringLiteral("bytes"), *trailing);
            m_records.append(QStringLiteral("control-trailing"), fields);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ControlPortServer::onFirstChunk(QTcpSocket *socket, const QByteArray &request,
                                     int connection) {
    QJsonObject fields = describeControlRequest(request);
    fields.insert(QStringLiteral("connection"), connection);
    fields.insert(QStringLiteral("mode"), controlModeName(m_behaviour.mode));
    RecordLog::addBytes(fields, QStringLiteral("request"), request);
    // Recorded before the mode is acted on, so the request is logged even if no reply follows.
    m_records.append(QStringLiteral("control"), fields);

    switch (m_behaviour.mode) {
    case ControlMode::Answer:
    case ControlMode::Garbage:
        if (m_behaviour.replyDelayMs > 0) {
            // The client may hang up during the delay and its socket be deleted; the guarded
            // pointer is then null and no reply is attempted.
            QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(m_behaviour.replyDelayMs, this, [this, guarded] {
                if (guarded)
                    reply(guarded);
            });
        } else {
            reply(socket);
        }
        break;
    case ControlMode::Silent:
    case ControlMode::Absent:
        break;
    case ControlMode::Reset:
        resetConnection(socket);
        socket->deleteLater();
        break;
    case ControlMode::Hangup:
        socket->disconnectFromHost();
        break;
    case ControlMode::HalfClose:
        // Only our side ends: the client reads end of file, we still read what it sends.
        socket->flush();
        ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
        break;
    }
}

void ControlPortServer::reply(QTcpSocket *socket) {
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(m_behaviour.mode == ControlMode::Garbage ? garbage(m_behaviour.garbageBytes)
                                                           : QByteArray("ok"));
}
