#include "SmsRequestSender.h"

#include "AlertsLog.h"
#include "ServerSuite.h"
#include "SmsRequest.h"

SmsRequestSender::SmsRequestSender(QObject *parent)
    : QObject(parent) {
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [this] {
        m_socket.abort();
        conclude(Outcome::TimedOut, tr("The SMS request port did not take the request in time."));
    });
    connect(&m_socket, &QTcpSocket::connected, this, &SmsRequestSender::writeRequest);
    connect(&m_socket, &QTcpSocket::bytesWritten, this, &SmsRequestSender::countWritten);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // After delivery the graceful close may still report the server's own close; that
        // changes nothing.
        if (m_concluded)
            return;
        const QString reason = m_socket.errorString();
        m_socket.abort();
        conclude(Outcome::ConnectionFailed, reason);
    });
}

void SmsRequestSender::send(const QString &number, std::chrono::milliseconds bound) {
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
    const ServerSuite &suite = ServerSuite::current();
    m_bound.start(bound);
    m_socket.connectToHost(suite.host(), suite.smsPort());
}

void SmsRequestSender::writeRequest() {
    if (m_concluded)
        return;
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
    conclude(Outcome::Delivered, QString());
    m_socket.disconnectFromHost();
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
}
