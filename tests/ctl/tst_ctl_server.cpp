// SPDX-License-Identifier: Apache-2.0
// nerolanctl against the server stand-in: the exact bytes of the logging switches and of the
// test SMS request, the alerting tool's arguments for a test mail, and the status pass.
#include "CtlRunner.h"
#include "RunningStandin.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

class CtlServerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void loggingSwitchBytes_data();
    void loggingSwitchBytes();
    void testSmsBytes_data();
    void testSmsBytes();
    void testMailArguments_data();
    void testMailArguments();
    void statusOfTheServer();

private:
    // The connection options go in front, so callers pass just the command with its own switches.
    CtlRun run(const QStringList &arguments) const {
        return runCtl(
            QStringList{QStringLiteral("--server-root"), m_standin->root(),
                        QStringLiteral("--control-port"), QString::number(m_standin->controlPort()),
                        QStringLiteral("--sms-port"), QString::number(m_standin->smsPort())} +
            arguments);
    }
    // Returns the decoded requests of one event kind in the order of the records. The list is
    // built anew on each call, so a test can take it before and after a run and compare.
    QList<QByteArray> wireBytes(const QString &event) const {
        QList<QByteArray> requests;
        for (const QJsonObject &record : m_standin->records()) {
            if (record.value(u"event").toString() == event)
                requests << QByteArray::fromBase64(
                    record.value(u"request_base64").toString().toLatin1());
        }
        return requests;
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory outlives it.
    std::unique_ptr<RunningStandin> m_standin;
};

void CtlServerTest::initTestCase() {
    m_standin = std::make_unique<RunningStandin>(m_dir.path());
    QVERIFY2(m_standin->start({QStringLiteral("--fresh")}), qPrintable(m_standin->error()));
}

void CtlServerTest::cleanupTestCase() {
    m_standin.reset();
}

// Qt Test runs loggingSwitchBytes() once per row. The rows share one settings tree, so each key
// appears once: a second row for logU off would find it off already and see no new request.
void CtlServerTest::loggingSwitchBytes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("line");
    // Each turns the fresh tree's switch (logU 1, logA 1, logD 0).
    QTest::newRow("user off") << "logU"
                              << "off" << QByteArray("t=99&cmd=logU&a=off&")
                              << QByteArray("logU 0");
    QTest::newRow("alarm off") << "logA"
                               << "off" << QByteArray("t=99&cmd=logA&a=off&")
                               << QByteArray("logA 0");
    QTest::newRow("data log on") << "logD"
                                 << "on" << QByteArray("t=99&cmd=logD&a=on&")
                                 << QByteArray("logD 1");
}

void CtlServerTest::loggingSwitchBytes() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, line);
    // Earlier rows left their requests in the records. With two of them, before is 2 and mid(2)
    // yields just what this run sent.
    const qsizetype before = wireBytes(QStringLiteral("control")).size();
    const CtlRun ran = run({QStringLiteral("--json"), QStringLiteral("set"), key, value});
    QVERIFY2(ran.exitCode == 0, ran.err.constData());
    QString error;
    QCOMPARE(ran.json(&error).value(u"serverAnswered").toBool(), true);
    // Stored first, then exactly one request for the switch.
    QFile main(m_standin->root() + QStringLiteral("/Contents/nerolan/conf/nerolan.conf"));
    QVERIFY(main.open(QIODevice::ReadOnly));
    // Splitting compares whole lines, so "logU 0" is not found inside a longer one.
    QVERIFY(main.readAll().split('\n').contains(line));
    QCOMPARE(wireBytes(QStringLiteral("control")).mid(before), QList<QByteArray>{request});

    // In that state now: the server is not told again.
    const CtlRun again = run({QStringLiteral("--json"), QStringLiteral("set"), key, value});
    QVERIFY2(again.exitCode == 0, again.err.constData());
    const QJsonObject object = again.json(&error);
    // The default of true makes a missing key fail here, since false is expected.
    QCOMPARE(object.value(u"changed").toBool(true), false);
    QCOMPARE(object.value(u"serverTold").toBool(true), false);
    QCOMPARE(wireBytes(QStringLiteral("control")).mid(before), QList<QByteArray>{request});
}

void CtlServerTest::testSmsBytes_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QByteArray>("request");
    // The two raw literals join into one JSON object, and the space after its closing brace
    // belongs to the expected bytes.
    QTest::newRow("plain") << "+491701234567"
                           << QByteArray(R"({"t":50,"number":"+491701234567","text":"Testing SMS )"
                                         R"(from Nerolan system."} )");
    // The argument is three characters: 1, a quote and 2. In the raw literal the backslash is a
    // real byte, so the quote has to arrive escaped for JSON.
    QTest::newRow("quote escaped") << "1\"2"
                                   << QByteArray(R"({"t":50,"number":"1\"2","text":"Testing SMS )"
                                                 R"(from Nerolan system."} )");
}

void CtlServerTest::testSmsBytes() {
    QFETCH(QString, number);
    QFETCH(QByteArray, request);
    const qsizetype before = wireBytes(QStringLiteral("sms")).size();
    const CtlRun ran = run({QStringLiteral("test-sms"), number});
    QVERIFY2(ran.exitCode == 0, ran.err.constData());
    QCOMPARE(ran.out, QByteArray("SMS has been sent.\n"));
    // The record may appear after the tool has exited, so the count is polled for up to ten
    // seconds before last() is read.
    QTRY_COMPARE_WITH_TIMEOUT(wireBytes(QStringLiteral("sms")).size(), before + 1, 10000);
    QCOMPARE(wireBytes(QStringLiteral("sms")).last(), request);
}

void CtlServerTest::testMailArguments_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "ops@example.com";
    // The quotes, $( ) and backticks would run touch if a shell ever read the address as code. The
    // marker is replaced in the test, as the path is known only at run time.
    QTest::newRow("hostile") << "x@y.z'; touch @PWNED@; echo '$(touch @PWNED@)`touch @PWNED@`";
}

void CtlServerTest::testMailArguments() {
    QFETCH(QString, address);
    const QString pwned = m_dir.path() + QStringLiteral("/pwned");
    address.replace(QStringLiteral("@PWNED@"), pwned);
    const CtlRun ran = run({QStringLiteral("test-mail"), address});
    QVERIFY2(ran.exitCode == 0, ran.err.constData());
    QCOMPARE(ran.out, QByteArray("Email has been sent, please check your mailbox.\n"));

    QJsonObject last;
    // Earlier rows leave alerting records too, so the loop goes on to the end and keeps the
    // newest.
    for (const QJsonObject &record : m_standin->records()) {
        if (record.value(u"event").toString() == QLatin1String("alerting"))
            last = record;
    }
    const QString conf = m_standin->root() + QStringLiteral("/Contents/nerolan/conf/");
    QStringList argv;
    for (const QJsonValue &word : last.value(u"argv").toArray())
        argv << word.toString();
    // The first word is dropped, as it is not one of the arguments. Comparing the whole remaining
    // list shows that the address arrived as one word after -t, whatever spaces it holds.
    QCOMPARE(argv.mid(1), (QStringList{QStringLiteral("-c"), conf + QStringLiteral("nerolan.conf"),
                                       QStringLiteral("-m"), conf + QStringLiteral("msmtp.conf"),
                                       QStringLiteral("-t"), address}));
    QVERIFY(!QFile::exists(pwned));
}

void CtlServerTest::statusOfTheServer() {
    const CtlRun human = run({QStringLiteral("status")});
    QVERIFY2(human.exitCode == 0, human.out.constData());
    QVERIFY2(human.out.startsWith("NEROLAN OK - "), human.out.constData());

    const CtlRun json = run({QStringLiteral("--json"), QStringLiteral("status")});
    QCOMPARE(json.exitCode, 0);
    QString error;
    const QJsonObject object = json.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList keys = object.keys();
    // The whole key set is compared, so an added key fails as well as a lost one.
    keys.sort();
    QCOMPARE(keys, (QStringList{"checkSeconds", "command", "ok", "probe", "processes", "state",
                                "summary"}));
    QCOMPARE(object.value(u"state").toString(), QStringLiteral("OK"));
    QCOMPARE(object.value(u"processes").toObject().size(), 6);
    QCOMPARE(object.value(u"probe").toObject().value(u"answered").toBool(), true);

    // Nothing answers on the control port: CRITICAL, with the monitoring code.
    const CtlRun away =
        runCtl({QStringLiteral("--server-root"), m_standin->root(),
                QStringLiteral("--control-port"), QStringLiteral("1"), QStringLiteral("status")});
    // The call above bypasses run(), which would add the working control port. Monitoring plugins
    // use exit code 2 for CRITICAL and 0 for OK.
    QCOMPARE(away.exitCode, 2);
    QVERIFY2(away.out.startsWith("NEROLAN CRITICAL - "), away.out.constData());
}

QTEST_GUILESS_MAIN(CtlServerTest)
#include "tst_ctl_server.moc"
