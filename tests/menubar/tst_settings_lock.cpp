// SPDX-License-Identifier: Apache-2.0
// The settings lock: the lock buttons against the stored digest, the masked prompts, and the
// general settings disabled while locked, the other sections never.
#include "GeneralPanelFixture.h"
#include "PanelContent.h"
#include "loadSaveSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

using namespace GeneralPanel;

class SettingsLockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void doLockFollowsTheStateTable_data();
    void doLockFollowsTheStateTable();
    void lockGovernsExactlyTheGeneralSettings();
    void failedLockWriteLeavesTheSettingsAsTheFileHasThem();
    void translatedPromptsStayMasked();
    void openPanelShowsTheNewLockAtOnce();
};

namespace {
const QString kLockPrompt = QStringLiteral("Enter Password to Lock Settings");
const QString kUnlockPrompt = QStringLiteral("Enter Password to Unlock Settings");
// The letters matter: upper-casing gives "S3CRET PASS", a different password for the letter-case
// row.
const QString kPassword = QStringLiteral("s3cret pass");

// Builds the line a locked file holds, ending in a newline so that it can follow other lines, as
// in "lang en" and then the GUIpasswd line. The digest comes from loadSaveSettings::md5, so the
// tests fix no digest text of their own.
QByteArray storedDigestLine(const QString &password) {
    return "GUIpasswd " + loadSaveSettings::md5(password).toLatin1() + '\n';
}
} // namespace

void SettingsLockTest::doLockFollowsTheStateTable_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QByteArray>("expectedSettings");
    QTest::addColumn<bool>("lockedAfter");
    QTest::addColumn<QStringList>("expectedMessages");

    const QByteArray open = "lang en\n";
    const QByteArray locked = "lang en\n" + storedDigestLine(kPassword);
    // An empty optional stands for Cancel, which is distinct from an optional that holds an empty
    // string, the answer of someone pressing OK on an empty field.
    const std::optional<QString> cancel;

    QTest::newRow("unlocked, a password locks")
        << open << std::optional(kPassword) << kLockPrompt << locked << true << QStringList();
    // With no password stored, an empty answer still rewrites the file: the key is added with
    // nothing after its space, and that counts as unlocked.
    QTest::newRow("unlocked, empty answer writes the empty value")
        << open << std::optional(QString(QLatin1String(""))) << kLockPrompt
        << QByteArray("lang en\nGUIpasswd \n") << false << QStringList();
    QTest::newRow("unlocked, cancel writes the empty value")
        << open << cancel << kLockPrompt << QByteArray("lang en\nGUIpasswd \n") << false
        << QStringList();
    // Unlocking keeps the GUIpasswd key and empties its value, so the file ends up the same as
    // after a cancelled lock.
    QTest::newRow("locked, the password unlocks")
        << locked << std::optional(kPassword) << kUnlockPrompt
        << QByteArray("lang en\nGUIpasswd \n") << false << QStringList();
    QTest::newRow("locked, letter case matters")
        << locked << std::optional(kPassword.toUpper()) << kUnlockPrompt << locked << true
        << QStringList{QStringLiteral("Wrong Password entered!")};
    // While locked, an empty answer leaves the file alone and brings no message, unlike a wrong
    // password. This is also the opposite of the unlocked state, where the same answer writes to
    // the file.
    QTest::newRow("locked, empty answer") << locked << std::optional(QString(QLatin1String("")))
                                          << kUnlockPrompt << locked << true << QStringList();
    QTest::newRow("locked, cancel")
        << locked << cancel << kUnlockPrompt << locked << true << QStringList();
    // Only a digest in our own form can ever match.
    QTest::newRow("locked with a lower-case digest")
        << QByteArray("GUIpasswd " + loadSaveSettings::md5(kPassword).toLower().toLatin1() + '\n')
        << std::optional(kPassword) << kUnlockPrompt
        << QByteArray("GUIpasswd " + loadSaveSettings::md5(kPassword).toLower().toLatin1() + '\n')
        << true << QStringList{QStringLiteral("Wrong Password entered!")};
}

void SettingsLockTest::doLockFollowsTheStateTable() {
    QFETCH(QByteArray, settings);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, prompt);
    QFETCH(QByteArray, expectedSettings);
    QFETCH(bool, lockedAfter);
    QFETCH(QStringList, expectedMessages);

    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings(settings));
    f.open();
    PanelContent &c = *f.content;
    // One answer is scripted because one click is expected to ask once; the prompt list compared
    // below would show a second question.
    f.dialogs.answers = {answer};

    // Has to exist before the click, so that lines logged while the password is handled are
    // captured.
    LogCapture log;
    // Clicks whichever button the stored state has left showing. isHidden() tells whether a widget
    // was itself hidden, so it works even when the window around it is not on screen.
    QTest::mouseClick(c.buttonLock->isHidden() ? c.buttonUnlock : c.buttonLock, Qt::LeftButton);

    QCOMPARE(f.dialogs.prompts, QStringList{prompt});
    QCOMPARE(f.dialogs.maskedPrompts, QList<bool>{true});
    // A missing file becomes an empty array, which matches none of the rows, so it fails the
    // comparison.
    QCOMPARE(f.settings().value_or(QByteArray()), expectedSettings);
    QCOMPARE(f.dialogs.messages, expectedMessages);
    QCOMPARE(c.buttonLock->isHidden(), lockedAfter);
    QCOMPARE(c.buttonUnlock->isHidden(), !lockedAfter);
    // The password goes nowhere in clear.
    if (answer && !answer->isEmpty()) {
        // Cancel and empty answers are kept out by the condition, since every string contains the
        // empty string and the check would fail for them. A wrong password is checked as well as
        // the right one.
        QVERIFY(!log.lines().join(u'\n').contains(*answer));
        QVERIFY(!f.settings().value_or(QByteArray()).contains(answer->toUtf8()));
    }

    // The next opening shows what the file holds.
    f.reopen();
    // The reference taken before the click is used again here, so reopening must keep the same
    // PanelContent object.
    QCOMPARE(c.buttonLock->isHidden(), lockedAfter);
    QCOMPARE(c.httpport->isEnabled(), !lockedAfter);
}

void SettingsLockTest::lockGovernsExactlyTheGeneralSettings() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings(storedDigestLine(kPassword)));
    f.open();
    PanelContent &c = *f.content;

    QStringList governed;
    for (const QWidget *control : c.governedControls())
        governed.append(control->objectName());
    // The size field lies inside the stepper's frame and goes with it.
    QCOMPARE(governed, (QStringList{"buttonProjectLock", "dlgUser", "dlgAlarm", "dlgDatalog",
                                    "buttonPath", "buttonPath2", "langCombo", "sizeStepper",
                                    "buttonCheckSize", "httpport", "httpsport"}));
    QVERIFY(!c.sizeField->isEnabled());

    // Every other named control anywhere on the panel stays usable.
    const QList<QWidget *> all = c.findChildren<QWidget *>();
    for (const QWidget *control : all) {
        // Named by its reference name; Qt's own parts carry names starting "qt_".
        if (control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The tab bar's scroll arrows are Qt's own too (named since Qt 6.8), usable only when
        // the tabs overflow.
        if (qobject_cast<const QTabBar *>(control->parentWidget()))
            continue;
        bool inGoverned = false;
        for (const QWidget *g : c.governedControls())
            inGoverned = inGoverned || g == control || g->isAncestorOf(control);
        QVERIFY2(control->isEnabled() == !inGoverned, qPrintable(control->objectName()));
    }

    c.enableGUI(true);
    for (const QWidget *control : c.governedControls())
        QVERIFY(control->isEnabled());
    // enableGUI leaves the lock buttons alone.
    QVERIFY(c.buttonLock->isHidden());
    QVERIFY(!c.buttonUnlock->isHidden());
}

void SettingsLockTest::failedLockWriteLeavesTheSettingsAsTheFileHasThem() {
    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    PanelContent &c = *f.content;
    // The folder goes after the panel has opened unlocked, so it is the write of the new digest
    // that fails and not the reading.
    QVERIFY(f.removeConfigurationFolder());
    f.dialogs.answers = {kPassword};

    QTest::mouseClick(c.buttonLock, Qt::LeftButton);

    // A single message that names the file and leaves out the password; the buttons then still
    // show the unlocked state, since no digest was stored.
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages.first().contains(f.mainSettingsFile()));
    QVERIFY(!f.dialogs.messages.first().contains(kPassword));
    QVERIFY(!c.buttonLock->isHidden());
    QVERIFY(c.buttonUnlock->isHidden());
}

void SettingsLockTest::translatedPromptsStayMasked() {
    // A prompt in another language need not contain the word "Password"; it is masked all the
    // same, and the wrong password is said in that language.
    QTranslator czech;
    QVERIFY(czech.load(QStringLiteral("nerolan-menubar_cs"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&czech);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&czech); });

    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings(storedDigestLine(kPassword)));
    f.open();
    f.dialogs.answers = {std::optional(QStringLiteral("wrong"))};
    QTest::mouseClick(f.content->buttonUnlock, Qt::LeftButton);
    QCOMPARE(f.dialogs.prompts, QStringList{QStringLiteral("Zadejte heslo k odemknutí nastavení")});
    QCOMPARE(f.dialogs.maskedPrompts, QList<bool>{true});
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Nesprávné heslo.")});
}

// The prompt no longer closes the panel: the operator stays on it and meets the new state there,
// as the next opening would show it.
void SettingsLockTest::openPanelShowsTheNewLockAtOnce() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("lang en\n"));
    f.open();
    PanelContent &c = *f.content;
    QVERIFY(c.httpport->isEnabled());

    f.dialogs.answers.append(kPassword);
    QTest::mouseClick(c.buttonLock, Qt::LeftButton);
    QTRY_VERIFY(!c.httpport->isEnabled());
    QVERIFY(c.buttonLock->isHidden());
    QVERIFY(!c.buttonUnlock->isHidden());

    f.dialogs.answers.append(kPassword);
    QTest::mouseClick(c.buttonUnlock, Qt::LeftButton);
    QTRY_VERIFY(c.httpport->isEnabled());
    QVERIFY(!c.buttonLock->isHidden());
}

// Creates the application object that widgets need before the tests run.
QTEST_MAIN(SettingsLockTest)
#include "tst_settings_lock.moc"
