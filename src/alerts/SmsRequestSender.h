#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

// Sends one test SMS request to the server's SMS request port (ServerSuite::current()'s host
// and SMS port) on a connection of its own, and says through `finished` whether the request
// was handed to the connection or why not. One sender carries one request: every test SMS gets
// a new sender, so a second test is never lost while an earlier connection is still open.
//
// No reply is read. Once every byte is written the sender closes its side of the connection
// gracefully (the server still receives all of it); the request carries no length and no line
// end, so the close also tells a server reading to end of stream that the request is complete.
//
// Connecting and writing together are bounded; past the bound the connection is dropped.
// `finished` is emitted exactly once, always from the event loop after send() has returned;
// the receiver may deleteLater() the sender from there (bytes already written still go out).
class SmsRequestSender : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Delivered,        // every byte of the request was written to the connection
        NotAscii,         // the number holds a character outside 7-bit ASCII; nothing was sent
        ConnectionFailed, // refused, reset or otherwise failed before the request was written
        TimedOut,         // the bound passed before the request was written
    };
    Q_ENUM(Outcome)

    static constexpr std::chrono::milliseconds kDefaultBound{10'000};

    explicit SmsRequestSender(QObject *parent = nullptr);

    // Starts sending the test SMS request for `number`. Only the first call does anything.
    void send(const QString &number, std::chrono::milliseconds bound = kDefaultBound);

Q_SIGNALS:
    // `reason` says why the request was not delivered; empty when it was.
    void finished(SmsRequestSender::Outcome outcome, const QString &reason);

private:
    void writeRequest();
    void countWritten(qint64 bytes);
    void conclude(Outcome outcome, const QString &reason);

    QTcpSocket m_socket;
    QTimer m_bound;
    QByteArray m_request;
    qint64 m_written = 0;
    bool m_sendCalled = false;
    bool m_concluded = false;
};
