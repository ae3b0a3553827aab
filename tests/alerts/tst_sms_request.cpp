/*
 * Checks the bytes smsRequest() builds and the way SmsRequestSender passes them to a port. The
 * tests that send first put a loopback port into the shared ServerSuite::current(), attach a
 * Report with record(), and only then call send(). Outcomes arrive through the event loop, so
 * those tests wait with the QTRY macros before they look at the Report or at what RecordingSmsPort
 * stored. Expected traffic is compared with smsRequest(), whose own output is pinned byte by byte
 * in requestBytes().
 */
#include "ServerSuite.h"
#include "SmsRequest.h"
#include "SmsRequestSender.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

using Outcome = SmsRequestSender::Outcome;
using namespace std::chrono_literals;

namespace {

// Plays the server's SMS request port: records what arrives on each connection and whether
// the sender closed it. Unless told to, it never closes a connection itself; it may answer the
// request with some bytes first.
class RecordingSmsPort : public QObject {
public:
    // Shared by the list below and the handlers of its socket, so the record stays readable after
    // the socket has closed.
    struct Connection {
        QByteArray received;
        // Set by the socket's disconnected signal, whichever side closed first. The tests read it
        // only where closeAfterRequest is false, and there it means that the sender closed.
        bool closedByPeer = false;
    };

    // Both settings are read when a request is complete, so set them before sending.
    bool closeAfterRequest = false;
    QByteArray answer;

    // Starts listening on a port the system picks; port() gives its number and is 0 until this has
    // succeeded.
    bool listen() {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Several connections may be waiting by the time the handler runs, so it takes them
            // until none is left.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto connection = std::make_shared<Connection>();
                connections.push_back(connection);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
                    // TCP may deliver a request in pieces, so the bytes are collected until the
                    // closing brace and space that end it.
                    connection->received += socket->readAll();
                    if (!connection->received.endsWith("} "))
                        return;
                    if (!answer.isEmpty())
                        socket->write(answer);
                    // disconnectFromHost() first sends what is still queued, so even the
                    // 100000-byte answer goes out before the close.
                    if (closeAfterRequest)
                        socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, this,
                        [connection] { connection->closedByPeer = true; });
            }
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }

    // In the order of acceptance, which need not be the order in which the senders were started.
    std::vector<std::shared_ptr<Connection>> connections;

private:
    // The accepted sockets are children of the server and go away with it at the latest.
    QTcpServer m_server;
};

// What one sender has signalled so far; an empty outcome means that it has not finished yet.
struct Report {
    std::optional<Outcome> outcome;
    QString reason;
    bool closed = false;
};

// Must be called before send() so that no signal is missed. The handlers keep a reference to the
// report, so it has to exist for as long as signals can arrive.
void record(SmsRequestSender &sender, Report &report) {
    QObject::connect(&sender, &SmsRequestSender::finished, &sender,
                     [&report](Outcome outcome, const QString &reason) {
                         // A failing QVERIFY leaves only this handler; the test function runs on,
                         // but the test is already marked as failed.
                         QVERIFY(!report.outcome); // exactly once
                         report.outcome = outcome;
                         report.reason = reason;
                     });
    QObject::connect(&sender, &SmsRequestSender::closed, &sender, [&report] {
        QVERIFY(report.outcome); // after the outcome
        QVERIFY(!report.closed); // exactly once
        report.closed = true;
    });
}

} // namespace

// A slot ending in _data fills the table for the slot named before the suffix, which then runs
// once per row.
class SmsRequestTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void requestBytes_data();
    void requestBytes();
    void numberOutsideAsciiIsRefused_data();
    void numberOutsideAsciiIsRefused();
    void deliveredRequestLeavesTheConnectionToTheServer_data();
    void deliveredRequestLeavesTheConnectionToTheServer();
    void eachRequestGetsItsOwnConnection();
    void nothingListeningIsNotDelivered();
    void numberOutsideAsciiSendsNothing();
};

// Qt Test calls this after every row, even a failed one, so a port set by one test never reaches
// the next.
void SmsRequestTest::cleanup() {
    ServerSuite::current() = ServerSuite();
}

// The expected bytes are spelled out, which pins the order of the keys, the escapes and the space
// after the closing brace.
void SmsRequestTest::requestBytes_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("plain number")
        << QStringLiteral("+4917012345")
        << QByteArray(
               R"({"t":50,"number":"+4917012345","text":"Testing SMS from Nerolan system."} )");
    QTest::newRow("quotation mark")
        << QStringLiteral(R"(12"34)")
        << QByteArray(R"({"t":50,"number":"12\"34","text":"Testing SMS from Nerolan system."} )");
    QTest::newRow("reverse solidus")
        << QStringLiteral(R"(12\34)")
        << QByteArray(R"({"t":50,"number":"12\\34","text":"Testing SMS from Nerolan system."} )");
    QTest::newRow("control characters")
        << QStringLiteral("1\n2\t3\r\x01\x1f\b\f")
        << QByteArray(R"({"t":50,"number":"1\n2\t3\r\u0001\u001f\b\f",)"
                      R"("text":"Testing SMS from Nerolan system."} )");
    // JSON needs no escape for either character. The request is not a raw literal here because it
    // has to hold the DEL byte itself.
    QTest::newRow("solidus and DEL written as they are")
        << QStringLiteral("1/2\x7f")
        << QByteArray("{\"t\":50,\"number\":\"1/2\x7f\",\"text\":\"Testing SMS from Nerolan "
                      "system.\"} ");
}

void SmsRequestTest::requestBytes() {
    QFETCH(QString, number);
    QFETCH(QByteArray, request);

    const std::optional<QByteArray> built = smsRequest(number);

    QVERIFY(built);
    QCOMPARE(*built, request);
    // Reading the bytes back shows that the escapes give the original number again. The trailing
    // space is plain whitespace to the parser.
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(*built, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(QStringLiteral("t")).toInt(), 50);
    QCOMPARE(object.value(QStringLiteral("number")).toString(), number);
    QCOMPARE(object.value(QStringLiteral("text")).toString(),
             QStringLiteral("Testing SMS from Nerolan system."));
}

// Each row holds a single character above U+007F, so one is enough for a refusal. The emoji is two
// UTF-16 units.
void SmsRequestTest::numberOutsideAsciiIsRefused_data() {
    QTest::addColumn<QString>("number");
    QTest::newRow("accented letter") << QStringLiteral("+49 170 é");
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("+49 \u0663");
    QTest::newRow("no-break space") << QStringLiteral("+49\u00a0170");
    QTest::newRow("emoji") << QStringLiteral("+49 \U0001F4F1");
}

void SmsRequestTest::numberOutsideAsciiIsRefused() {
    QFETCH(QString, number);
    QVERIFY(!smsRequest(number));
}

void SmsRequestTest::deliveredRequestLeavesTheConnectionToTheServer_data() {
    QTest::addColumn<bool>("serverCloses");
    QTest::addColumn<QByteArray>("answer");
    // Where the server closes, the bound is long: closing ends it long before, on any machine.
    QTest::addColumn<int>("writeBoundMs");
    QTest::newRow("server closes after the request") << true << QByteArray() << 30000;
    QTest::newRow("server answers, then closes") << true << QByteArray(100000, 'x') << 30000;
    // This row has to wait for the whole bound, so the bound is short.
    QTest::newRow("server keeps it open: closed at the write bound")
        << false << QByteArray("ok") << 1500;
}

void SmsRequestTest::deliveredRequestLeavesTheConnectionToTheServer() {
    QFETCH(bool, serverCloses);
    QFETCH(QByteArray, answer);
    QFETCH(int, writeBoundMs);
    RecordingSmsPort port;
    port.closeAfterRequest = serverCloses;
    port.answer = answer;
    QVERIFY(port.listen());
    ServerSuite::current().setSmsPort(port.port());
    SmsRequestSender sender;
    Report report;
    record(sender, report);
    const std::chrono::milliseconds writeBound{writeBoundMs};
    // Started before send(), so the measured time cannot be shorter than the sender's own wait.
    QElapsedTimer sinceSend;
    sinceSend.start();

    sender.send(QStringLiteral(R"(+49 "170")"), SmsRequestSender::kDefaultBound, writeBound);

    // Delivered as soon as it is written, whatever the server then does.
    QTRY_VERIFY_WITH_TIMEOUT(report.outcome, 10000);
    QCOMPARE(*report.outcome, Outcome::Delivered);
    QVERIFY(report.reason.isEmpty());
    // An early close is acceptable only from the server; with the server keeping the connection
    // open, the bound cannot have passed yet.
    QVERIFY(!report.closed || serverCloses);
    QTRY_VERIFY_WITH_TIMEOUT(report.closed, 60000);
    // Staying under the 30000 ms bound shows that the server's close ended the connection. In the
    // other case 50 ms of slack allow for a timer that fires a little early: with a bound of 1500
    // ms, 1450 ms is enough.
    if (serverCloses) {
        QVERIFY(sinceSend.elapsed() < writeBound.count());
    } else {
        // Never closed by us before the bound, and closed by us when it passed.
        QVERIFY(sinceSend.elapsed() >= writeBound.count() - 50);
        // The port learns of the close through its own socket, possibly after the sender has
        // reported it, hence another wait.
        QTRY_VERIFY(port.connections[0]->closedByPeer);
    }
    QCOMPARE(port.connections.size(), 1u);
    QCOMPARE(port.connections[0]->received, *smsRequest(QStringLiteral(R"(+49 "170")")));
}

// Two senders overlap on one port. The port never closes, so each connection ends at its sender's
// 300 ms bound.
void SmsRequestTest::eachRequestGetsItsOwnConnection() {
    RecordingSmsPort port;
    QVERIFY(port.listen());
    ServerSuite::current().setSmsPort(port.port());
    SmsRequestSender first;
    SmsRequestSender second;
    Report firstReport;
    Report secondReport;
    record(first, firstReport);
    record(second, secondReport);

    // The second test starts before the first connection has even been made.
    first.send(QStringLiteral("111"), SmsRequestSender::kDefaultBound, 300ms);
    second.send(QStringLiteral("222"), SmsRequestSender::kDefaultBound, 300ms);

    QTRY_VERIFY_WITH_TIMEOUT(firstReport.outcome && secondReport.outcome, 10000);
    QCOMPARE(*firstReport.outcome, Outcome::Delivered);
    QCOMPARE(*secondReport.outcome, Outcome::Delivered);
    QCOMPARE(port.connections.size(), 2u);
    // Delivered only says that a request was written. Once the port has seen both connections
    // close, it has also received all their bytes.
    QTRY_VERIFY_WITH_TIMEOUT(port.connections[0]->closedByPeer && port.connections[1]->closedByPeer,
                             10000);
    // Sorting removes the order of acceptance from the comparison; the requests first differ in
    // the number, so 111 comes before 222.
    QList<QByteArray> received{port.connections[0]->received, port.connections[1]->received};
    std::sort(received.begin(), received.end());
    QCOMPARE(received, QList<QByteArray>({*smsRequest(QStringLiteral("111")),
                                          *smsRequest(QStringLiteral("222"))}));
}

void SmsRequestTest::nothingListeningIsNotDelivered() {
    // The inner block lets a server claim a free port and releases it again, which leaves a number
    // where nothing should be listening.
    quint16 closedPort = 0;
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        closedPort = server.serverPort();
    }
    ServerSuite::current().setSmsPort(closedPort);
    SmsRequestSender sender;
    Report report;
    record(sender, report);

    sender.send(QStringLiteral("+4917012345"));

    QTRY_VERIFY_WITH_TIMEOUT(report.outcome, 15000);
    QCOMPARE(*report.outcome, Outcome::ConnectionFailed);
    // A failure carries a reason, while a delivered request leaves it empty.
    QVERIFY(!report.reason.isEmpty());
}

void SmsRequestTest::numberOutsideAsciiSendsNothing() {
    RecordingSmsPort port;
    QVERIFY(port.listen());
    ServerSuite::current().setSmsPort(port.port());
    SmsRequestSender sender;
    Report report;
    record(sender, report);

    sender.send(QStringLiteral("+49 170 é"));
    QVERIFY(!report.outcome); // reported from the event loop, not inside send()

    QTRY_VERIFY_WITH_TIMEOUT(report.outcome, 10000);
    QCOMPARE(*report.outcome, Outcome::NotAscii);
    QVERIFY(!report.reason.isEmpty());
    // One more round of events gives a connection made by mistake the chance to show up at the
    // port.
    QCoreApplication::processEvents();
    QVERIFY(port.connections.empty());
}

QTEST_GUILESS_MAIN(SmsRequestTest)
#include "tst_sms_request.moc"
