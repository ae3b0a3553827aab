#include "SmsPortServer.h"

#include "LoopbackPort.h"
#include "RecordLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace {

// Cap for what one connection may make us hold; a real request is under 200 bytes.
constexpr qint64 kMaxHeldBytes = 64 * 1024;
// How long a request that does not parse yet may pause before it counts as complete.
constexpr int kQuietMs = 1000;

// One connection: the bytes of the request that is coming in, until it is recorded.
class SmsConnection : public QObject {
public:
    SmsConnection(QTcpSocket *socket, int number, SmsMode mode, RecordLog &records)
        : QObject(socket)
        , m_socket(socket)
        , m_number(number)
        , m_mode(mode)
        , m_records(records) {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(kQuietMs);
        connect(&m_quiet, &QTimer::timeout, this, [this] { complete(); });
        connect(socket, &QTcpSocket::readyRead, this, [this] { take(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            take();
            complete();
            m_socket->deleteLater();
        });
    }
    // Runs while the socket is being destroyed, so it only records.
    ~SmsConnection() override { record(); }

private:
    void take() {
        const QByteArray chunk = m_socket->read(kMaxHeldBytes);
        m_socket->readAll(); // beyond the cap: dropped, not held
        if (chunk.isEmpty())
            return;
        m_pending.append(chunk.left(kMaxHeldBytes - m_pending.size()));
        QJsonParseError parseError{};
        QJsonDocument::fromJson(m_pending, &parseError);
        if (parseError.error == QJsonParseError::NoError || m_pending.size() >= kMaxHeldBytes)
            complete();
        else
            m_quiet.start();
    }

    void complete() {
        if (!record())
            return;
        // The server has what it needs; the client would keep the connection forever.
        if (m_mode == SmsMode::Listen && m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->disconnectFromHost();
    }

    bool record() {
        m_quiet.stop();
        if (m_pending.isEmpty())
            return false;
        const QByteArray request = std::exchange(m_pending, {});
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(request, &parseError);
        QJsonObject fields{
            {QStringLiteral("connection"), m_number},
            {QStringLiteral("json_valid"), parseError.error == QJsonParseError::NoError}};
        RecordLog::addBytes(fields, QStringLiteral("request"), request);
        if (document.isObject())
            fields.insert(QStringLiteral("json"), document.object());
        m_records.append(QStringLiteral("sms"), fields);
        return true;
    }

    QTcpSocket *m_socket;
    int m_number;
    SmsMode m_mode;
    RecordLog &m_records;
    QByteArray m_pending;
    QTimer m_quiet;
};

} // namespace

SmsPortServer::SmsPortServer(SmsMode mode, RecordLog &records, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_records(records) {}

SmsPortServer::~SmsPortServer() {
    stop();
}

bool SmsPortServer::start(quint16 port, QString *error) {
    const QString purpose = QStringLiteral("SMS request port");
    if (m_mode == SmsMode::Absent) {
        m_port = portWithoutListener(port, purpose, error);
        return m_port != 0;
    }
    m_server = new QTcpServer(this);
    if (!listenOnLoopback(*m_server, port, purpose, error))
        return false;
    m_port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, &SmsPortServer::accept);
    return true;
}

bool SmsPortServer::isListening() const {
    return m_server && m_server->isListening();
}

void SmsPortServer::stop() {
    if (m_server)
        m_server->close();
    const auto sockets = findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets)
        delete socket;
}

void SmsPortServer::accept() {
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        new SmsConnection(socket, ++m_connections, m_mode, m_records);
    }
}
