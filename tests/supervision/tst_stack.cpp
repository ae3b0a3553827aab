#include "ServerSuite.h"
#include "StatusUiSeams.h"
#include "stack.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

class RedrawCounter : public StatusIndicatorView {
public:
    void setNeedsLayoutAndDisplay() override { ++redraws; }
    int redraws = 0;
};

// The server's end of one control-port connection.
class Peer {
public:
    explicit Peer(QTcpSocket *socket)
        : m_socket(socket) {}

    // Waits (bounded) until at least count bytes have arrived.
    bool receive(qsizetype count) {
        return QTest::qWaitFor([&] {
            m_received += m_socket->readAll();
            return m_received.size() >= count;
        });
    }

    // Waits (bounded) until the client has closed the connection.
    bool closedByClient() {
        const bool closed = QTest::qWaitFor([&] {
            m_received += m_socket->readAll();
            return m_socket->state() == QAbstractSocket::UnconnectedState;
        });
        m_received += m_socket->readAll();
        return closed;
    }

    void reply(const QByteArray &bytes) { m_socket->write(bytes); }
    QByteArray received() const { return m_received; }

private:
    QTcpSocket *m_socket;
    QByteArray m_received;
};

void send(stack &client, const QString &request) {
    if (request == QLatin1String("probe"))
        client.getStatusInfo();
    else if (request == QLatin1String("user on"))
        client.setUserLog(true);
    else if (request == QLatin1String("user off"))
        client.setUserLog(false);
    else if (request == QLatin1String("alarm on"))
        client.setAlarmLog(true);
    else if (request == QLatin1String("alarm off"))
        client.setAlarmLog(false);
    else if (request == QLatin1String("dlg on"))
        client.setDlgLog(true);
    else if (request == QLatin1String("dlg off"))
        client.setDlgLog(false);
    else
        QFAIL(qPrintable(QStringLiteral("unknown request ") + request));
}

int socketsOf(const stack &client) {
    return int(client.findChildren<QTcpSocket *>().size());
}

} // namespace

class TestStack : public QObject {
    Q_OBJECT

private:
    QTcpServer m_server;

    // The next connection the client made, or nullptr after a bounded wait.
    std::unique_ptr<Peer> accept() {
        if (!QTest::qWaitFor([&] { return m_server.hasPendingConnections(); }))
            return nullptr;
        return std::make_unique<Peer>(m_server.nextPendingConnection());
    }

private Q_SLOTS:
    void initTestCase() {
        // As the program starts: the server counts as answering until the first probe.
        QVERIFY(stack::isStackOnline());
        stack fresh;
        QVERIFY(!fresh.getStackOnline());
        QVERIFY(!fresh.hasOpenExchange());
    }

    void init() {
        stack::resetForTests();
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
        ServerSuite::current().setControlPort(m_server.serverPort());
    }

    void cleanup() {
        m_server.close();
        ServerSuite::current() = ServerSuite();
        stack::resetForTests();
    }

    void requestBytesOnTheWire_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("redraws");

        QTest::newRow("probe") << "probe" << QByteArray("t=98") << QByteArray("1") << 1;
        QTest::newRow("probe, long reply")
            << "probe" << QByteArray("t=98") << QByteArray(64 * 1024, 'x') << 1;
        QTest::newRow("user on") << "user on" << QByteArray("t=99&cmd=logU&a=on&")
                                 << QByteArray("ok") << 0;
        QTest::newRow("user off") << "user off" << QByteArray("t=99&cmd=logU&a=off&")
                                  << QByteArray("ok") << 0;
        QTest::newRow("alarm on") << "alarm on" << QByteArray("t=99&cmd=logA&a=on&")
                                  << QByteArray("ok") << 0;
        QTest::newRow("alarm off")
            << "alarm off" << QByteArray("t=99&cmd=logA&a=off&") << QByteArray("ok") << 0;
        QTest::newRow("dlg on") << "dlg on" << QByteArray("t=99&cmd=logD&a=on&") << QByteArray("ok")
                                << 0;
        QTest::newRow("dlg off") << "dlg off" << QByteArray("t=99&cmd=logD&a=off&")
                                 << QByteArray("ok") << 0;
    }

    void requestBytesOnTheWire() {
        QFETCH(QString, request);
        QFETCH(QByteArray, expected);
        QFETCH(QByteArray, reply);
        QFETCH(int, redraws);

        RedrawCounter view;
        stack client;
        client.setStatusik(&view);
        send(client, request);
        auto peer = accept();
        QVERIFY(peer);
        QVERIFY(peer->receive(expected.size()));
        peer->reply(reply);
        // The reply ends the exchange: the client closes, having sent nothing more.
        QVERIFY(peer->closedByClient());
        QCOMPARE(peer->received(), expected);
        QVERIFY(stack::isStackOnline());
        QVERIFY(client.getStackOnline());
        QVERIFY(!client.hasOpenExchange());
        QCOMPARE(view.redraws, redraws);
    }

    void flagsAroundAProbe() {
        RedrawCounter view;
        stack live;
        live.setStatusik(&view);
        live.getStatusInfo();
        // Sent, not yet answered: not online, although the attempt started.
        QVERIFY(live.getStackOnline());
        QVERIFY(!stack::isStackOnline());
        auto peer = accept();
        QVERIFY(peer);
        QVERIFY(peer->receive(4));
        QVERIFY(!stack::isStackOnline());
        QCOMPARE(view.redraws, 0);

        peer->reply("?");
        QTRY_VERIFY(stack::isStackOnline());
        QVERIFY(peer->closedByClient());
        QCOMPARE(view.redraws, 1);

        // The panel's own client shares the flag: a reply to its logging switch sets it too.
        live.getStatusInfo();
        auto silentPeer = accept();
        QVERIFY(silentPeer);
        QVERIFY(!stack::isStackOnline());
        stack panel;
        panel.setDlgLog(true);
        auto switchPeer = accept();
        QVERIFY(switchPeer);
        QVERIFY(switchPeer->receive(19));
        live.getStatusInfo(); // refused while open: clears the flag again
        QVERIFY(!stack::isStackOnline());
        switchPeer->reply("k");
        QVERIFY(switchPeer->closedByClient());
        QVERIFY(stack::isStackOnline());
        QVERIFY(live.hasOpenExchange());
        QCOMPARE(view.redraws, 1);
    }

    void noListener_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("onlineAfter");
        // The probe leaves the server marked silent; a lost logging switch leaves the
        // outcome of its own connection attempt until the next probe.
        QTest::newRow("probe") << "probe" << false;
        QTest::newRow("logging switch") << "alarm on" << true;
    }

    void noListener() {
        QFETCH(QString, request);
        QFETCH(bool, onlineAfter);
        m_server.close();

        RedrawCounter view;
        stack client;
        client.setStatusik(&view);
        send(client, request);
        QVERIFY(client.getStackOnline());
        QTRY_VERIFY(!client.hasOpenExchange());
        QCOMPARE(stack::isStackOnline(), onlineAfter);
        QVERIFY(client.getStackOnline());
        QCOMPARE(view.redraws, 0);
        QCOMPARE(socketsOf(client), 1);
    }

    void silentServerTimesOut() {
        stack::setRequestTimeout(200ms);
        stack client;
        client.getStatusInfo();
        auto peer = accept();
        QVERIFY(peer);
        QVERIFY(peer->receive(4));
        // Nobody answers: the client gives up after its timeout and closes.
        QVERIFY(peer->closedByClient());
        QVERIFY(!client.hasOpenExchange());
        QVERIFY(!stack::isStackOnline());

        // The next probe gets a connection of its own.
        client.getStatusInfo();
        QVERIFY(client.getStackOnline());
        QVERIFY(accept());
    }

    // While the previous exchange is open, the client's socket refuses a new attempt: a probe
    // clears both flags and is queued on the open exchange, whose reply ends both.
    void probeWhileExchangeOpen() {
        RedrawCounter view;
        stack live;
        live.setStatusik(&view);
        live.getStatusInfo();
        auto peer = accept();
        QVERIFY(peer);
        QVERIFY(peer->receive(4));

        live.getStatusInfo();
        QVERIFY(!live.getStackOnline());
        QVERIFY(!stack::isStackOnline());
        QVERIFY(peer->receive(8));
        QCOMPARE(peer->received(), QByteArray("t=98t=98"));

        peer->reply("1");
        QVERIFY(peer->closedByClient());
        QVERIFY(stack::isStackOnline());
        QCOMPARE(view.redraws, 1);
        QVERIFY(!m_server.hasPendingConnections());
    }

    // A logging switch must reach a listening server even while this client's previous
    // exchange waits for its reply.
    void loggingSwitchDuringOpenExchange_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("firstSize");
        QTest::addColumn<int>("redrawsAtEnd");
        QTest::newRow("during a probe") << "probe" << 4 << 1;
        QTest::newRow("during a logging switch") << "user off" << 20 << 0;
    }

    void loggingSwitchDuringOpenExchange() {
        QFETCH(QString, first);
        QFETCH(int, firstSize);
        QFETCH(int, redrawsAtEnd);

        RedrawCounter view;
        stack panel;
        panel.setStatusik(&view);
        send(panel, first);
        auto firstPeer = accept();
        QVERIFY(firstPeer);
        QVERIFY(firstPeer->receive(firstSize));

        panel.setAlarmLog(true);
        // Its own connection attempt started: both flags say so.
        QVERIFY(panel.getStackOnline());
        QVERIFY(stack::isStackOnline());
        auto switchPeer = accept();
        QVERIFY(switchPeer);
        QVERIFY(switchPeer->receive(19));
        switchPeer->reply("ok");
        QVERIFY(switchPeer->closedByClient());
        QCOMPARE(switchPeer->received(), QByteArray("t=99&cmd=logA&a=on&"));
        QCOMPARE(view.redraws, 0);
        // The switch's connection is gone; the first exchange is still open.
        QTRY_COMPARE(socketsOf(panel), 1);
        QVERIFY(panel.hasOpenExchange());

        firstPeer->reply("1");
        QVERIFY(firstPeer->closedByClient());
        QVERIFY(!panel.hasOpenExchange());
        QCOMPARE(view.redraws, redrawsAtEnd);
    }

    void unansweredSwitchLeavesNoSocketBehind() {
        stack::setRequestTimeout(200ms);
        stack panel;
        panel.getStatusInfo();
        auto probePeer = accept();
        QVERIFY(probePeer);
        panel.setUserLog(true);
        auto switchPeer = accept();
        QVERIFY(switchPeer);
        QVERIFY(switchPeer->receive(19));

        QVERIFY(switchPeer->closedByClient());
        QVERIFY(probePeer->closedByClient());
        QTRY_COMPARE(socketsOf(panel), 1);
        QVERIFY(!panel.hasOpenExchange());
        // Neither timeout changes the flag: it still holds the switch's attempt.
        QVERIFY(stack::isStackOnline());
    }
};

QTEST_GUILESS_MAIN(TestStack)
#include "tst_stack.moc"
