// SPDX-License-Identifier: Apache-2.0
// A root without a server: the panel says so, offers "Choose server folder…", keeps every
// setting disabled and writes nothing there; a chosen folder with a server is used at once and
// remembered for the next start.
#include "AppSettings.h"
#include "GeneralPanelFixture.h"
#include "MailRelaySection.h"
#include "PanelContent.h"
#include "SerialPortSection.h"
#include "ServerFolderChooser.h"
#include "ServerSuite.h"
#include "SmsModemSection.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace GeneralPanel;

class ServerFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void missingServerDisablesEverySettingAndWritesNothing();
    void choosingFolders_data();
    void choosingFolders();
    void chooserStartsAtTheRootElseHome_data();
    void chooserStartsAtTheRootElseHome();

private:
    QTemporaryDir m_config;
};

void ServerFolderTest::initTestCase() {
    QVERIFY(m_config.isValid());
    // The remembered choice goes to a folder of the test's own.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void ServerFolderTest::missingServerDisablesEverySettingAndWritesNothing() {
    Fixture f;
    QVERIFY(f.isValid());
    const QString root = f.rootPath() + QStringLiteral("/Missing.app");
    ServerSuite::current().setInstallRoot(root);
    const FolderSnapshot before = snapshot(f.rootPath());

    f.open();
    PanelContent &c = *f.content;
    QCOMPARE(c.textField->text(), QStringLiteral("No Nerolan server found at ") + root);
    QVERIFY(!c.buttonServerFolder->isHidden());
    QCOMPARE(c.buttonServerFolder->text(), QStringLiteral("Choose server folder…"));
    QList<QWidget *> settings = c.governedControls();
    settings << c.buttonLock << c.buttonUnlock << c.serialSection << c.mailSection << c.smsSection;
    for (QWidget *control : settings)
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QTest::qWait(200);
    QCOMPARE(f.controlPort.requests(), QList<QByteArray>()); // no probe to a server not there
    QCOMPARE(snapshot(f.rootPath()), before);
    QVERIFY(!QFileInfo::exists(root));

    // The server appears: the next opening is a normal one.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Contents/nerolan")));
    f.reopen();
    QVERIFY(c.buttonServerFolder->isHidden());
    QCOMPARE(c.textField->text(), QStringLiteral("Server running"));
    for (QWidget *control : settings)
        QVERIFY2(control->isEnabled() || control == c.buttonUnlock,
                 qPrintable(control->objectName()));
}

void ServerFolderTest::choosingFolders_data() {
    QTest::addColumn<QString>("chosen"); // below the fixture's root; empty: Cancel
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("message"); // the start of what the operator is told
    QTest::newRow("a folder with a server") << QStringLiteral("/Other.app") << true << QString();
    QTest::newRow("a folder without one")
        << QStringLiteral("/Empty") << false << QStringLiteral("No Nerolan server found at ");
    QTest::newRow("cancelled") << QString() << false << QString();
}

void ServerFolderTest::choosingFolders() {
    QFETCH(QString, chosen);
    QFETCH(bool, taken);
    QFETCH(QString, message);
    QFile::remove(AppSettings::filePath());
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(QDir().mkpath(f.rootPath() + QStringLiteral("/Other.app/Contents/nerolan")));
    QVERIFY(QDir().mkpath(f.rootPath() + QStringLiteral("/Empty")));
    const QString missing = f.rootPath() + QStringLiteral("/Missing.app");
    ServerSuite::current().setInstallRoot(missing);
    f.open();
    if (chosen.isEmpty())
        f.dialogs.directories << std::nullopt;
    else
        f.dialogs.directories << f.rootPath() + chosen;

    QTest::mouseClick(f.content->buttonServerFolder, Qt::LeftButton);

    const QString expectedRoot = taken ? f.rootPath() + chosen : missing;
    QCOMPARE(ServerSuite::current().installRoot(), expectedRoot);
    QCOMPARE(f.dialogs.messages.isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QVERIFY2(f.dialogs.messages.first().startsWith(message),
                 qPrintable(f.dialogs.messages.first()));
    // The open panel shows the outcome at once.
    QCOMPARE(f.content->buttonServerFolder->isHidden(), taken);
    // The next start finds the choice, and only a choice that was taken.
    const AppSettings::Resolved next = AppSettings::resolve({});
    QCOMPARE(next.serverRoot,
             taken ? expectedRoot : QString::fromLatin1(ServerSuite::kDefaultRoot));
}

void ServerFolderTest::chooserStartsAtTheRootElseHome_data() {
    QTest::addColumn<bool>("rootExists");
    QTest::newRow("the current root") << true;
    QTest::newRow("no such root: home") << false;
}

void ServerFolderTest::chooserStartsAtTheRootElseHome() {
    QFETCH(bool, rootExists);
    Fixture f;
    QVERIFY(f.isValid());
    const QString root = f.rootPath() + QStringLiteral("/Installed.app");
    if (rootExists)
        QVERIFY(QDir().mkpath(root));
    ServerSuite::current().setInstallRoot(root);
    ServerFolderChooser chooser(f.dialogs);
    chooser.setSettingsFile(m_config.filePath(QStringLiteral("unused.conf")));

    // From the tray menu, whatever the panel shows.
    chooser.action()->trigger();

    QCOMPARE(f.dialogs.directoryStarts, QStringList{rootExists ? root : QDir::homePath()});
}

QTEST_MAIN(ServerFolderTest)
#include "tst_server_folder.moc"
