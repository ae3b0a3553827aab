#include "RunningStandin.h"
#include "ServerSuite.h"
#include "SmsRequestSender.h"
#include "StatusUiSeams.h"
#include "stack.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

class CountingView : public StatusIndicatorView {
public:
    void setNeedsLayoutAndDisplay() override { ++redraws; }
    int redraws = 0;
};

int openDescriptors() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd"))
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                .size());
}

// Lets sockets that were handed to deleteLater() go before descriptors are counted.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(20);
    }
}

// Waits until the client's exchange is over, returning as soon as it is (QTRY's steps of
// 50 ms would make a thousand quick exchanges take minutes, more on a Qt whose zero wait does
// less); false when it is still open after `ms`.
bool exchangeEnds(const stack &client, int ms) {
    QElapsedTimer waited;
    waited.start();
    // Wakes the loop below however quiet the client is.
    QTimer tick;
    tick.start(20);
    while (client.hasOpenExchange() && waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return !client.hasOpenExchange();
}

void pointAt(const RunningStandin &standin) {
    ServerSuite::current().setControlPort(standin.controlPort());
    ServerSuite::current().setSmsPort(standin.smsPort());
}

struct SmsOutcome {
    bool closed = false; // the connection is over and the sender gone
    bool finished = false;
    SmsRequestSender::Outcome outcome{};
    QString reason;
};

// Shared with the sender: a test that gives up waiting returns while the sender still runs,
// and its late answer must not land in a stack frame that is gone. The sender goes once its
// connection is over: the server closed it, or the write bound (short here) passed.
std::shared_ptr<SmsOutcome> sendSms(const QString &number, std::chrono::milliseconds bound,
                                    std::chrono::milliseconds writeBound = 300ms) {
    auto result = std::make_shared<SmsOutcome>();
    auto *sender = new SmsRequestSender;
    QObject::connect(sender, &SmsRequestSender::finished, sender,
                     [result](SmsRequestSender::Outcome outcome, const QString &reason) {
                         result->finished = true;
                         result->outcome = outcome;
                         result->reason = reason;
                     });
    QObject::connect(sender, &SmsRequestSender::closed, sender, [result, sender] {
        result->closed = true;
        sender->deleteLater();
    });
    sender->send(number, bound, writeBound);
    return result;
}

} // namespace

// The control client and the test SMS against a real stand-in that misbehaves the ways a
// server can: the supervision flag follows its rules, nothing counts as answered or delivered
// that was not, the event loop is never held up, and no socket outlives its exchange.
class ServerFaultMatrixTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void probeAndSwitchFollowTheRules_data();
    void probeAndSwitchFollowTheRules();
    void thousandExchangesLeaveNoDescriptor_data();
    void thousandExchangesLeaveNoDescriptor();
    void testSmsIsDeliveredOnlyWhenTaken_data();
    void testSmsIsDeliveredOnlyWhenTaken();
};

void ServerFaultMatrixTest::init() {
    stack::resetForTests();
}

void ServerFaultMatrixTest::cleanup() {
    stack::resetForTests();
    ServerSuite::current() = ServerSuite();
}

void ServerFaultMatrixTest::probeAndSwitchFollowTheRules_data() {
    QTest::addColumn<QStringList>("standinArguments");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("answers");
    const QString mode = QStringLiteral("--control-mode");
    QTest::newRow("answers") << QStringList{} << 5000 << true;
    QTest::newRow("no listener") << QStringList{mode, QStringLiteral("absent")} << 5000 << false;
    QTest::newRow("accepts, never replies")
        << QStringList{mode, QStringLiteral("silent")} << 1000 << false;
    QTest::newRow("replies after 5 s, past the timeout")
        << QStringList{QStringLiteral("--reply-delay"), QStringLiteral("5000")} << 1000 << false;
    QTest::newRow("replies after 5 s, within the timeout")
        << QStringList{QStringLiteral("--reply-delay"), QStringLiteral("5000")} << 10000 << true;
    QTest::newRow("resets") << QStringList{mode, QStringLiteral("reset")} << 5000 << false;
    QTest::newRow("closes without a reply")
        << QStringList{mode, QStringLiteral("hangup")} << 5000 << false;
    QTest::newRow("closes half-way")
        << QStringList{mode, QStringLiteral("half-close")} << 5000 << false;
    // Any reply, whatever it holds, shows the server is up: that is the rule the monitor uses.
    QTest::newRow("1 MiB of garbage")
        << QStringList{mode, QStringLiteral("garbage"), QStringLiteral("--garbage-bytes"),
                       QStringLiteral("1048576")}
        << 5000 << true;
}

void ServerFaultMatrixTest::probeAndSwitchFollowTheRules() {
    QFETCH(QStringList, standinArguments);
    QFETCH(int, timeoutMs);
    QFETCH(bool, answers);
    QTemporaryDir dir; // a records file of its own for every run
    QVERIFY(dir.isValid());
    RunningStandin standin(dir.path());
    QVERIFY2(standin.start(standinArguments), qPrintable(standin.error()));
    pointAt(standin);
    stack::setRequestTimeout(std::chrono::milliseconds(timeoutMs));
    const bool listens = !standinArguments.contains(QStringLiteral("absent"));

    CountingView view;
    stack client;
    client.setStatusik(&view);

    // The probe returns at once; the panel's event loop keeps running while it is open.
    QElapsedTimer sinceSend;
    sinceSend.start();
    client.getStatusInfo();
    QVERIFY(!stack::isStackOnline());
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(10);
    QTRY_VERIFY_WITH_TIMEOUT(!client.hasOpenExchange(), timeoutMs + 10000);
    QCOMPARE(stack::isStackOnline(), answers);
    QCOMPARE(view.redraws, answers ? 1 : 0);
    if (sinceSend.elapsed() > 200)
        QVERIFY(ticks > 0);
    if (listens)
        QTRY_COMPARE(standin
                         .recordsWhere(QStringLiteral("control"), QStringLiteral("kind"),
                                       QStringLiteral("probe"))
                         .size(),
                     1);

    // A logging switch takes the outcome of its own connection attempt, then any reply.
    client.setAlarmLog(true);
    QVERIFY(stack::isStackOnline());
    QTRY_VERIFY_WITH_TIMEOUT(!client.hasOpenExchange(), timeoutMs + 10000);
    QVERIFY(stack::isStackOnline());
    if (listens)
        QTRY_COMPARE(standin
                         .recordsWhere(QStringLiteral("control"), QStringLiteral("switch"),
                                       QStringLiteral("logA"))
                         .size(),
                     1);

    // The next probe clears what the switch set when nothing answers.
    client.getStatusInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!client.hasOpenExchange(), timeoutMs + 10000);
    QCOMPARE(stack::isStackOnline(), answers);
}

void ServerFaultMatrixTest::thousandExchangesLeaveNoDescriptor_data() {
    QTest::addColumn<QStringList>("standinArguments");
    const QString mode = QStringLiteral("--control-mode");
    QTest::newRow("answers") << QStringList{};
    QTest::newRow("no listener") << QStringList{mode, QStringLiteral("absent")};
    QTest::newRow("resets") << QStringList{mode, QStringLiteral("reset")};
    QTest::newRow("closes without a reply") << QStringList{mode, QStringLiteral("hangup")};
    QTest::newRow("closes half-way") << QStringList{mode, QStringLiteral("half-close")};
    QTest::newRow("garbage") << QStringList{mode, QStringLiteral("garbage")};
}

void ServerFaultMatrixTest::thousandExchangesLeaveNoDescriptor() {
    QFETCH(QStringList, standinArguments);
    QTemporaryDir dir; // a records file of its own for every run
    QVERIFY(dir.isValid());
    RunningStandin standin(dir.path());
    QVERIFY2(standin.start(standinArguments), qPrintable(standin.error()));
    pointAt(standin);
    stack::setRequestTimeout(5s);
    stack client;
    // The first exchange may open descriptors Qt keeps for good (its socket notifier pipes).
    client.getStatusInfo();
    QTRY_VERIFY_WITH_TIMEOUT(!client.hasOpenExchange(), 15000);
    settle();
    const int descriptorsBefore = openDescriptors();
    for (int i = 0; i < 1000; ++i) {
        if (i % 2 == 0)
            client.getStatusInfo();
        else
            client.setUserLog(i % 4 == 1);
        QVERIFY2(exchangeEnds(client, 15000), qPrintable(QStringLiteral("exchange %1").arg(i)));
    }
    settle();
    QCOMPARE(openDescriptors(), descriptorsBefore);
    QCOMPARE(client.findChildren<QObject *>(Qt::FindDirectChildrenOnly).size(), 1);
}

void ServerFaultMatrixTest::testSmsIsDeliveredOnlyWhenTaken_data() {
    QTest::addColumn<QString>("smsMode");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("taken, closed by the server") << QStringLiteral("listen") << true;
    QTest::newRow("taken, left open") << QStringLiteral("keep-open") << true;
    QTest::newRow("no listener") << QStringLiteral("absent") << false;
}

void ServerFaultMatrixTest::testSmsIsDeliveredOnlyWhenTaken() {
    QFETCH(QString, smsMode);
    QFETCH(bool, delivered);
    QTemporaryDir dir; // a records file of its own for every run
    QVERIFY(dir.isValid());
    RunningStandin standin(dir.path());
    QVERIFY2(standin.start({QStringLiteral("--sms-mode"), smsMode}), qPrintable(standin.error()));
    pointAt(standin);

    const std::shared_ptr<SmsOutcome> first = sendSms(QStringLiteral("+4915112345678"), 5s);
    QTRY_VERIFY_WITH_TIMEOUT(first->finished, 15000);
    QCOMPARE(first->outcome == SmsRequestSender::Outcome::Delivered, delivered);
    QCOMPARE(first->reason.isEmpty(), delivered);
    // Delivered only when the server really took the whole request, with the number intact.
    const auto takenRequests = [&standin] {
        const QList<QJsonObject> records = standin.records();
        return std::count_if(records.begin(), records.end(), [](const QJsonObject &record) {
            return record.value(QStringLiteral("event")) == QLatin1String("sms") &&
                   record.value(QStringLiteral("json_valid")).toBool() &&
                   record.value(QStringLiteral("json"))
                           .toObject()
                           .value(QStringLiteral("number")) == QLatin1String("+4915112345678");
        });
    };
    if (delivered)
        QTRY_COMPARE(takenRequests(), 1);
    // Counted once the first connection is over, whoever ended it.
    QTRY_VERIFY_WITH_TIMEOUT(first->closed, 15000);

    settle();
    const int descriptorsBefore = openDescriptors();
    for (int i = 0; i < 1000; ++i) {
        const std::shared_ptr<SmsOutcome> outcome = sendSms(QStringLiteral("+49151%1").arg(i), 5s);
        QTRY_VERIFY_WITH_TIMEOUT(outcome->finished, 15000);
        QCOMPARE(outcome->outcome == SmsRequestSender::Outcome::Delivered, delivered);
    }
    settle();
    // The stand-in closes taken requests on its side, and we close ours when it does; in
    // keep-open it leaves them to us, and we close them at the write bound. Nothing is left
    // either way.
    QTRY_COMPARE_WITH_TIMEOUT(openDescriptors(), descriptorsBefore, 10000);
}

QTEST_GUILESS_MAIN(ServerFaultMatrixTest)
#include "tst_server_fault_matrix.moc"
