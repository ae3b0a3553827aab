#include "TaggedTcpSocket.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

TaggedTcpSocket::TaggedTcpSocket(QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
    , m_writeTimer(new QTimer(this))
    , m_readTimer(new QTimer(this)) {
    // The control port is on this machine; a proxy configured for the desktop must not
    // stand between us and it.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_writeTimer->setSingleShot(true);
    m_readTimer->setSingleShot(true);
    // A timeout that runs out ends the connection, as if the peer had gone away.
    connect(m_writeTimer, &QTimer::timeout, this, &TaggedTcpSocket::disconnectNow);
    connect(m_readTimer, &QTimer::timeout, this, &TaggedTcpSocket::disconnectNow);

    connect(m_socket, &QTcpSocket::connected, this, [this] {
        Q_EMIT didConnect();
        pumpWrites();
        pumpReads();
    });
    connect(m_socket, &QTcpSocket::bytesWritten, this, &TaggedTcpSocket::onBytesWritten);
    connect(m_socket, &QTcpSocket::readyRead, this, &TaggedTcpSocket::onReadyRead);
    // Every way a connection ends (refused or failed attempt, peer closing, reset) passes
    // through the unconnected state; a peer's last bytes have been offered by then.
    connect(m_socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::UnconnectedState && m_open)
            endConnection();
    });
}

TaggedTcpSocket::~TaggedTcpSocket() {
    m_socket->disconnect(this);
    m_socket->abort();
}

bool TaggedTcpSocket::isOpen() const {
    return m_open;
}

bool TaggedTcpSocket::connectToHost(const QString &host, quint16 port) {
    if (m_open)
        return false;
    m_open = true;
    m_socket->connectToHost(host, port);
    return true;
}

void TaggedTcpSocket::writeData(const QByteArray &data, std::chrono::milliseconds timeout,
                                long tag) {
    if (!m_open)
        return;
    m_writes.enqueue({data, timeout, tag});
    if (m_writes.size() == 1)
        pumpWrites();
}

void TaggedTcpSocket::readData(std::chrono::milliseconds timeout, long tag) {
    if (!m_open)
        return;
    m_reads.enqueue({{}, timeout, tag});
    if (m_reads.size() == 1)
        pumpReads();
}

void TaggedTcpSocket::pumpWrites() {
    if (m_writes.isEmpty())
        return;
    // The timeout of a write runs from the moment it is at the head of the queue, so a
    // connection attempt that never completes is bounded as well.
    if (!m_writeTimer->isActive())
        m_writeTimer->start(m_writes.head().timeout);
    if (m_writeSent || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_writeSent = true;
    m_unwritten = m_writes.head().data.size();
    m_socket->write(m_writes.head().data);
}

void TaggedTcpSocket::onBytesWritten(qint64 count) {
    if (!m_writeSent)
        return;
    m_unwritten -= count;
    if (m_unwritten > 0)
        return;
    m_writeTimer->stop();
    m_writeSent = false;
    const long tag = m_writes.dequeue().tag;
    Q_EMIT didWrite(tag);
    pumpWrites();
}

void TaggedTcpSocket::pumpReads() {
    if (m_reads.isEmpty())
        return;
    if (!m_readTimer->isActive())
        m_readTimer->start(m_reads.head().timeout);
    // Bytes may be waiting already; hand them over from the event loop, never from inside
    // the caller's readData().
    if (m_socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &TaggedTcpSocket::onReadyRead);
}

void TaggedTcpSocket::onReadyRead() {
    if (m_reads.isEmpty() || m_socket->bytesAvailable() <= 0)
        return;
    m_readTimer->stop();
    const long tag = m_reads.dequeue().tag;
    const QByteArray data = m_socket->readAll();
    Q_EMIT didRead(data, tag);
    // The receiver may have ended the connection, which drops the remaining reads.
    pumpReads();
}

void TaggedTcpSocket::disconnectNow() {
    if (m_open)
        endConnection();
}

void TaggedTcpSocket::endConnection() {
    m_open = false;
    m_writes.clear();
    m_reads.clear();
    m_writeSent = false;
    m_writeTimer->stop();
    m_readTimer->stop();
    m_socket->abort();
    Q_EMIT didDisconnect();
}
