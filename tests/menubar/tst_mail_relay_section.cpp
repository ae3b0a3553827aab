// SPDX-License-Identifier: Apache-2.0
// The mail relay section against real files in a temporary server and the alerting tool
// replaced by a script that records how it was called: what opening shows, what saving writes,
// the STARTTLS box, and the test mail with its failures.
#include "MailRelaySection.h"
#include "MailRelaySettings.h"
#include "RelayClientReading.h"
#include "SectionTestSupport.h"
#include "ServerSuite.h"
#include "ShellQuote.h"
#include "TestMailOutcome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace SectionTestSupport;
using namespace std::chrono_literals;

namespace {

// Drives the mail relay section as an operator would and checks the three places where an action
// shows: the relay file on disk, the messages collected by ScriptedDialogs, and the calls recorded
// by a script standing in for the alerting tool. A test that touches files builds its
// TemporaryServer first, then fills the controls through enter(), clicks or calls the section, and
// compares the outcome. Expected and actual settings both travel as MailRelaySettings, so one
// comparison covers all eight controls. Sending runs in the background, so those tests wait for a
// message before they look at the recorded calls.
const QString kSavedNotice =
    QStringLiteral("SMTP configuration is saved. Please restart PC to take effect.");
const QString kMailSent = QString::fromUtf8(kTestMailSentNotice);
// Serves in two ways: as a whole message of its own after saving, and as a part of the single
// message about a failed test mail.
const QString kIncompleteRelay = QStringLiteral(
    "The mail relay needs a server and a port: until both are set, no alert mail can be sent.");
// An upper limit, not a delay: the waits end as soon as their condition holds. It lies well above
// the 1 s bound of the hanging tool and below that tool's 30 s sleep, so a bound that did not work
// would fail the test.
constexpr int kToolWaitMs = 20'000;

// Asks the current suite at every call instead of keeping the path, so a test gets the file that
// belongs to the server it has just built.
QString relayFile() {
    return ServerSuite::current().mailRelayFile();
}

// What the section's controls show, in the shape of the file's settings.
MailRelaySettings shown(const MailRelaySection &section) {
    MailRelaySettings settings;
    settings.server = section.SMTPServer->text();
    settings.port = section.SMTPPort->text();
    settings.mailFrom = section.SMTPMailFrom->text();
    settings.authIndex = section.SMTPCombo->currentIndex();
    settings.user = section.SMTPUser->text();
    settings.password = section.SMTPPasswd->text();
    // SMTPAuth is the TLS box and SMTPAuth2 the STARTTLS box; the authentication method sits in
    // SMTPCombo. enter() has to keep the same pairing, or comparing what was typed with what is
    // shown would mean nothing.
    settings.tls = section.SMTPAuth->isChecked();
    settings.starttls = section.SMTPAuth2->isChecked();
    return settings;
}

// Sets the boxes with setChecked(), which does not emit clicked(), so the STARTTLS rule does not
// step in. That lets a test enter STARTTLS without TLS, a state that clicking would not leave
// behind.
void enter(MailRelaySection &section, const MailRelaySettings &settings) {
    section.SMTPServer->setText(settings.server);
    section.SMTPPort->setText(settings.port);
    section.SMTPMailFrom->setText(settings.mailFrom);
    section.SMTPCombo->setCurrentIndex(settings.authIndex);
    section.SMTPUser->setText(settings.user);
    section.SMTPPasswd->setText(settings.password);
    section.SMTPAuth->setChecked(settings.tls);
    section.SMTPAuth2->setChecked(settings.starttls);
}

// The values are passed on by position, so the order here must follow MailRelaySettings. Two
// neighbours of the same type, such as tls and starttls, would still compile if swapped. For auth,
// 0 is off, 1 is login and 2 is plain.
MailRelaySettings relay(const char *server, const char *port, const char *from, int auth,
                        const char *user, const char *password, bool tls, bool starttls) {
    return {QString::fromUtf8(server),
            QString::fromUtf8(port),
            QString::fromUtf8(from),
            auth,
            QString::fromUtf8(user),
            QString::fromUtf8(password),
            tls,
            starttls};
}

// A complete relay with both boxes ticked. It matches the rows "the file we write" and "login with
// STARTTLS" value for value, so a change here must be made in their file texts too.
const MailRelaySettings kTyped =
    relay("mx.example.com", "587", "alarm@example.com", 1, "ops", "s3cret", true, true);

// The alerting tool, replaced: it appends its arguments (each ending in NUL, the call ending in
// "END") to a record, then runs whatever the test put into its behaviour file.
class RecordingTool {
public:
    // Only works out the two paths; nothing is written until install() or behave() is called.
    explicit RecordingTool(const TemporaryServer &server)
        : m_record(server.path(QStringLiteral("tool-calls")))
        , m_behaviour(server.path(QStringLiteral("tool-behaviour"))) {}

    // Puts the script where the suite looks for its alerting tool, creating the folder first. A
    // test that leaves this call out is left with no tool at that path.
    bool install() const {
        const QString tool = ServerSuite::current().alertingTool();
        if (!QDir().mkpath(QFileInfo(tool).path()))
            return false;
        // The record is written before the behaviour runs, so a call that later hangs or fails is
        // still recorded. The behaviour is sourced, not started, so its "exit 3" ends the script
        // with status 3; without a behaviour file the script ends with 0. The doubled backslash
        // leaves \0 for the shell's printf, since a real NUL would end the C++ literal early.
        const QByteArray script = "#!/bin/sh\n"
                                  "for a in \"$@\"; do printf '%s\\0' \"$a\"; done >> " +
                                  shellQuote(m_record).toUtf8() + "\nprintf 'END\\0' >> " +
                                  shellQuote(m_record).toUtf8() + "\n[ -f " +
                                  shellQuote(m_behaviour).toUtf8() + " ] && . " +
                                  shellQuote(m_behaviour).toUtf8() + "\nexit 0\n";
        QFile file(tool);
        // The file must exist before its permissions can be set, and without the execute bit it
        // could not be started.
        return writeFile(tool, script) &&
               file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The script looks for this file at each call, so it may be written before or after install(),
    // as long as it is there before the tool starts.
    bool behave(const QByteArray &shellCode) const { return writeFile(m_behaviour, shellCode); }

    // One list of arguments per call of the tool.
    QList<QStringList> calls() const {
        QList<QStringList> calls;
        QStringList current;
        // A missing record means no calls: an empty array splits into one empty word, which the
        // loop skips. A record of "-t", "a" and "END", each ending in NUL, splits into four words,
        // the last one empty, and i + 1 < size drops that one.
        const QList<QByteArray> words = readFile(m_record).value_or(QByteArray()).split('\0');
        for (qsizetype i = 0; i + 1 < words.size(); ++i) {
            // END closes a call, so no argument may be exactly that word. Arguments without a
            // closing END are not returned.
            if (words[i] == "END") {
                calls.append(current);
                current.clear();
            } else {
                current.append(QString::fromUtf8(words[i]));
            }
        }
        return calls;
    }

    // The comparison is exact in order and number: six arguments, with the address last and in one
    // piece whatever it contains.
    QStringList expectedArguments(const QString &address) const {
        const ServerSuite &suite = ServerSuite::current();
        return {QStringLiteral("-c"),  suite.mainSettingsFile(), QStringLiteral("-m"),
                suite.mailRelayFile(), QStringLiteral("-t"),     address};
    }

private:
    QString m_record;
    QString m_behaviour;
};

} // namespace

// QtTest finds the tests through the private slots. A slot ending in _data fills the table for the
// test of the same name, whose body then runs once per row and builds its own section and dialogs
// each time.
class MailRelaySectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingShowsTheFile_data();
    void openingShowsTheFile();
    void savingWritesTheThirteenLines_data();
    void savingWritesTheThirteenLines();
    void refusedValueWritesNothingAndKeepsTheInput_data();
    void refusedValueWritesNothingAndKeepsTheInput();
    void failedWriteIsToldWithoutNotice();
    void startTlsClicksGovernTheTlsBox();
    void testMailReachesTheToolAsOneArgument();
    void testMailThatFailedIsTold_data();
    void testMailThatFailedIsTold();
    void cancelledPromptSavesButSendsNothing_data();
    void cancelledPromptSavesButSendsNothing();
    void testMailStopsWhenTheSettingsCannotBeSaved();
};

void MailRelaySectionTest::openingShowsTheFile_data() {
    QTest::addColumn<std::optional<QByteArray>>("content");
    QTest::addColumn<MailRelaySettings>("expected");
    // An empty optional means no file at all, which differs from an empty file. The test compares
    // the file with the same optional after loading, so a load that created the file would fail
    // here.
    QTest::newRow("no file: every control reset")
        << std::optional<QByteArray>() << MailRelaySettings();
    QTest::newRow("the file we write")
        << std::optional<QByteArray>("defaults\n#logfile msmtp.log\naccount nerolan\n"
                                     "host mx.example.com\nport 587\nfrom alarm@example.com\n"
                                     "auth login\nuser ops\npassword s3cret\n"
                                     "tls_starttls on\ntls on\ntls_certcheck on\n"
                                     "account default : nerolan\n")
        << kTyped;
    // Loading shows the stored pair as it is; the rule that STARTTLS brings TLS with it belongs to
    // clicks. Keys absent from the file come out empty, or as off for the method.
    QTest::newRow("STARTTLS without TLS loads as stored")
        << std::optional<QByteArray>("tls_starttls on\ntls off\n")
        << relay("", "", "", 0, "", "", false, true);
    // Values are matched exactly: LOGIN is not "login" and ends up as plain (index 2), while "yes"
    // is not "on" and leaves TLS unticked. A host key with nothing after it gives an empty server.
    QTest::newRow("auth in capitals is plain, tls yes is off")
        << std::optional<QByteArray>("auth LOGIN\ntls yes\nhost \n")
        << relay("", "", "", 2, "", "", false, false);
}

void MailRelaySectionTest::openingShowsTheFile() {
    QFETCH(std::optional<QByteArray>, content);
    QFETCH(MailRelaySettings, expected);
    TemporaryServer server;
    QVERIFY(server.isValid());
    if (content)
        QVERIFY(writeFile(relayFile(), *content));
    ScriptedDialogs dialogs;
    MailRelaySection section(dialogs);
    // What the operator left in the controls before the panel last closed.
    enter(section, relay("stale", "1", "stale@x", 2, "stale", "stale", true, true));

    section.loadSMTP();
    section.loadSMTP(); // the panel opened twice

    QCOMPARE(shown(section), expected);
    // Still three after two loads: opening the panel again must not add the methods a second time.
    QCOMPARE(section.SMTPCombo->count(), 3);
    QCOMPARE(section.SMTPCombo->itemText(0), QStringLiteral("off"));
    QCOMPARE(section.SMTPCombo->itemText(1), QStringLiteral("login"));
    QCOMPARE(section.SMTPCombo->itemText(2), QStringLiteral("plain"));
    QCOMPARE(readFile(relayFile()), content); // opening only reads
    QVERIFY(dialogs.messages.isEmpty());
}

// The told column is the complete list of messages in order: the saved notice comes first, and the
// warning about an incomplete relay follows it without replacing it.
void MailRelaySectionTest::savingWritesTheThirteenLines_data() {
    QTest::addColumn<MailRelaySettings>("typed");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QStringList>("told");
    // Empty values keep their line, as in "host " with nothing behind it, so the file has thirteen
    // lines whatever was typed. tls_certcheck stays on even when TLS is off.
    QTest::newRow("everything empty, off, unticked")
        << MailRelaySettings()
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost \nport \nfrom \n"
                      "auth off\nuser \npassword \ntls_starttls off\ntls off\n"
                      "tls_certcheck on\naccount default : nerolan\n")
        << QStringList{kSavedNotice, kIncompleteRelay};
    QTest::newRow("login with STARTTLS")
        << kTyped
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost mx.example.com\n"
                      "port 587\nfrom alarm@example.com\nauth login\nuser ops\n"
                      "password s3cret\ntls_starttls on\ntls on\ntls_certcheck on\n"
                      "account default : nerolan\n")
        << QStringList{kSavedNotice};
    QTest::newRow("plain, TLS only, user kept with auth off")
        << relay("10.0.0.5", "465", "a@b", 2, "u", "p", true, false)
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost 10.0.0.5\n"
                      "port 465\nfrom a@b\nauth plain\nuser u\npassword p\n"
                      "tls_starttls off\ntls on\ntls_certcheck on\naccount default : nerolan\n")
        << QStringList{kSavedNotice};
    // One missing value is enough for the warning, yet the file is written all the same, so a
    // half-entered relay is kept.
    QTest::newRow("a server, no port yet")
        << relay("10.0.0.5", "", "a@b", 0, "", "", false, false)
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost 10.0.0.5\n"
                      "port \nfrom a@b\nauth off\nuser \npassword \ntls_starttls off\n"
                      "tls off\ntls_certcheck on\naccount default : nerolan\n")
        << QStringList{kSavedNotice, kIncompleteRelay};
}

void MailRelaySectionTest::savingWritesTheThirteenLines() {
    QFETCH(MailRelaySettings, typed);
    QFETCH(QByteArray, expected);
    QFETCH(QStringList, told);
    TemporaryServer server;
    QVERIFY(server.isValid());
    ScriptedDialogs dialogs;
    MailRelaySection section(dialogs);
    enter(section, typed);

    // Goes through the button rather than saveSMTP(), so the connection between the two is tested
    // as well.
    section.buttonSaveSMTP->click();

    QCOMPARE(readFile(relayFile()), std::optional<QByteArray>(expected));
    QCOMPARE(dialogs.messages, told);
    // The relay client takes the file exactly when no warning was told.
    const RelayClientReading reading = readWithRelayClient(relayFile());
    // Checked before the verdict: a relay client that did not run has said nothing about the file.
    QVERIFY2(reading.ran, qPrintable(reading.output));
    QVERIFY2(reading.accepted == !told.contains(kIncompleteRelay), qPrintable(reading.output));
    if (reading.accepted)
        QCOMPARE(reading.settings, relayClientView(typed));
}

// Each row spoils one field, and namedField is the wording that must appear in the message, so the
// operator learns which value to change.
void MailRelaySectionTest::refusedValueWritesNothingAndKeepsTheInput_data() {
    QTest::addColumn<MailRelaySettings>("typed");
    QTest::addColumn<QString>("namedField");
    QTest::newRow("space in the password")
        << relay("mx", "25", "a@b", 1, "ops", "two words", false, false)
        << QStringLiteral("The SMTP password");
    QTest::newRow("password in double quotes")
        << relay("mx", "25", "a@b", 1, "ops", "\"abc\"", false, false)
        << QStringLiteral("The SMTP password");
    QTest::newRow("port with a leading zero")
        << relay("mx", "025", "a@b", 0, "", "", false, false) << QStringLiteral("The SMTP port");
    QTest::newRow("space in the sender")
        << relay("mx", "25", "Alarm <a@b>", 0, "", "", false, false)
        << QStringLiteral("The sender address");
}

void MailRelaySectionTest::refusedValueWritesNothingAndKeepsTheInput() {
    QFETCH(MailRelaySettings, typed);
    QFETCH(QString, namedField);
    TemporaryServer server;
    QVERIFY(server.isValid());
    // Differs from what any row types, so even a partial write would show in the comparison.
    const QByteArray stored("host old.example.com\n");
    QVERIFY(writeFile(relayFile(), stored));
    ScriptedDialogs dialogs;
    MailRelaySection section(dialogs);
    enter(section, typed);

    section.saveSMTP();

    QCOMPARE(readFile(relayFile()), std::optional<QByteArray>(stored));
    // Exactly one message, the refusal: neither the saved notice nor the warning about an
    // incomplete relay may come with it.
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].contains(namedField), qPrintable(dialogs.messages[0]));
    QCOMPARE(shown(section), typed);
}

void MailRelaySectionTest::failedWriteIsToldWithoutNotice() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    // With its folder gone the relay file cannot be written, although the typed values are
    // acceptable. The one message must then name the path and not claim that anything was saved.
    QVERIFY(server.removeConfigurationFolder());
    ScriptedDialogs dialogs;
    MailRelaySection section(dialogs);
    enter(section, kTyped);

    section.saveSMTP();

    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].contains(relayFile()), qPrintable(dialogs.messages[0]));
    QCOMPARE(shown(section), kTyped);
}

void MailRelaySectionTest::startTlsClicksGovernTheTlsBox() {
    // No temporary server is needed here, since nothing is loaded or saved.
    ScriptedDialogs dialogs;
    MailRelaySection section(dialogs);
    QCheckBox &tls = *section.SMTPAuth;
    QCheckBox &startTls = *section.SMTPAuth2;

    // click() toggles the box and emits clicked(), as an operator's click does. Ticking STARTTLS
    // ticks TLS as well and locks it, so it cannot be taken away while STARTTLS needs it.
    startTls.click();
    QVERIFY(startTls.isChecked());
    QVERIFY(tls.isChecked());
    QVERIFY(!tls.isEnabled());

    // Unticking STARTTLS only unlocks the TLS box; its tick stays until the operator removes it.
    startTls.click();
    QVERIFY(!startTls.isChecked());
    QVERIFY(tls.isChecked());
    QVERIFY(tls.isEnabled());

    // Ticked by the loader, not the operator: no action runs.
    tls.setChecked(false);
    startTls.setChecked(true);
    QVERIFY(!tls.isChecked());
    QVERIFY(tls.isEnabled());
}

void MailRelaySectionTest::testMailReachesTheToolAsOneArgument() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    RecordingTool tool(server);
    QVERIFY(tool.install());
    // The tool waits until the test lets it go: the action must not wait for it.
    const QString go = server.path(QStringLiteral("go"));
    // The wait ends when the go file appears, or after 400 rounds of 0.05 s, about 20 s, so a test
    // that fails early does not leave the script looping for good.
    QVERIFY(tool.behave("i=0; while [ ! -f " + shellQuote(go).toUtf8() +
                        " ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"));
    const QString injected = server.path(QStringLiteral("injected"));
    // Blanks, both kinds of quotes, a semicolon and a command substitution in one address. If a
    // shell read it as code, one of the two touch commands would create the injected file; if it
    // were split at the blanks, the recorded arguments would differ.
    const QString address = QStringLiteral("ops team@example.com \"night\" 'shift'; touch ") +
                            injected + QStringLiteral(" $(touch ") + injected + u')';

    QWidget panel;
    ScriptedDialogs dialogs;
    // The section gets the panel as its parent and is deleted with it, hence no delete here.
    // Hiding the panel during the prompt hides the section too, and the test mail must go out
    // regardless.
    auto *section = new MailRelaySection(dialogs, &panel);
    panel.show();
    dialogs.answers = {address};
    dialogs.whilePrompting = [&panel] { panel.hide(); }; // the prompt took the focus
    enter(*section, kTyped);

    section->buttonTestSMTP->click();

    QCOMPARE(dialogs.prompts, QStringList{QStringLiteral("Enter Email to send test mail.")});
    QCOMPARE(dialogs.maskedPrompts, QList<bool>{false});
    QCOMPARE(MailRelaySettings::load(relayFile()), kTyped); // saved before the tool ran
    QVERIFY(dialogs.messages.isEmpty());                    // the tool is still running

    // Releases the waiting script. The wait that follows keeps the event loop running, which the
    // section needs to learn that the tool has ended.
    QVERIFY(writeFile(go, QByteArray()));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages, QStringList{kMailSent}, kToolWaitMs);
    QCOMPARE(tool.calls(), QList<QStringList>{tool.expectedArguments(address)});
    QVERIFY(!QFile::exists(injected));
}

// A bound of 60 s is longer than the test itself waits, so in those rows the failure comes from
// the tool and not from the time limit.
void MailRelaySectionTest::testMailThatFailedIsTold_data() {
    QTest::addColumn<QByteArray>("behaviour");
    QTest::addColumn<bool>("toolInstalled");
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<MailRelaySettings>("typed");
    QTest::newRow("exit status and what it printed")
        << QByteArray("echo 'relay answered: 535 authentication failed'; exit 3\n") << true
        << 60'000
        << QStringList{QStringLiteral("status 3"), QStringLiteral("535 authentication failed")}
        << kTyped;
    // Both output streams have to reach the operator: the reason may stand on standard error while
    // standard output holds only progress.
    QTest::newRow("the reason on standard error")
        << QByteArray("echo 'connecting'; echo 'LOGIN needs a password' >&2; exit 78\n") << true
        << 60'000
        << QStringList{QStringLiteral("status 78"), QStringLiteral("LOGIN needs a password"),
                       QStringLiteral("connecting")}
        << kTyped;
    // 127 is the status a shell gives for a command it cannot find. The behaviour is empty because
    // nothing is installed to run it.
    QTest::newRow("tool missing") << QByteArray() << false << 60'000
                                  << QStringList{QStringLiteral("status 127")} << kTyped;
    // The bound of 1'000 ms appears in the message as "1 s". What the tool printed before it was
    // stopped must be kept, hence "started".
    QTest::newRow("tool hanging past the bound")
        << QByteArray("echo started; sleep 30\n") << true << 1'000
        << QStringList{QStringLiteral("did not finish in time (1 s)"), QStringLiteral("started")}
        << kTyped;
    QTest::newRow("relay without a port: the reason beside the tool's words")
        << QByteArray("echo 'line 5: command port needs an argument'; exit 78\n") << true << 60'000
        << QStringList{QStringLiteral("status 78"), QStringLiteral("needs an argument"),
                       kIncompleteRelay}
        << relay("mx.example.com", "", "a@b", 0, "", "", false, false);
}

void MailRelaySectionTest::testMailThatFailedIsTold() {
    QFETCH(QByteArray, behaviour);
    QFETCH(bool, toolInstalled);
    QFETCH(int, boundMs);
    QFETCH(QStringList, told);
    QFETCH(MailRelaySettings, typed);
    TemporaryServer server;
    QVERIFY(server.isValid());
    RecordingTool tool(server);
    if (toolInstalled) {
        QVERIFY(tool.install());
        QVERIFY(tool.behave(behaviour));
    }
    ScriptedDialogs dialogs;
    MailRelaySection section(dialogs);
    // Set before the test mail is started, so that the bound applies to this run.
    section.setTestMailBound(std::chrono::milliseconds(boundMs));
    enter(section, typed);
    dialogs.answers = {QStringLiteral("ops@example.com")};

    section.testSMTP();

    // One message carries everything, including the note about an incomplete relay. Its parts are
    // looked for separately, so their order is left open.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages.size(), 1, kToolWaitMs);
    for (const QString &part : told)
        QVERIFY2(dialogs.messages[0].contains(part), qPrintable(dialogs.messages[0]));
    QVERIFY(!dialogs.messages[0].contains(kMailSent));
    // A complete relay is not blamed for a failure it did not cause.
    QCOMPARE(dialogs.messages[0].contains(kIncompleteRelay), told.contains(kIncompleteRelay));
}

// The empty optional is a prompt that was cancelled, the empty string one that was confirmed with
// nothing in it; both must count as no address.
void MailRelaySectionTest::cancelledPromptSavesButSendsNothing_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("Cancel") << std::optional<QString>();
    QTest::newRow("OK on an empty field") << std::optional<QString>(QString());
}

void MailRelaySectionTest::cancelledPromptSavesButSendsNothing() {
    QFETCH(std::optional<QString>, answer);
    TemporaryServer server;
    QVERIFY(server.isValid());
    RecordingTool tool(server);
    QVERIFY(tool.install());
    ScriptedDialogs dialogs;
    MailRelaySection section(dialogs);
    enter(section, kTyped);
    // One answer is used per prompt, in this order: the first attempt gets the refusal and the
    // second a real address. The record is appended to, so a call made by the first attempt would
    // show up as an extra entry at the end.
    dialogs.answers = {answer, QStringLiteral("second@example.com")};

    section.testSMTP();
    // The settings are on disk although no address was given, because saving comes before the
    // prompt. On this path it is silent: the saved notice belongs to the save button.
    QCOMPARE(MailRelaySettings::load(relayFile()), kTyped);
    QVERIFY(dialogs.messages.isEmpty());

    // A test that goes ahead afterwards is the only call the tool ever sees.
    section.testSMTP();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.messages, QStringList{kMailSent}, kToolWaitMs);
    QCOMPARE(tool.calls(),
             QList<QStringList>{tool.expectedArguments(QStringLiteral("second@example.com"))});
}

void MailRelaySectionTest::testMailStopsWhenTheSettingsCannotBeSaved() {
    TemporaryServer server;
    QVERIFY(server.isValid());
    RecordingTool tool(server);
    QVERIFY(tool.install());
    ScriptedDialogs dialogs;
    MailRelaySection section(dialogs);
    // The blank in the server name makes saving refuse the settings, which must end the action
    // before anything is asked or sent.
    enter(section, relay("mx relay", "25", "a@b", 0, "", "", false, false));
    // An answer is ready although no prompt is expected, so an action that wrongly went on would
    // find an address and be caught by the checks below.
    dialogs.answers = {QStringLiteral("ops@example.com")};

    section.testSMTP();

    QVERIFY(dialogs.prompts.isEmpty());
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].contains(u"The SMTP server"), qPrintable(dialogs.messages[0]));
    // No relay file was written beforehand, so its absence proves that the refused settings left
    // nothing behind.
    QVERIFY(!QFile::exists(relayFile()));
    QVERIFY(tool.calls().isEmpty());
}

// Supplies the QApplication that the widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MailRelaySectionTest)
#include "tst_mail_relay_section.moc"
