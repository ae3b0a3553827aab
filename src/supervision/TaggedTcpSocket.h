#pragma once

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QString>

#include <chrono>

class QTcpSocket;
class QTimer;

// A TCP client socket with the request/reply model the control client is written against:
// writes and reads are queued with a tag and a timeout and handled one after the other;
// the first chunk of bytes of any length completes the read at the head of the queue; a
// timeout that runs out ends the connection. All signals arrive on the owner's thread.
class TaggedTcpSocket : public QObject {
    Q_OBJECT
public:
    explicit TaggedTcpSocket(QObject *parent = nullptr);
    ~TaggedTcpSocket() override;

    // Starts a connection attempt and says whether it could be started. It is refused
    // while the socket is still connected or connecting. The outcome comes later:
    // didConnect() or didDisconnect().
    bool connectToHost(const QString &host, quint16 port);

    // Queued behind earlier writes; may be issued before the connection is up. Issued on a
    // socket with no connection and no attempt under way, it is dropped.
    void writeData(const QByteArray &data, std::chrono::milliseconds timeout, long tag);
    // Completes with the next bytes to arrive (or already received and not yet read).
    void readData(std::chrono::milliseconds timeout, long tag);

    // Ends the connection at once; queued writes and reads are dropped.
    void disconnectNow();

    // True while connected or connecting, i.e. while connectToHost() would be refused.
    bool isOpen() const;

Q_SIGNALS:
    void didConnect();
    void didWrite(long tag);
    void didRead(const QByteArray &data, long tag);
    // The connection ended: failed attempt, remote close, a timeout or disconnectNow().
    void didDisconnect();

private:
    struct Operation {
        QByteArray data; // writes only
        std::chrono::milliseconds timeout;
        long tag;
    };

    void pumpWrites();
    void pumpReads();
    void onBytesWritten(qint64 count);
    void onReadyRead();
    void endConnection();

    QTcpSocket *m_socket;
    QTimer *m_writeTimer; // runs for the write at the head of m_writes
    QTimer *m_readTimer;  // runs for the read at the head of m_reads
    QQueue<Operation> m_writes;
    QQueue<Operation> m_reads;
    bool m_open = false;      // from a started attempt until the connection ends
    bool m_writeSent = false; // head of m_writes handed to the socket
    qint64 m_unwritten = 0;   // bytes of that write not yet on the wire
};
