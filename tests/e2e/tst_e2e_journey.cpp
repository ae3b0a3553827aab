// SPDX-License-Identifier: Apache-2.0
// The operator's journey through the panel, on a real desktop: a virtual X display with a tray
// host, the server stand-in as the server, the real tray item clicked with real X events, and
// the real panel driven widget by widget. Only the modal answers (password, address, phone
// number) are scripted, through the dialogs seam. Every step checks what reached the files
// and the stand-in, and leaves a screenshot in <build>/e2e-screenshots.
//
// The test runs itself twice: the outer run brings up the desktop, the inner one (on that
// display) is the test proper.
#include "ApplicationDelegate.h"
#include "DesktopSession.h"
#include "Dialogs.h"
#include "MenubarUiFactory.h"
#include "Panel.h"
#include "PanelController.h"
#include "ServerSuite.h"
#include "StandInServer.h"
#include "loadSaveSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <deque>

namespace {

// The same area as DesktopSession::trayArea() gives for XEmbedTopRight, the default tray: 1240 +
// 200 reaches the right edge of the 1440 pixel wide screen.
const QRect kTrayArea(1240, 0, 200, 24);

// Answers prompts at once from a queue, so no modal dialog blocks the test. A test fills answers
// before the click that asks; each prompt takes one, and an empty queue returns no value. Messages
// and prompts stay in their lists until a test clears them.
class ScriptedDialogs : public Dialogs {
public:
    void message(const QString &text) override { messages.append(text); }
    std::optional<QString> input(const QString &prompt, const QString &, bool masked) override
    {
        // Recorded before the queue is looked at, so a prompt that gets no answer can still be
        // checked.
        prompts.append({prompt, masked});
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> chooseDirectory() override { return std::nullopt; }
    void beep() override {}

    QStringList messages;
    QList<QPair<QString, bool>> prompts;
    std::deque<QString> answers;
};

QString shotPath(const QString &name)
{
    // mkpath() also succeeds when the folder exists already, so each screenshot may call it.
    QDir().mkpath(QStringLiteral(NEROLAN_BINARY_DIR "/e2e-screenshots"));
    return QStringLiteral(NEROLAN_BINARY_DIR "/e2e-screenshots/") + name;
}

// Reads the file anew on each call, which lets QTRY_VERIFY see a later save. A file that cannot be
// opened reads as empty, so a search for text in it fails.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Drives one application object through the whole journey. Qt Test runs the slots in the order
// they are declared, and they share the server, the dialogs and the saved files, so each test
// starts from what the one before left. openPanel() and closePanel() work through real clicks on
// the tray item, the controls are found by object name, and the results are read from the settings
// files or through recorded().
class EndToEndJourney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void panelShowsWhatTheFilesHold();
    void savesOneSettingOnEachTab();
    void loggingSwitchesReachTheServer();
    void lockAndUnlockTheGeneralSettings();
    void testMailAndTestSmsReachTheServer();

private:
    // Looks the control up by object name and type in the current panel window. A wrong name or
    // type gives null, and the warning says which one was asked for.
    template <typename T> T *control(const char *name)
    {
        T *found = panelController()->window()->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no control named %s", name);
        return found;
    }
    // The cast is unchecked: it holds only while the delegate's controller really is a
    // PanelController.
    PanelController *panelController()
    {
        return static_cast<PanelController *>(m_delegate->panelController());
    }
    void clickTrayItem();
    void openPanel();
    void closePanel();
    void showTab(const QString &title);
    void typeInto(QLineEdit *field, const QString &text);
    bool recorded(const std::function<bool(const QJsonObject &)> &match);
    QImage shot(const QString &name);

    // It is never started, so its display name stays empty and environment() hands xdotool and
    // import the inherited DISPLAY, which the outer run has set.
    DesktopSession m_desktop; // only to click and take screenshots on the display we run on
    StandInServer m_server;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<MenubarUiFactory> m_ui;
    // Built from a reference to *m_ui, so it must go before m_ui does.
    std::unique_ptr<ApplicationDelegate> m_delegate;
    // Found once in initTestCase() and used for every later click, so the icon must keep its place
    // in the tray.
    QPoint m_trayItem;
};

void EndToEndJourney::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    // The ports are known only once the server has started, and the suite must point at it before
    // the application launches and looks for its files.
    ServerSuite &suite = ServerSuite::current();
    suite.setInstallRoot(m_server.root());
    suite.setControlPort(m_server.controlPort());
    suite.setSmsPort(m_server.smsPort());

    m_ui = std::make_unique<MenubarUiFactory>(m_dialogs);
    m_delegate = std::make_unique<ApplicationDelegate>(*m_ui);
    m_delegate->applicationDidFinishLaunching();

    // The tray item appears some time after launch, so new screenshots are searched until a green
    // area at least 8 pixels wide shows up. With a tolerance of 10, green must be 245 or more, and
    // red and blue 10 or less.
    QRect green;
    QVERIFY2(waitUntil(
                 [&] {
                     green = DesktopSession::findColour(m_desktop.screenshot(), QColor(0, 255, 0),
                                                        kTrayArea, 10);
                     return green.width() >= 8;
                 },
                 20000),
             "no green tray item");
    // findColour() returns the box around all the matching pixels, so its centre is a point well
    // inside the icon.
    m_trayItem = green.center();
    shot(QStringLiteral("journey-0-tray.png"));
}

void EndToEndJourney::cleanupTestCase()
{
    // The delegate goes first because it was built on the factory.
    m_delegate.reset();
    m_ui.reset();
}

QImage EndToEndJourney::shot(const QString &name)
{
    // Handles what is already queued, so that the picture shows the result of the last step.
    QCoreApplication::processEvents();
    QTest::qWait(300); // let the animation and the compositor settle
    return m_desktop.screenshot(shotPath(name));
}

void EndToEndJourney::clickTrayItem()
{
    // The click comes from another process through the X server, while the application lives in
    // this one. It is handled only when the event loop runs again, so callers poll for its effect.
    m_desktop.click(m_trayItem);
}

void EndToEndJourney::openPanel()
{
    // A click on the tray item toggles the panel, so clicking with the panel open would close it.
    if (m_delegate->hasPanelController() && panelController()->hasActivePanel())
        return;
    clickTrayItem();
    QTRY_VERIFY_WITH_TIMEOUT(m_delegate->hasPanelController() && panelController()->hasActivePanel(),
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(panelController()->window()->isVisible(), 5000);
    // An opacity of 1.0 means the fade-in is over; a screenshot taken earlier would show a
    // translucent panel.
    QTRY_COMPARE_WITH_TIMEOUT(panelController()->window()->windowOpacity(), 1.0, 5000);
}

void EndToEndJourney::closePanel()
{
    // Needs an open panel, since the same click would open a closed one.
    clickTrayItem();
    QTRY_VERIFY_WITH_TIMEOUT(!panelController()->hasActivePanel(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!panelController()->window()->isVisible(), 5000);
    QTest::qWait(400); // past the window in which a tray click counts as the closing click
}

void EndToEndJourney::showTab(const QString &title)
{
    auto *tabs = panelController()->window()->findChild<QTabWidget *>();
    QVERIFY(tabs);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == title)
            tabs->setCurrentIndex(i);
    // A title that no tab has leaves the old tab in place, and this comparison then fails.
    QCOMPARE(tabs->tabText(tabs->currentIndex()), title);
}

// Clears the old value and types the new one key by key, as an operator would. Return finishes the
// edit; for httpport, which has no save button in these tests, that alone has to store the value.
void EndToEndJourney::typeInto(QLineEdit *field, const QString &text)
{
    QVERIFY(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Polls for up to ten seconds until a record matches. It searches the records from the start of
// the run, so a match must be specific enough not to hit one from an earlier step.
bool EndToEndJourney::recorded(const std::function<bool(const QJsonObject &)> &match)
{
    return waitUntil(
        [&] {
            const QList<QJsonObject> records = m_server.records();
            return std::any_of(records.begin(), records.end(), match);
        },
        10000);
}

void EndToEndJourney::panelShowsWhatTheFilesHold()
{
    openPanel();
    const QImage general = shot(QStringLiteral("journey-1-general.png"));
    // The panel hangs under the tray item: its white body lies right below the tray bar.
    QVERIFY(!DesktopSession::findColour(general, Qt::white, QRect(1150, 40, 280, 40), 30).isEmpty());

    QCOMPARE(control<QLineEdit>("httpport")->text(), QString::number(loadSaveSettings::httpPort()));
    QCOMPARE(control<QLineEdit>("httpsport")->text(), QString::number(loadSaveSettings::httpsPort()));
    QCOMPARE(control<QComboBox>("langCombo")->currentData().toString(), loadSaveSettings::lang());

    showTab(QStringLiteral("Serial"));
    shot(QStringLiteral("journey-2-serial.png"));
    const QByteArray serials = fileBytes(ServerSuite::current().serialPortMapFile());
    for (const QByteArray &line : serials.split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() == 3)
            QCOMPARE(control<QLineEdit>(qPrintable(QStringLiteral("serialTextS") + fields[0]))->text(),
                     QString::fromUtf8(fields[2]));
    }

    showTab(QStringLiteral("Mail"));
    shot(QStringLiteral("journey-3-mail.png"));
    const QByteArray relay = fileBytes(ServerSuite::current().mailRelayFile());
    QVERIFY(relay.contains("host " + control<QLineEdit>("SMTPServer")->text().toUtf8() + "\n"));

    showTab(QStringLiteral("SMS"));
    shot(QStringLiteral("journey-4-sms.png"));
    const QByteArray sms = fileBytes(ServerSuite::current().smsModemFile());
    QVERIFY(sms.contains("speed " + control<QComboBox>("SMSPortSpeed")->currentText().toUtf8() + "\n"));
    showTab(QStringLiteral("General"));
}

void EndToEndJourney::savesOneSettingOnEachTab()
{
    openPanel();
    const ServerSuite &suite = ServerSuite::current();

    // Messages from earlier steps must not satisfy the checks below.
    m_dialogs.messages.clear();
    typeInto(control<QLineEdit>("httpport"), QStringLiteral("8081"));
    QTRY_VERIFY(fileBytes(suite.mainSettingsFile()).contains("http_port 8081\n"));
    QVERIFY(m_dialogs.messages.contains(
        QStringLiteral("Default www port is changed. Please restart PC to take effect.")));

    showTab(QStringLiteral("Serial"));
    typeInto(control<QLineEdit>("serialTextS2"), QStringLiteral("PLC-A"));
    QTest::mouseClick(control<QAbstractButton>("saveSerials"), Qt::LeftButton);
    // The whole line is expected, so the port number and the device must come through the save
    // unchanged.
    QTRY_VERIFY(fileBytes(suite.serialPortMapFile()).contains("2,/dev/ttyS1,PLC-A\n"));

    showTab(QStringLiteral("Mail"));
    typeInto(control<QLineEdit>("SMTPServer"), QStringLiteral("relay.example.org"));
    QTest::mouseClick(control<QAbstractButton>("buttonSaveSMTP"), Qt::LeftButton);
    QTRY_VERIFY(fileBytes(suite.mailRelayFile()).contains("host relay.example.org\n"));
    QVERIFY(m_dialogs.messages.contains(
        QStringLiteral("SMTP configuration is saved. Please restart PC to take effect.")));

    showTab(QStringLiteral("SMS"));
    typeInto(control<QLineEdit>("SMSCenter"), QStringLiteral("+420603052000"));
    QTest::mouseClick(control<QAbstractButton>("buttonSaveSMS"), Qt::LeftButton);
    QTRY_VERIFY(fileBytes(suite.smsModemFile()).contains("smsc +420603052000\n"));
    QVERIFY(m_dialogs.messages.contains(
        QStringLiteral("SMS configuration is saved. Please restart PC to take effect.")));
    shot(QStringLiteral("journey-5-sms-saved.png"));
    showTab(QStringLiteral("General"));

    // The next opening shows what was saved.
    closePanel();
    openPanel();
    // The controls are looked up again after the reopening, so these are the texts of the panel as
    // it is now.
    QCOMPARE(control<QLineEdit>("httpport")->text(), QStringLiteral("8081"));
    QCOMPARE(control<QLineEdit>("serialTextS2")->text(), QStringLiteral("PLC-A"));
    QCOMPARE(control<QLineEdit>("SMTPServer")->text(), QStringLiteral("relay.example.org"));
    QCOMPARE(control<QLineEdit>("SMSCenter")->text(), QStringLiteral("+420603052000"));
}

void EndToEndJourney::loggingSwitchesReachTheServer()
{
    openPanel();
    // Pairs each control's object name with the key that the settings file and the server's
    // records use for it.
    const struct {
        const char *control;
        const char *key;
    } switches[] = {{"dlgUser", "logU"}, {"dlgAlarm", "logA"}, {"dlgDatalog", "logD"}};
    for (const auto &logging : switches) {
        QWidget *segmented = control<QWidget>(logging.control);
        QVERIFY(segmented);
        const QList<QAbstractButton *> segments = segmented->findChildren<QAbstractButton *>();
        // The index serves as the state below: segment 0 is off and segment 1 is on.
        QCOMPARE(segments.size(), 2);
        // On comes first and then off, so each switch is clicked both ways and is left off.
        for (int state : {1, 0}) {
            QTest::mouseClick(segments.at(state), Qt::LeftButton);
            const QString on = state ? QStringLiteral("on") : QStringLiteral("off");
            QVERIFY2(recorded([&](const QJsonObject &r) {
                         return r.value(QStringLiteral("event")).toString() == QStringLiteral("control")
                                && r.value(QStringLiteral("switch")).toString()
                                       == QLatin1String(logging.key)
                                && r.value(QStringLiteral("state")).toString() == on;
                     }),
                     logging.key);
            // The file is read once, without polling, so the setting must already be stored when
            // the server's record appears.
            QVERIFY(fileBytes(ServerSuite::current().mainSettingsFile())
                        .contains(QByteArray(logging.key) + (state ? " 1\n" : " 0\n")));
        }
    }
}

void EndToEndJourney::lockAndUnlockTheGeneralSettings()
{
    openPanel();
    // Set before the click, because the prompt is answered while the click is being handled.
    m_dialogs.answers = {QStringLiteral("s3cret")};
    QTest::mouseClick(control<QAbstractButton>("buttonLock"), Qt::LeftButton);
    // The true stands for masked: the password must not be readable while it is typed.
    QCOMPARE(m_dialogs.prompts.last(), qMakePair(QStringLiteral("Enter Password to Lock Settings"), true));
    // What is stored is the MD5 of the password, not the password itself.
    QTRY_COMPARE(loadSaveSettings::GUIpasswd(), loadSaveSettings::md5(QStringLiteral("s3cret")));

    // The lock is checked on a newly opened panel, which has to take it from the stored settings.
    closePanel();
    openPanel();
    QVERIFY(!control<QWidget>("httpport")->isEnabled());
    QVERIFY(!control<QWidget>("dlgUser")->isEnabled());
    QVERIFY(control<QWidget>("buttonUnlock")->isVisible());
    QVERIFY(!control<QWidget>("buttonLock")->isVisible());
    shot(QStringLiteral("journey-6-locked.png"));

    // The first prompt used up its answer, so the password is queued again.
    m_dialogs.answers = {QStringLiteral("s3cret")};
    QTest::mouseClick(control<QAbstractButton>("buttonUnlock"), Qt::LeftButton);
    QTRY_COMPARE(loadSaveSettings::GUIpasswd(), QString(QLatin1String("")));
    // Opens the panel again to see the fields enabled, and leaves the settings unlocked for the
    // next test.
    closePanel();
    openPanel();
    QVERIFY(control<QWidget>("httpport")->isEnabled());
}

void EndToEndJourney::testMailAndTestSmsReachTheServer()
{
    openPanel();
    showTab(QStringLiteral("Mail"));
    m_dialogs.messages.clear();
    m_dialogs.answers = {QStringLiteral("operator@example.org")};
    QTest::mouseClick(control<QAbstractButton>("buttonTestSMTP"), Qt::LeftButton);
    // The message may come well after the click has returned, so it is awaited for up to 30
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_dialogs.messages.contains(QStringLiteral(
                                 "Email has been sent, please check your mailbox.")),
                             30000);
    QVERIFY(recorded([](const QJsonObject &r) {
        if (r.value(QStringLiteral("event")).toString() != QStringLiteral("alerting"))
            return false;
        const QJsonArray argv = r.value(QStringLiteral("argv")).toArray();
        // The address is the last argument of the alerting tool; the check for an empty list comes
        // first because last() needs an element.
        return !argv.isEmpty() && argv.last().toString() == QStringLiteral("operator@example.org");
    }));

    showTab(QStringLiteral("SMS"));
    m_dialogs.answers = {QStringLiteral("+420123456789")};
    QTest::mouseClick(control<QAbstractButton>("buttonTestSMS"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_dialogs.messages.contains(QStringLiteral("SMS has been sent.")), 15000);
    // The request must match to the last byte, including the space after the closing brace.
    QVERIFY(recorded([](const QJsonObject &r) {
        return r.value(QStringLiteral("event")).toString() == QStringLiteral("sms")
               && r.value(QStringLiteral("request")).toString()
                      == QStringLiteral(
                          "{\"t\":50,\"number\":\"+420123456789\",\"text\":\"Testing SMS from "
                          "Nerolan system.\"} ");
    }));
    shot(QStringLiteral("journey-7-tests-sent.png"));
    showTab(QStringLiteral("General"));
}

int main(int argc, char *argv[])
{
    // The variable tells the two runs apart. Without it the inner run would start a desktop and
    // another copy of itself again.
    if (!qEnvironmentVariableIsSet("NEROLAN_JOURNEY_INNER")) {
        // Outer run: a desktop for the inner run, which is this program again.
        QCoreApplication app(argc, argv);
        // Lives until this branch returns, so the display outlasts the inner run and is then
        // stopped by the destructor.
        DesktopSession desktop;
        if (!desktop.start()) {
            // A desktop that cannot start gives exit code 0, so a machine without the tools
            // reports a skip and no failure.
            std::printf("SKIP   : %s\n", qPrintable(desktop.error()));
            return 0;
        }
        QProcess inner;
        QProcessEnvironment env = desktop.environment();
        env.insert(QStringLiteral("NEROLAN_JOURNEY_INNER"), QStringLiteral("1"));
        inner.setProcessEnvironment(env);
        inner.setProcessChannelMode(QProcess::ForwardedChannels);
        // Passes the command line on, so choosing a single test function works for the inner run
        // too.
        inner.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
        // The whole inner run has five minutes; after that it is killed and counts as failed.
        if (!inner.waitForFinished(300000)) {
            inner.kill();
            inner.waitForFinished();
            return 1;
        }
        // The exit code means nothing after a crash, so a crash is reported as 1.
        return inner.exitStatus() == QProcess::NormalExit ? inner.exitCode() : 1;
    }
    QApplication app(argc, argv);
    // The panel is closed several times during the journey, and closing the last window must not
    // quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    EndToEndJourney test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_journey.moc"
