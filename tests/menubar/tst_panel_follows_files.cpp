// SPDX-License-Identifier: Apache-2.0
// The open panel follows its files as another writer changes them: the values the operator has
// left alone show the files at once, the ones they are changing stay theirs, and a note says
// when a file changed one of those.
#include "GeneralPanelFixture.h"
#include "MailRelaySection.h"
#include "PanelContent.h"
#include "SegmentedControl.h"
#include "ServerSuite.h"
#include "PanelNote.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QtTest>

using namespace GeneralPanel;

class PanelFollowsFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesLeftAloneFollowTheFiles_data();
    void valuesLeftAloneFollowTheFiles();
    void operatorsChangesStayAndANoteSays();
};

namespace {
// Another writer: one that renames a new file into place, as ours and nerolanctl do, or an
// editor that writes the file where it is.
bool writeAsAnother(const QString &path, const QByteArray &bytes, bool inPlace) {
    if (inPlace) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kRelay = "account nerolan\nhost smtp.first.example\nport 587\nuser alerts\n";
} // namespace

void PanelFollowsFilesTest::valuesLeftAloneFollowTheFiles_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("file renamed into place") << false;
    QTest::newRow("file written in place") << true;
}

void PanelFollowsFilesTest::valuesLeftAloneFollowTheFiles() {
    QFETCH(bool, inPlace);
    Fixture f;
    QVERIFY(f.isValid());
    const ServerSuite &suite = ServerSuite::current();
    QVERIFY(f.writeSettings("http_port 8080\nlogA 0\n"));
    QVERIFY(writeAsAnother(suite.mailRelayFile(), kRelay, false));
    f.open();
    PanelContent &c = *f.content;
    QCOMPARE(c.httpport->text(), QStringLiteral("8080"));

    QVERIFY(writeAsAnother(suite.mainSettingsFile(), "http_port 8081\nlogA 1\n", inPlace));
    QVERIFY(writeAsAnother(suite.mailRelayFile(),
                           "account nerolan\nhost smtp.second.example\nport 465\n", inPlace));
    QTRY_COMPARE(c.httpport->text(), QStringLiteral("8081"));
    QCOMPARE(c.dlgAlarm->selectedSegment(), 1);
    QTRY_COMPARE(c.mailSection->SMTPServer->text(), QStringLiteral("smtp.second.example"));
    QCOMPARE(c.mailSection->SMTPPort->text(), QStringLiteral("465"));
    QCOMPARE(c.mailSection->SMTPUser->text(), QString());
    // Nothing of the operator's was in the way, so there is nothing to tell.
    QVERIFY(c.fileNote->isHidden());
    // Following only reads.
    QCOMPARE(fileBytes(suite.mainSettingsFile()), QByteArray("http_port 8081\nlogA 1\n"));

    // A closed panel reads nothing until it opens again.
    f.close();
    QVERIFY(writeAsAnother(suite.mainSettingsFile(), "http_port 8082\n", inPlace));
    QTest::qWait(600);
    QCOMPARE(c.httpport->text(), QStringLiteral("8081"));
    f.open();
    QCOMPARE(c.httpport->text(), QStringLiteral("8082"));
}

void PanelFollowsFilesTest::operatorsChangesStayAndANoteSays() {
    Fixture f;
    QVERIFY(f.isValid());
    const QString relayFile = ServerSuite::current().mailRelayFile();
    QVERIFY(writeAsAnother(relayFile, kRelay, false));
    f.open();
    MailRelaySection &mail = *f.content->mailSection;
    QWidget *window = f.panel.window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The operator has changed the server, not saved yet, and is typing the user name.
    mail.SMTPServer->setText(QStringLiteral("smtp.mine.example"));
    mail.SMTPUser->setFocus();
    mail.SMTPUser->setCursorPosition(0);
    QTest::keyClicks(mail.SMTPUser, QStringLiteral("my-"));
    QCOMPARE(mail.SMTPUser->text(), QStringLiteral("my-alerts"));

    // Another program changes the server, the port and the user.
    QVERIFY(writeAsAnother(
        relayFile, "account nerolan\nhost smtp.theirs.example\nport 465\nuser theirs\n", false));
    QTRY_COMPARE(mail.SMTPPort->text(), QStringLiteral("465"));
    QCOMPARE(mail.SMTPServer->text(), QStringLiteral("smtp.mine.example"));
    QCOMPARE(mail.SMTPUser->text(), QStringLiteral("my-alerts"));
    // Typing goes on where it was.
    QCOMPARE(QApplication::focusWidget(), mail.SMTPUser);
    QCOMPARE(mail.SMTPUser->cursorPosition(), 3);
    QVERIFY(!f.content->fileNote->isHidden());
    QVERIFY(f.content->fileNote->text().contains(QLatin1String("Another program")));

    // Saving keeps both: the operator's values and the other program's port.
    QTest::mouseClick(mail.buttonSaveSMTP, Qt::LeftButton);
    const QByteArray saved = fileBytes(relayFile);
    QVERIFY2(saved.contains("host smtp.mine.example\n"), saved.constData());
    QVERIFY2(saved.contains("user my-alerts\n"), saved.constData());
    QVERIFY2(saved.contains("port 465\n"), saved.constData());

    // The next opening shows the files as they are, without the note.
    f.reopen();
    QVERIFY(f.content->fileNote->isHidden());
}

QTEST_MAIN(PanelFollowsFilesTest)
#include "tst_panel_follows_files.moc"
