// SPDX-License-Identifier: Apache-2.0
// The SMS section against real files in a temporary server and a real SMS request port (a
// QTcpServer on loopback): what opening shows, what saving writes, and the test SMS.
#include "SectionTestSupport.h"
#include "SegmentedControl.h"
#include "ServerSuite.h"
#include "SmsModemSection.h"
#include "SmsModemSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace SectionTestSupport;

namespace {

// Checks the SMS section from its controls outward: settings are typed into or loaded from the
// controls, and the results are read from the modem file, the scripted dialogs and a TCP server on
// loopback. The helpers shown() and enter() map the same ten settings in opposite directions, so a
// test can compare whole SmsModemSettings values. A temporary server is created first in each
// test, because the file path and the request port both go through ServerSuite::current(). Saving
// is checked right after the call, while delivery of a test SMS needs the event loop and is waited
// for.
const QString kSavedNotice =
    QStringLiteral("SMS configuration is saved. Please restart PC to take effect.");
const QString kSmsSent = QStringLiteral("SMS has been sent.");
// An upper limit in milliseconds: the waiting macros poll and go on as soon as their condition
// holds, so a passing test does not take this long.
constexpr int kWaitMs = 15'000;

// Asks for the path at each call, since a constant would be set before a test has created its
// temporary server.
QString modemFile() {
    return ServerSuite::current().smsModemFile();
}

// Reads the controls back as settings. Segment 1 of the three two-way switches means on, the same
// convention that enter() uses.
SmsModemSettings shown(const SmsModemSection &section) {
    SmsModemSettings settings;
    settings.pin = section.SMSPIN->text();
    settings.smsc = section.SMSCenter->text();
    settings.rate = section.SMSMaxCount->text();
    settings.port = section.SMSPort->text();
    settings.speed = section.SMSPortSpeed->currentText();
    settings.stopBits = section.SMSPortStopBits->currentText();
    settings.dataBits = section.SMSPortDataBits->currentText();
    settings.parity = section.SMSPortParity->selectedSegment() == 1;
    settings.flowControl = section.SMSPortFlowControl->selectedSegment() == 1;
    settings.xonXoff = section.SMSPortXON->selectedSegment() == 1;
    return settings;
}

// Plays the operator typing. On a combo box that is not editable, setCurrentText() selects a
// matching item and does nothing when there is none, so the speed, stop bits and data bits must be
// taken from the lists.
void enter(SmsModemSection &section, const SmsModemSettings &settings) {
    section.SMSPIN->setText(settings.pin);
    section.SMSCenter->setText(settings.smsc);
    section.SMSMaxCount->setText(settings.rate);
    section.SMSPort->setText(settings.port);
    section.SMSPortSpeed->setCurrentText(settings.speed);
    section.SMSPortStopBits->setCurrentText(settings.stopBits);
    section.SMSPortDataBits->setCurrentText(settings.dataBits);
    section.SMSPortParity->setSelectedSegment(settings.parity ? 1 : 0);
    section.SMSPortFlowControl->setSelectedSegment(settings.flowControl ? 1 : 0);
    section.SMSPortXON->setSelectedSegment(settings.xonXoff ? 1 : 0);
}

// Starts from the presets and applies the change to a copy, so a row names just the fields that
// matter to it.
SmsModemSettings presetsWith(const std::function<void(SmsModemSettings &)> &change) {
    SmsModemSettings settings = SmsModemSettings::presets();
    change(settings);
    return settings;
}

// All ten fields differ from the presets, for example 9600 against 115200 and 7 data bits against
// 8, so a control that is left out when loading or saving shows up as a difference. It is built
// before main() runs, so presets() must work that early.
const SmsModemSettings kEverythingSet = presetsWith([](SmsModemSettings &s) {
    s.pin = QStringLiteral("1234");
    s.smsc = QStringLiteral("+491710760000");
    s.rate = QStringLiteral("5");
    s.port = QStringLiteral("/dev/ttyUSB0");
    s.speed = QStringLiteral("9600");
    s.stopBits = QStringLiteral("2");
    s.dataBits = QStringLiteral("7");
    s.parity = s.flowControl = s.xonXoff = true;
});

QStringList itemsOf(const QComboBox *popUp) {
    QStringList items;
    for (int i = 0; i < popUp->count(); ++i)
        items.append(popUp->itemText(i));
    return items;
}

// The length is a template parameter because the lists are arrays, whose size is part of their
// type.
template <std::size_t N> QStringList listOf(const std::array<QStringView, N> &items) {
    QStringList list;
    for (const QStringView item : items)
        list.append(item.toString());
    return list;
}

// The server's SMS request port: takes connections, keeps what each one brought and, as the
// server does, closes a connection once its request is complete (the sender leaves that to it).
class SmsPort {
public:
    bool listen() {
        // No port number is passed, so the system picks a free one, which is then registered as
        // the place where the section sends its requests.
        if (!m_server.listen(QHostAddress::LocalHost))
            return false;
        ServerSuite::current().setSmsPort(m_server.serverPort());
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied on
            // each.
            while (QTcpSocket *connection = m_server.nextPendingConnection()) {
                // The handlers keep the position and not a reference into the list, because a
                // later connection appends and may move the elements. Both lists grow together, so
                // one index serves for both.
                const auto index = m_received.size();
                m_received.append(QByteArray());
                m_ended.append(false);
                QObject::connect(
                    connection, &QTcpSocket::readyRead, connection,
                    [this, connection, index] {
                        // TCP delivers a stream, so a request may arrive in pieces; they are
                        // joined before the end is looked for.
                        m_received[index] += connection->readAll();
                        // A request ends with a closing brace and one space, as requestFor()
                        // builds it. Without this close the connection would stay open and the
                        // waits for allEnded() could run out.
                        if (m_received[index].endsWith("} "))
                            connection->disconnectFromHost();
                    });
                QObject::connect(connection, &QTcpSocket::disconnected, connection,
                                 [this, index] { m_ended[index] = true; });
            }
        });
        return true;
    }

    // What each connection brought, in the order they came; complete once it has ended.
    const QList<QByteArray> &received() const { return m_received; }
    // Also true when no connection has come in yet, so callers check the number of received
    // requests alongside it.
    bool allEnded() const { return !m_ended.contains(false); }

private:
    QTcpServer m_server;
    QList<QByteArray> m_received;
    QList<bool> m_ended;
};

// Expects the number already escaped for JSON, since it is inserted as it stands. The space after
// the closing brace belongs to the request and is compared too. For "+49171" the number part reads
// "number":"+49171".
QByteArray requestFor(const QByteArray &jsonNumber) {
    return R"({"t":50,"number":")" + jsonNumber +
           R"(","text":"Testing SMS from Nerolan system."} )";
}

// A loopback port that nobody listens on.
quint16 closedPort() {
    // Listening briefly lets the system choose a free port, and closing gives it up again, so that
    // a connection to it is refused. A result of 0 means that listening failed.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    // Must be read before closing, because a server that is not listening reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// The slots share no section or dialogs: each run builds its own, so no typed value or recorded
// message carries over from one row to the next.
class SmsModemSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingShowsTheFile_data();
    void openingShowsTheFile();
    void savingWritesTheFile_data();
    void savingWritesTheFile();
    void refusedValueWritesNothingAndKeepsTheInput_data();
    void refusedValueWritesNothingAndKeepsTheInput();
    void failedWriteIsToldWithoutNotice();
    void testSmsSendsTheRequestBytes();
    void testSmsNotDeliveredIsTold_data();
    void testSmsNotDeliveredIsTold();
    void cancelledPromptSavesButSendsNothing_data();
    void cancelledPromptSavesButSendsNothing();
    void secondTestWhileTheFirstConnectionIsOpen();
};

void SmsModemSectionTest::openingShowsTheFile_data() {
    QTest::addColumn<std::optional<QByteArray>>("content");
    QTest::addColumn<SmsModemSettings>("expected");
    // With an empty optional no file is written, so this row opens the section on a server that
    // has none.
    QTest::newRow("no file: presets") << std::optional<QByteArray>() << SmsModemSettings::presets();
    QTest::newRow("everything set")
        << std::optional<QByteArray>("pin 1234\nsmsc +491710760000\nrate 5\nport /dev/ttyUSB0\n"
                                     "speed 9600\nparity Yes\nstopbit 2\ndatabit 7\nflow On\n"
                                     "xflow On\n")
        << kEverythingSet;
    // Only the speed is changed from the presets in the expected value, because 1 stop bit and 8
    // data bits are the presets already.
    QTest::newRow("last and first items of the lists")
        << std::optional<QByteArray>("speed 300\nstopbit 1\ndatabit 8\n")
        << presetsWith([](SmsModemSettings &s) { s.speed = QStringLiteral("300"); });
    // Speed 14400 is not in the list, so 115200 stays. The off words are exact: "no" in lower case
    // is not "No" and turns parity on, "Yes" is not "Off" and turns flow control on, while "Off"
    // switches xflow off.
    QTest::newRow("unlisted speed keeps 115200, only exact off words are off")
        << std::optional<QByteArray>("speed 14400\nparity no\nflow Yes\nxflow Off\n")
        << presetsWith([](SmsModemSettings &s) { s.parity = s.flowControl = true; });
    // The second port line replaces the first, and the missing rate line gives the preset 10 and
    // not an empty field.
    QTest::newRow("no rate line shows 10, later port wins")
        << std::optional<QByteArray>("port /dev/ttyS0\nport /dev/ttyUSB1\n")
        << presetsWith([](SmsModemSettings &s) { s.port = QStringLiteral("/dev/ttyUSB1"); });
}

void SmsModemSectionTest::openingShowsTheFile() {
    QFETCH(std::optional<QByteArray>, content);
    QFETCH(SmsModemSettings, expected);
    TemporaryServer server;
    QVERIFY(server.isValid());
    if (content)
        QVERIFY(writeFile(modemFile(), *content));
    ScriptedDialogs dialogs;
    SmsModemSection section(dialogs);
    // What the operator left in the controls before the panel last closed.
    enter(section, presetsWith([](SmsModemSettings &s) {
              s.pin = s.smsc = s.rate = s.port = QStringLiteral("stale");
              s.speed = QStringLiteral("57600");
              s.stopBits = QStringLiteral("2");
              s.dataBits = QStringLiteral("7");
              s.parity = s.flowControl = s.xonXoff = true;
          }));

    // Opens twice, since the panel can be closed and opened again with the same controls. A list
    // that was filled anew without being cleared would then hold its items twice, which the item
    // comparisons below would catch.
    for (int opening = 0; opening < 2; ++opening) {
        section.resetLineSettings();
        section.loadSMS();
    }

    // None of the stale values may survive, including in the rows whose file does not mention the
    // field.
    QCOMPARE(shown(section), expected);
    QCOMPARE(itemsOf(section.SMSPortSpeed), listOf(SmsModemSettings::kSpeedItems));
    QCOMPARE(itemsOf(section.SMSPortStopBits), listOf(SmsModemSettings::kStopBitItems));
    QCOMPARE(itemsOf(section.SMSPortDataBits), listOf(SmsModemSettings::kDataBitItems));
    QCOMPARE(readFile(modemFile()), content); // opening only reads
    QVERIFY(dialogs.messages.isEmpty());
}

void SmsModemSectionTest::savingWritesTheFile_data() {
    QTest::addColumn<SmsModemSettings>("typed");
    QTest::addColumn<QByteArray>("expected");
    // An empty PIN drops its line altogether, while an empty smsc or port keeps its line with the
    // key and a space.
    QTest::newRow("presets: nine lines, no pin")
        << SmsModemSettings::presets()
        << QByteArray("smsc \nrate 10\nport \nspeed 115200\nparity No\nstopbit 1\ndatabit 8\n"
                      "flow Off\nxflow Off\n");
    QTest::newRow("everything set: pin first")
        << kEverythingSet
        << QByteArray("pin 1234\nsmsc +491710760000\nrate 5\nport /dev/ttyUSB0\nspeed 9600\n"
                      "parity Yes\nstopbit 2\ndatabit 7\nflow On\nxflow On\n");
}

void SmsModemSectionTest::savingWritesTheFile() {
    QFETCH(SmsModemSettings, typed);
    QFETCH(QByteArray, expected);
    TemporaryServer server;
    QVERIFY(server.isValid());
    // The file already holds a PIN. In the presets row that line must be gone afterwards, which
    // shows that saving replaces the file and does not merge into it.
    QVERIFY(writeFile(modemFile(), "pin 9999\n"));
    ScriptedDialogs dialogs;
    SmsModemSection section(dialogs);
    section.resetLineSettings();
    enter(section, typed);

    // Goes through the button and not saveSMS(), so the connection between the two is tested as
    // well.
    section.buttonSaveSMS->click();

    QCOMPARE(readFile(modemFile()), std::optional<QByteArray>(expected));
    QCOMPARE(dialogs.messages, QStringList{kSavedNotice});
}

void SmsModemSectionTest::refusedValueWritesNothingAndKeepsTheInput_data() {
    QTest::addColumn<SmsModemSettings>("typed");
    QTest::addColumn<QString>("namedField");
    // The expected text is the name by which the message must point to the refused field.
    QTest::newRow("space in the PIN")
        << presetsWith([](SmsModemSettings &s) { s.pin = QStringLiteral("12 34"); })
        << QStringLiteral("The PIN");
    QTest::newRow("space in the modem port")
        << presetsWith([](SmsModemSettings &s) { s.port = QStringLiteral("/dev/my modem"); })
        << QStringLiteral("The modem port");
}

void SmsModemSectionTest::refusedValueWritesNothingAndKeepsTheInput() {
    QFETCH(SmsModemSettings, typed);
    QFETCH(QString, namedField);
    TemporaryServer server;
    QVERIFY(server.isValid());
    // Differs from what is typed, so even a partial write would change these bytes.
    const QByteArray stored("pin 9999\nport /dev/ttyS0\n");
    QVERIFY(writeFile(modemFile(), stored));
    ScriptedDialogs dialogs;
    SmsModemSection section(dialogs);
    enter(section, typed);

    section.saveSMS();

    QCOMPARE(readFile(modemFile()), std::optional<QByteArray>(stored));
    // One message in total means that the saved notice does not follow the refusal. The typed text
    // stays in the controls, where the operator can correct it.
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].contains(namedField), qPrintable(dialogs.messages[0]));
    QCOMPARE(shown(section), typed);
}

void SmsModemSectionTest::failedWriteIsToldWithoutNotice() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    // With the folder gone the file cannot be written, though the values themselves are valid.
    QVERIFY(server.removeConfigurationFolder());
    ScriptedDialogs dialogs;
    SmsModemSection section(dialogs);
    enter(section, kEverythingSet);

    section.saveSMS();

    QCOMPARE(dialogs.messages.size(), 1);
    // The message has to name the file, and as it is the only one, no saved notice was shown.
    QVERIFY2(dialogs.messages[0].contains(modemFile()), qPrintable(dialogs.messages[0]));
    QCOMPARE(shown(section), kEverythingSet);
}

void SmsModemSectionTest::testSmsSendsTheRequestBytes() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    SmsPort port;
    QVERIFY(port.listen());
    QWidget panel;
    ScriptedDialogs dialogs;
    // The panel is the parent and deletes the section, so the section is created with new and not
    // deleted here.
    auto *section = new SmsModemSection(dialogs, &panel);
    panel.show();
    enter(*section, kEverythingSet);
    dialogs.answers = {QStringLiteral("+49 \"170\" \\ 1")};
    // Hides the panel while the prompt is open; the test SMS must go out all the same.
    dialogs.whilePrompting = [&panel] { panel.hide(); }; // the prompt took the focus

    section->buttonTestSMS->click();

    QCOMPARE(dialogs.prompts,
             QStringList{QStringLiteral("Enter phone number to send test SMS to.")});
    QCOMPARE(dialogs.maskedPrompts, QList<bool>{false});
    QCOMPARE(SmsModemSettings::load(modemFile()), kEverythingSet); // saved before sending
    // The list holds just this message, so the save that comes before sending shows no saved
    // notice of its own.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages, QStringList{kSmsSent}, kWaitMs);
    // The sender may report success before the port has handled the connection, so the port is
    // waited for separately before its bytes are compared.
    QTRY_VERIFY_WITH_TIMEOUT(port.received().size() == 1 && port.allEnded(), kWaitMs);
    QCOMPARE(port.received()[0], requestFor(R"(+49 \"170\" \\ 1)"));
}

void SmsModemSectionTest::testSmsNotDeliveredIsTold_data() {
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("number");
    QTest::newRow("nothing listening") << false << QStringLiteral("+49170");
    // Here the port does listen, so the failure comes from the number and not from the connection.
    QTest::newRow("number outside 7-bit ASCII") << true << QStringLiteral("+49 170 é");
}

void SmsModemSectionTest::testSmsNotDeliveredIsTold() {
    QFETCH(bool, listening);
    QFETCH(QString, number);
    TemporaryServer server;
    QVERIFY(server.isValid());
    SmsPort port;
    if (listening)
        QVERIFY(port.listen());
    else
        ServerSuite::current().setSmsPort(closedPort());
    ScriptedDialogs dialogs;
    SmsModemSection section(dialogs);
    dialogs.answers = {number};

    section.testSMS();

    // Waits because a refused connection is reported through the event loop, after testSMS() may
    // have returned.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages.size(), 1, kWaitMs);
    QVERIFY2(dialogs.messages[0].contains(u"could not be delivered"),
             qPrintable(dialogs.messages[0]));
    QVERIFY(!dialogs.messages[0].contains(kSmsSent));
    // The port adds an entry on taking a connection, even before bytes arrive, so an empty list
    // means that it has taken none.
    QVERIFY(port.received().isEmpty());
}

void SmsModemSectionTest::cancelledPromptSavesButSendsNothing_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("Cancel") << std::optional<QString>();
    // The optional holds a value here, but an empty one, and must lead to the same result as
    // Cancel.
    QTest::newRow("OK on an empty field") << std::optional<QString>(QString());
}

void SmsModemSectionTest::cancelledPromptSavesButSendsNothing() {
    QFETCH(std::optional<QString>, answer);
    TemporaryServer server;
    QVERIFY(server.isValid());
    SmsPort port;
    QVERIFY(port.listen());
    ScriptedDialogs dialogs;
    SmsModemSection section(dialogs);
    enter(section, kEverythingSet);
    // The first call uses up the row's answer and the second call the number.
    dialogs.answers = {answer, QStringLiteral("+49171")};

    section.testSMS();
    // Saving comes before the prompt, so cancelling does not undo it. It is silent on this path,
    // as the empty message list shows.
    QCOMPARE(SmsModemSettings::load(modemFile()), kEverythingSet);
    QVERIFY(dialogs.messages.isEmpty());

    // A test that goes ahead afterwards is the only request the port ever sees.
    section.testSMS();
    // Waiting for a request that does go out gives a stray one from the cancelled call time to
    // arrive; it would appear as an extra entry in the comparison below.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages, QStringList{kSmsSent}, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(port.allEnded() && !port.received().isEmpty(), kWaitMs);
    QCOMPARE(port.received(), QList<QByteArray>{requestFor("+49171")});
}

void SmsModemSectionTest::secondTestWhileTheFirstConnectionIsOpen() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    SmsPort port; // never closes a connection itself
    QVERIFY(port.listen());
    ScriptedDialogs dialogs;
    SmsModemSection section(dialogs);
    dialogs.answers = {QStringLiteral("+491"), QStringLiteral("+492")};

    // There is no wait between the calls, so the second starts without the first having been
    // confirmed. Both must send, and neither may replace the other.
    section.testSMS();
    section.testSMS();

    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages, (QStringList{kSmsSent, kSmsSent}), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(port.received().size() == 2 && port.allEnded(), kWaitMs);
    // received() gives a constant reference, so sorting needs a copy. The two connections may be
    // taken in either order, and sorting puts "+491" before "+492".
    QList<QByteArray> received = port.received();
    std::sort(received.begin(), received.end());
    QCOMPARE(received, (QList<QByteArray>{requestFor("+491"), requestFor("+492")}));
}

// Creates the application object, which the widgets and the socket signals rely on.
QTEST_MAIN(SmsModemSectionTest)
#include "tst_sms_modem_section.moc"
