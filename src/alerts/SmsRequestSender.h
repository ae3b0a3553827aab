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
// No reply is expected. Once the request is written the connection is the server's to end: the
// sender waits for the server to close it, reading and dropping anything it sends, and closes
// it only when the write bound (100 s from the write) has passed, so that no connection is
// left behind by a server that never closes.
//
// Connecting and writing together are bounded; past the bound the connection is dropped.
// `finished` is emitted exactly once, always from the event loop after send() has returned,
// and says whether the request was written. `closed` follows once the connection is over
// (at once when it failed): the owner deletes the sender from there, as deleting it earlier
// drops the connection.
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
    static constexpr std::chrono::milliseconds kWriteBound{100'000};

    explicit SmsRequestSender(QObject *parent = nullptr);
    // Drops a connection still open without reacting to its end: the members are going.
    ~SmsRequestSender() override;

    // Starts sending the test SMS request for `number`. Only the first call does anything.
    // `bound` limits connecting and writing; `writeBound`, counted from the write, limits how
    // long a written request's connection is left to the server.
    void send(const QString &number, std::chrono::milliseconds bound = kDefaultBound,
              std::chrono::milliseconds writeBound = kWriteBound);

Q_SIGNALS:
    // `reason` says why the request was not delivered; empty when it was.
    void finished(SmsRequestSender::Outcome outcome, const QString &reason);
    // The connection is over (or was never made); emitted once, after `finished`.
    void closed();

private:
    void writeRequest();
    void countWritten(qint64 bytes);
    void conclude(Outcome outcome, const QString &reason);
    void endConnection();

    QTcpSocket m_socket;
    QTimer m_bound;
    QTimer m_writeBound;
    QByteArray m_request;
    qint64 m_written = 0;
    bool m_sendCalled = false;
    bool m_concluded = false;
    bool m_closed = false;
};
