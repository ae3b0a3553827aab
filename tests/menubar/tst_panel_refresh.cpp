// SPDX-License-Identifier: Apache-2.0
// Opening the panel: every control shows what the monitor and the files say at that moment,
// nothing is written, and the only thing sent is the status probe when all is well.
#include "GeneralPanelFixture.h"
#include "MailRelaySection.h"
#include "PanelContent.h"
#include "SegmentedControl.h"
#include "SerialPortSection.h"
#include "SmsModemSection.h"
#include "StepperControl.h"
#include "loadSaveSettings.h"
#include "myTask.h"
#include "stack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace GeneralPanel;

class PanelRefreshTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheMainSettingsFile_data();
    void showsTheMainSettingsFile();
    void popUpsHoldTheirItemsOnceHoweverOftenOpened();
    void statusLineAndProbe_data();
    void statusLineAndProbe();
    void openingWritesNothingAndSendsOnlyTheProbe();
};

namespace {
QColor textColour(const QLabel *label) {
    return label->palette().color(QPalette::WindowText);
}

// One process check without any server process in the listing: twice in a row is an error.
void failProcessCheck() {
    myTask::decide(QByteArray());
}
} // namespace

void PanelRefreshTest::showsTheMainSettingsFile_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("sizeLimited");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<double>("stepperValue");
    QTest::addColumn<QString>("ports");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("projectLockTitle");
    QTest::addColumn<QList<int>>("loggingSegments");

    // Everything the store defaults to.
    QTest::newRow("no file") << QByteArray() << "en" << false << "1000" << 1000.0 << "80 80"
                             << false << "Lock Project" << QList<int>{0, 0, 0};
    QTest::newRow("zh, size 0, password, project locked, logging on")
        << QByteArray("lang zh\nmaxDbSize 0\nGUIpasswd " +
                      loadSaveSettings::md5(QStringLiteral("pw")).toLatin1() +
                      "\nprojectLock 1\nlogU 1\nlogA 1\nlogD 1\nhttp_port 8080\n"
                      "https_port 8443\n")
        << "zh" << true << "0" << 0.0 << "8080 8443" << true << "Project Locked"
        << QList<int>{1, 1, 1};
    // An unknown language shows the first item; a negative size means no limit.
    QTest::newRow("de, size -5, empty password")
        << QByteArray("lang de\nmaxDbSize -5\nGUIpasswd \nprojectLock 0\nlogA 1\n") << "en" << false
        << "1000" << 1000.0 << "80 80" << false << "Lock Project" << QList<int>{0, 1, 0};
    // A carriage return stays part of a value: numbers still read, but "cs\r" is no listed
    // language and "1\r" is not on.
    QTest::newRow("CR LF lines, size 250")
        << QByteArray("lang cs\r\nmaxDbSize 250\r\nlogU 1\r\nhttp_port 81\r\n") << "en" << true
        << "250" << 250.0 << "81 80" << false << "Lock Project" << QList<int>{0, 0, 0};
}

void PanelRefreshTest::showsTheMainSettingsFile() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, language);
    QFETCH(bool, sizeLimited);
    QFETCH(QString, sizeText);
    QFETCH(double, stepperValue);
    QFETCH(QString, ports);
    QFETCH(bool, locked);
    QFETCH(QString, projectLockTitle);
    QFETCH(QList<int>, loggingSegments);

    Fixture f;
    QVERIFY(f.isValid());
    if (!settings.isNull())
        QVERIFY(f.writeSettings(settings));
    PanelContent &c = *f.content;
    // Leftovers of an earlier opening must not show through.
    c.sizeField->setText(QStringLiteral("77"));
    c.buttonCheckSize->setChecked(!sizeLimited);

    f.open();

    QCOMPARE(c.langCombo->currentData().toString(), language);
    QCOMPARE(c.buttonCheckSize->isChecked(), sizeLimited);
    QCOMPARE(c.sizeField->text(), sizeText);
    QCOMPARE(c.sizeStepper->value(), stepperValue);
    QCOMPARE(c.sizeStepper->minimum(), 10.0);
    QCOMPARE(c.sizeStepper->maximum(), 999999999.0);
    QCOMPARE(c.httpport->text() + u' ' + c.httpsport->text(), ports);
    QCOMPARE(c.buttonProjectLock->text(), projectLockTitle);
    QCOMPARE((QList<int>{c.dlgUser->selectedSegment(), c.dlgAlarm->selectedSegment(),
                         c.dlgDatalog->selectedSegment()}),
             loggingSegments);

    // Exactly one lock button shows; the lock governs the general settings only.
    QCOMPARE(c.buttonLock->isHidden(), locked);
    QCOMPARE(c.buttonUnlock->isHidden(), !locked);
    for (QWidget *control : c.governedControls())
        QVERIFY2(control->isEnabled() == !locked, qPrintable(control->objectName()));
    const QList<QWidget *> ungoverned = {c.buttonLaunch,
                                         c.buttonLock,
                                         c.buttonUnlock,
                                         c.serialSection->serialTextS0,
                                         c.mailSection->SMTPServer,
                                         c.smsSection->SMSPortSpeed};
    for (QWidget *control : ungoverned)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));

    // Without an SMS modem file the modem line shows its defaults.
    QCOMPARE(c.smsSection->SMSPortSpeed->currentText(), QStringLiteral("115200"));
    QCOMPARE(c.smsSection->SMSPortStopBits->currentText(), QStringLiteral("1"));
    QCOMPARE(c.smsSection->SMSPortDataBits->currentText(), QStringLiteral("8"));
    QCOMPARE(c.smsSection->SMSPortParity->selectedSegment(), 0);
    QCOMPARE(c.smsSection->SMSPortFlowControl->selectedSegment(), 0);
    QCOMPARE(c.smsSection->SMSPortXON->selectedSegment(), 0);
    QCOMPARE(f.dialogs.beeps, 0);
}

void PanelRefreshTest::popUpsHoldTheirItemsOnceHoweverOftenOpened() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("lang jp\n"));
    PanelContent &c = *f.content;
    f.open();
    const int mailMethods = c.mailSection->SMTPCombo->count();
    // The operator picks another language without it being stored; the next opening shows
    // the file again.
    c.langCombo->setCurrentIndex(4);
    f.reopen();
    f.reopen();

    const auto titles = [](const QComboBox *popUp, int role = Qt::DisplayRole) {
        QStringList result;
        for (int i = 0; i < popUp->count(); ++i)
            result.append(popUp->itemData(i, role).toString());
        return result.join(u',');
    };
    // Each language by its own name, the code the server stores behind it.
    QCOMPARE(titles(c.langCombo), QStringLiteral("English,Deutsch,日本語,Čeština,中文"));
    QCOMPARE(titles(c.langCombo, Qt::UserRole), QStringLiteral("en,ge,jp,cs,zh"));
    QCOMPARE(c.langCombo->currentIndex(), 2);
    QCOMPARE(titles(c.smsSection->SMSPortSpeed),
             QStringLiteral("115200,1200,2400,4800,9600,19200,38400,57600,300"));
    QCOMPARE(titles(c.smsSection->SMSPortStopBits), QStringLiteral("1,2"));
    QCOMPARE(titles(c.smsSection->SMSPortDataBits), QStringLiteral("8,7"));
    QCOMPARE(c.mailSection->SMTPCombo->count(), mailMethods);
}

void PanelRefreshTest::statusLineAndProbe_data() {
    QTest::addColumn<int>("failedChecks");
    QTest::addColumn<bool>("errorBeforeOpening");
    QTest::addColumn<bool>("errorShown");

    QTest::newRow("all well") << 0 << false << false;
    QTest::newRow("one failed check is tolerated") << 1 << false << false;
    QTest::newRow("processes missing") << 2 << false << true;
    QTest::newRow("well again after an error was shown") << 0 << true << false;
}

void PanelRefreshTest::statusLineAndProbe() {
    QFETCH(int, failedChecks);
    QFETCH(bool, errorBeforeOpening);
    QFETCH(bool, errorShown);

    Fixture f;
    QVERIFY(f.isValid());
    PanelContent &c = *f.content;
    if (errorBeforeOpening) {
        failProcessCheck();
        failProcessCheck();
        f.open();
        QCOMPARE(c.idField->text(), QStringLiteral("ERROR:"));
        f.close();
        myTask::resetForTests();
    }
    for (int i = 0; i < failedChecks; ++i)
        failProcessCheck();

    f.open();

    if (errorShown) {
        QCOMPARE(c.textField->text(), myTask::getErrDesc());
        QVERIFY(c.textField->text().startsWith(QStringLiteral("Process: ")));
        QCOMPARE(c.idField->text(), QStringLiteral("ERROR:"));
        QCOMPARE(textColour(c.textField), QColor(Qt::red));
        QCOMPARE(textColour(c.idField), QColor(Qt::red));
        // No probe goes out while there is an error to show.
        QTest::qWait(300);
        QCOMPARE(f.controlPort.requests(), QList<QByteArray>());
    } else {
        QCOMPARE(c.idField->text(), QStringLiteral("Status:"));
        QCOMPARE(c.textField->text(), QStringLiteral("Server running"));
        QCOMPARE(textColour(c.textField), QColor(128, 128, 128));
        QCOMPARE(textColour(c.idField), QColor(Qt::black));
        QTRY_COMPARE(f.controlPort.requests(), QList<QByteArray>{"t=98"});
        // The answer marks the server as answering.
        QTRY_VERIFY(stack::isStackOnline());
    }
    // A screen reader reads the line as shown, caption first, also after a change.
    QCOMPARE(c.textField->accessibleName(), c.idField->text() + u' ' + c.textField->text());
}

void PanelRefreshTest::openingWritesNothingAndSendsOnlyTheProbe() {
    Fixture f;
    QVERIFY(f.isValid());
    // A file for each of the four, with lines the refresh reads and lines it does not know,
    // blank lines that any rewrite would drop, and no line feed at the end.
    QVERIFY(f.writeSettings("lang zh\n\nmaxDbSize 250\nlogU 1\nlogA 0\nGUIpasswd \n"
                            "pFolder /srv/My Projects/prj\nx\nhttp_port 8080"));
    const QDir conf(f.configurationFolder());
    for (const char *name : {"myserials.conf", "msmtp.conf", "sms.conf"}) {
        QFile file(conf.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# written by the test\nsomething 1\n\n");
    }
    // Files dated in the past, so that any rewrite shows in the times as well.
    const QDateTime past = QDateTime::currentDateTime().addDays(-3);
    for (const QString &name : conf.entryList(QDir::Files)) {
        QFile file(conf.filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const FolderSnapshot before = snapshot(f.rootPath());

    f.open();
    QTRY_COMPARE(f.controlPort.requests(), QList<QByteArray>{"t=98"});
    QTRY_VERIFY(!f.panel.st().hasOpenExchange());
    f.reopen();

    QTRY_COMPARE(f.controlPort.requests(), (QList<QByteArray>{"t=98", "t=98"}));
    // Long enough for any stray request to have arrived.
    QTest::qWait(300);
    QCOMPARE(f.controlPort.requests(), (QList<QByteArray>{"t=98", "t=98"}));
    QCOMPARE(snapshot(f.rootPath()), before);
    QCOMPARE(f.dialogs.messages, QStringList());
}

QTEST_MAIN(PanelRefreshTest)
#include "tst_panel_refresh.moc"
