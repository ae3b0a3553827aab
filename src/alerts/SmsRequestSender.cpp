#include "SmsRequestSender.h"

#include "AlertsLog.h"
#include "ServerSuite.h"
#include "SmsRequest.h"

SmsRequestSender::SmsRequestSender(QObject *parent)
    : QObject(parent) {
    m_bound.setSingleShot(true);
    m_bound.setTimerType(Qt::PreciseTimer);
    connect(&m_bound, &QTimer::timeout, this, [this] {
        m_socket.abort();
        conclude(Outcome::TimedOut, tr("The SMS request port did not take the request in time."));
    });
    m_writeBound.setSingleShot(true);
    m_writeBound.setTimerType(Qt::PreciseTimer);
    connect(&m_writeBound, &QTimer::timeout, this, &SmsRequestSender::endConnection);
    connect(&m_socket, &QTcpSocket::connected, this, &SmsRequestSender::writeRequest);
    connect(&m_socket, &QTcpSocket::bytesWritten, this, &SmsRequestSender::countWritten);
    // Nothing the server sends is used; it is read so it cannot pile up.
    connect(&m_socket, &QTcpSocket::readyRead, this,
            [this] { m_socket.skip(m_socket.bytesAvailable()); });
    connect(&m_socket, &QTcpSocket::disconnected, this, &SmsRequestSender::endConnection);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // After delivery an error is the server closing or resetting its side: the end of
        // the connection we were waiting for.
        if (m_concluded) {
            endConnection();
            return;
        }
        const QString reason = m_socket.errorString();
        m_socket.abort();
        conclude(Outcome::ConnectionFailed, reason);
    });
}

SmsRequestSender::~SmsRequestSender() {
    // The socket, destroyed last, would report its own end to endConnection(), which touches
    // timers already gone.
    QObject::disconnect(&m_socket, nullptr, this, nullptr);
    m_socket.abort();
}

void SmsRequestSender::send(const QString &number, std::chrono::milliseconds bound,
                            std::chrono::milliseconds writeBound) {
    if (m_sendCalled)
        return;
    m_sendCalled = true;

    const std::optional<QByteArray> request = smsRequest(number);
    if (!request) {
        conclude(Outcome::NotAscii,
                 tr("The phone number holds characters other than 7-bit ASCII."));
        return;
    }
    m_request = *request;
    m_writeBound.setInterval(writeBound);
    const ServerSuite &suite = ServerSuite::current();
    m_bound.start(bound);
    m_socket.connectToHost(suite.host(), suite.smsPort());
}

void SmsRequestSender::writeRequest() {
    if (m_concluded)
        return;
    m_writeBound.start();
    if (m_socket.write(m_request) != m_request.size()) {
        const QString reason = m_socket.errorString();
        m_socket.abort();
        conclude(Outcome::ConnectionFailed, reason);
    }
}

void SmsRequestSender::countWritten(qint64 bytes) {
    m_written += bytes;
    if (m_concluded || m_written < m_request.size())
        return;
    // Written: the rest is the server's. The connection stays until it closes it or the
    // write bound has passed.
    conclude(Outcome::Delivered, QString());
}

void SmsRequestSender::endConnection() {
    if (!m_concluded || m_closed)
        return;
    m_closed = true;
    m_writeBound.stop();
    m_socket.abort();
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT closed(); }, Qt::QueuedConnection);
}

void SmsRequestSender::conclude(Outcome outcome, const QString &reason) {
    if (m_concluded)
        return;
    m_concluded = true;
    m_bound.stop();
    if (outcome != Outcome::Delivered)
        qCWarning(alertsLog).noquote() << "test SMS request not delivered:" << reason;
    // Always from the event loop: a connection can fail inside connectToHost already, and
    // callers should not have to handle being called back from within send().
    QMetaObject::invokeMethod(
        this, [this, outcome, reason] { Q_EMIT finished(outcome, reason); }, Qt::QueuedConnection);
    if (outcome != Outcome::Delivered)
        endConnection();
}
