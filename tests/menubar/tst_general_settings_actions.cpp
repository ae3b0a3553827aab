// SPDX-License-Identifier: Apache-2.0
// The general settings as the operator changes them: each control's action writes its line
// of the main settings file, the logging switches also reach the server once stored, and the
// restart notice is shown only when the file really took the change; while another writer
// holds the lock the panel waits without freezing.
#include "ConfigFolderLock.h"
#include "ForeignFolderLock.h"
#include "GeneralPanelFixture.h"
#include "PanelContent.h"
#include "PanelWriteQueue.h"
#include "SegmentedControl.h"
#include "StepperControl.h"
#include "disableControl.h"
#include "stack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace GeneralPanel;

// Each test builds its own Fixture, so no settings file, scripted answer or recorded request
// carries over to the next row. The global disableControl and the static wait bound of
// PanelWriteQueue do outlive a fixture, so a test that changes one of them has to put it back.
class GeneralSettingsActionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachActionWritesItsLine_data();
    void eachActionWritesItsLine();
    void sizeControlsStoreOnlyThroughTheCheckBox();
    void projectLockTogglesFileAndTitle();
    void failedWriteIsToldInsteadOfTheNotice_data();
    void failedWriteIsToldInsteadOfTheNotice();
    void uncreatableFolderIsLoggedAndTold_data();
    void uncreatableFolderIsLoggedAndTold();
    void flaggedActionsDoNothingWhileTheRefreshFills();
    void valuesTheFileCannotHoldAreRefused_data();
    void valuesTheFileCannotHoldAreRefused();
    void switchNotStoredIsNotSent();
    void panelKeepsRunningWhileAnotherWriterHoldsTheLock_data();
    void panelKeepsRunningWhileAnotherWriterHoldsTheLock();
};

namespace {

// The notices are spelled out here in full, so a changed wording in the panel fails the
// comparison. All three contain the word "restart", which failedWriteIsToldInsteadOfTheNotice
// looks for to prove that no notice was shown.
const QString kWebPortNotice =
    QStringLiteral("Default www port is changed. Please restart PC to take effect.");
const QString kProjectNotice =
    QStringLiteral("Project Directory changed. Please restart PC to take effect.");
const QString kDatalogNotice =
    QStringLiteral("Data Log directory changed. Please restart PC to take effect.");

// What a data row asks operate() to do. The row's argument is the text to type for the fields, the
// path the chooser returns for the folders (a null string means Cancel), and is ignored by the
// operations that need no input.
enum class Operation {
    TypeHttpPort,
    TypeHttpsPort,
    ReturnInUneditedHttpPort,
    ChooseProjectFolder,
    ChooseDatalogFolder,
    NextLanguage,
    ClickSegment, // argument "<control>:<segment>"
    PressProjectLock,
    ToggleSizeLimit, // argument: what to type into the size field first
};

// Replaces the field's text by key events, so that its formatter and edit signals take part as
// they do for an operator. Empty text just leaves the field cleared. Nothing is committed here:
// the caller presses Return or the check box afterwards.
void typeInto(QLineEdit *field, const QString &text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // The formatter refuses a lone minus sign, so a negative number is typed the way an
    // operator manages it: the digits first, then the sign in front.
    if (text.startsWith(u'-')) {
        QTest::keyClicks(field, text.mid(1));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Minus);
    } else {
        QTest::keyClicks(field, text);
    }
}

// Picks the button by its place among the control's QToolButton children, so this relies on the
// segments being created in order and on the control having no other tool button before them.
void clickSegment(SegmentedControl *control, int segment) {
    const QList<QToolButton *> segments = control->findChildren<QToolButton *>();
    QTest::mouseClick(segments.at(segment), Qt::LeftButton);
}

// Runs one operation the way the operator does it, through the keyboard and the mouse.
void operate(Fixture &f, Operation operation, const QString &argument) {
    PanelContent &c = *f.content;
    switch (operation) {
    case Operation::TypeHttpPort:
        typeInto(c.httpport, argument);
        QTest::keyClick(c.httpport, Qt::Key_Return);
        break;
    case Operation::TypeHttpsPort:
        typeInto(c.httpsport, argument);
        QTest::keyClick(c.httpsport, Qt::Key_Return);
        break;
    case Operation::ReturnInUneditedHttpPort:
        QTest::keyClick(c.httpport, Qt::Key_Return);
        break;
    case Operation::ChooseProjectFolder:
    case Operation::ChooseDatalogFolder:
        // A null argument queues nothing, and the scripted operator answers an empty queue with
        // Cancel. The path has to be queued before the click, because the chooser is answered
        // while the click is being handled.
        if (!argument.isNull())
            f.dialogs.directories.append(argument);
        QTest::mouseClick(operation == Operation::ChooseProjectFolder ? c.buttonPath
                                                                      : c.buttonPath2,
                          Qt::LeftButton);
        break;
    case Operation::NextLanguage:
        QTest::keyClick(c.langCombo, Qt::Key_Down);
        break;
    case Operation::ClickSegment: {
        // "dlgAlarm:1" splits into the object name "dlgAlarm" and segment 1. The control is looked
        // up by object name, so renaming it in the panel breaks the rows that use it.
        const QStringList parts = argument.split(u':');
        auto *control = c.findChild<SegmentedControl *>(parts.at(0));
        QVERIFY(control);
        clickSegment(control, parts.at(1).toInt());
        break;
    }
    case Operation::PressProjectLock:
        QTest::mouseClick(c.buttonProjectLock, Qt::LeftButton);
        break;
    case Operation::ToggleSizeLimit:
        // The field is filled before the check box is toggled, because switching the limit on
        // stores what the field shows at that moment.
        typeInto(c.sizeField, argument);
        QTest::keyClick(c.buttonCheckSize, Qt::Key_Space);
        break;
    }
}

// A just-opened panel whose status probe has been answered, so that every later request
// is the action's.
void openAndSettle(Fixture &f) {
    // Opening the panel sends the status probe "t=98". Waiting for it to arrive is not enough: the
    // exchange must also be closed, or the action under test would start while the panel still has
    // a request under way.
    f.open();
    QTRY_COMPARE(f.controlPort.requests(), QList<QByteArray>{"t=98"});
    QTRY_VERIFY(!f.panel.st().hasOpenExchange());
}

} // namespace

// Lets Operation be a column type of the data tables. It stands outside the unnamed namespace
// because the macro specialises a Qt template from the global one, and before the first function
// that uses the type in a column.
Q_DECLARE_METATYPE(Operation)

void GeneralSettingsActionsTest::eachActionWritesItsLine_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("expectedSettings");
    QTest::addColumn<QStringList>("expectedMessages");
    QTest::addColumn<QList<QByteArray>>("expectedRequests");

    // Two lines, so that a row shows both that the changed line is replaced where it stands and
    // that the other one survives untouched.
    const QByteArray some = "lang en\nhttp_port 80\n";
    const QList<QByteArray> none;
    // %ROOT% stands for the test's temporary folder.
    QTest::newRow("HTTP port") << some << Operation::TypeHttpPort << "8080"
                               << QByteArray("lang en\nhttp_port 8080\n")
                               << QStringList{kWebPortNotice} << none;
    // The file has no https_port line yet, so the new one is added after the existing two. The
    // negative value is stored as typed, and the HTTPS port shares the notice of the HTTP port.
    QTest::newRow("HTTPS port, negative and appended")
        << some << Operation::TypeHttpsPort << "-1"
        << QByteArray("lang en\nhttp_port 80\nhttps_port -1\n") << QStringList{kWebPortNotice}
        << none;
    QTest::newRow("empty HTTP port stores 0")
        << some << Operation::TypeHttpPort << "" << QByteArray("lang en\nhttp_port 0\n")
        << QStringList{kWebPortNotice} << none;
    // Without an edit, Return must neither rewrite the file nor show the notice, so the expected
    // content is the starting content and the message list is empty.
    QTest::newRow("Return in an unedited port field") << some << Operation::ReturnInUneditedHttpPort
                                                      << QString() << some << QStringList() << none;
    QTest::newRow("project folder")
        << some << Operation::ChooseProjectFolder << "%ROOT%/Data"
        << QByteArray(some + "pFolder %ROOT%/Data/prj\n") << QStringList{kProjectNotice} << none;
    // One choice writes two lines: the folder itself as dbPath and its ftpuser subfolder as
    // userFtpDir. A change to either derived path shows up in this row.
    QTest::newRow("data-log folder")
        << some << Operation::ChooseDatalogFolder << "%ROOT%/Logs"
        << QByteArray(some + "dbPath %ROOT%/Logs\nuserFtpDir %ROOT%/Logs/ftpuser\n")
        << QStringList{kDatalogNotice} << none;
    QTest::newRow("project folder at a chooser's trailing slash, stored clean")
        << some << Operation::ChooseProjectFolder << "%ROOT%/Data/"
        << QByteArray(some + "pFolder %ROOT%/Data/prj\n") << QStringList{kProjectNotice} << none;
    QTest::newRow("cancelled chooser")
        << some << Operation::ChooseDatalogFolder << QString() << some << QStringList() << none;
    // The Down key moves the combo box from "en" to the next entry, "ge". The line changes in
    // place, and unlike the ports and folders the language brings no notice.
    QTest::newRow("language") << some << Operation::NextLanguage << QString()
                              << QByteArray("lang ge\nhttp_port 80\n") << QStringList() << none;
    // Segment 1 is on and segment 0 is off. The file gets 1 or 0 while the request says a=on or
    // a=off, so each logging row checks both forms of the same state.
    QTest::newRow("alarm logging on")
        << QByteArray("logA 0\n") << Operation::ClickSegment << "dlgAlarm:1"
        << QByteArray("logA 1\n") << QStringList() << QList<QByteArray>{"t=99&cmd=logA&a=on&"};
    // The null byte array makes the test skip writeSettings, so the action itself has to create
    // the file, with its own line as the only content.
    QTest::newRow("user logging on, no file yet")
        << QByteArray() << Operation::ClickSegment << "dlgUser:1" << QByteArray("logU 1\n")
        << QStringList() << QList<QByteArray>{"t=99&cmd=logU&a=on&"};
    QTest::newRow("data-log logging off")
        << QByteArray("logD 1\n") << Operation::ClickSegment << "dlgDatalog:0"
        << QByteArray("logD 0\n") << QStringList() << QList<QByteArray>{"t=99&cmd=logD&a=off&"};
    QTest::newRow("project lock") << QByteArray("projectLock 0\n") << Operation::PressProjectLock
                                  << QString() << QByteArray("projectLock 1\n") << QStringList()
                                  << none;
    // The limit starts off (-1), so the toggle switches it on and stores the typed 5, even though
    // the arrows would not go below 10.
    QTest::newRow("size limit on stores the field, below the stepper's minimum too")
        << QByteArray("maxDbSize -1\n") << Operation::ToggleSizeLimit << "5"
        << QByteArray("maxDbSize 5\n") << QStringList() << none;
    // The limit starts on at 250 and the field is changed to 300 first. Switching off must store
    // -1, neither the old number nor the typed one.
    QTest::newRow("size limit off stores -1 whatever the field says")
        << QByteArray("maxDbSize 250\n") << Operation::ToggleSizeLimit << "300"
        << QByteArray("maxDbSize -1\n") << QStringList() << none;
}

// Runs one row against a fresh panel: write the starting file, open, operate, then compare the
// file, the messages and the requests. %ROOT% is replaced in both the argument and the expected
// content, because the temporary folder is known only once the fixture exists.
void GeneralSettingsActionsTest::eachActionWritesItsLine() {
    QFETCH(QByteArray, settings);
    QFETCH(Operation, operation);
    QFETCH(QString, argument);
    QFETCH(QByteArray, expectedSettings);
    QFETCH(QStringList, expectedMessages);
    QFETCH(QList<QByteArray>, expectedRequests);

    Fixture f;
    QVERIFY(f.isValid());
    const QString root = f.rootPath();
    argument.replace(QLatin1String("%ROOT%"), root);
    expectedSettings.replace("%ROOT%", root.toUtf8());
    if (!settings.isNull())
        QVERIFY(f.writeSettings(settings));
    openAndSettle(f);

    operate(f, operation, argument);

    // Read once without retrying: when nobody else holds the folder lock, the write is finished by
    // the time the click or key press returns. The "(no file)" fallback keeps a missing file from
    // passing as an empty one.
    QCOMPARE(f.settings().value_or("(no file)"), expectedSettings);
    QCOMPARE(f.dialogs.messages, expectedMessages);
    if (expectedRequests.isEmpty())
        QTest::qWait(200); // time for a request that should not come
    // Retried because the request travels over a socket and arrives some time after the action. An
    // empty expectation would match on the first try, which is why the fixed wait comes before it.
    QTRY_COMPARE(f.controlPort.requestsBesidesProbes(), expectedRequests);
    QCOMPARE(f.dialogs.beeps, 0);

    // The folder must exist on disk, not just be named in the file. For the row with the trailing
    // slash this path holds a double slash, which the file system treats as a single one.
    if (operation == Operation::ChooseProjectFolder && !argument.isNull())
        QVERIFY(QFileInfo(argument + QLatin1String("/prj")).isDir());
    if (operation == Operation::ChooseDatalogFolder && !argument.isNull()) {
        QVERIFY(QFileInfo(argument).isDir());
        // Named for the server, made by it.
        QVERIFY(!QFileInfo::exists(argument + QLatin1String("/ftpuser")));
    }
}

void GeneralSettingsActionsTest::sizeControlsStoreOnlyThroughTheCheckBox() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("maxDbSize 0\n"));
    openAndSettle(f);
    PanelContent &c = *f.content;
    StepperControl *spin = c.sizeStepper;
    // The arrows in the spin control's frame, as the style draws them.
    QStyleOptionSpinBox frame;
    frame.initFrom(spin);
    frame.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QPoint up = spin->style()
                          ->subControlRect(QStyle::CC_SpinBox, &frame, QStyle::SC_SpinBoxUp, spin)
                          .center();
    const QPoint down =
        spin->style()
            ->subControlRect(QStyle::CC_SpinBox, &frame, QStyle::SC_SpinBoxDown, spin)
            .center();

    // The stored 0 lies below the stepper's range; the first step brings it in.
    QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    QCOMPARE(c.sizeField->text(), QStringLiteral("10"));

    typeInto(c.sizeField, QStringLiteral("250"));
    QCOMPARE(c.sizeStepper->value(), 250.0);
    QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    QCOMPARE(c.sizeField->text(), QStringLiteral("251"));
    QTest::mouseClick(spin, Qt::LeftButton, {}, down);
    QTest::mouseClick(spin, Qt::LeftButton, {}, down);
    QCOMPARE(c.sizeField->text(), QStringLiteral("249"));
    // The keys step it too: Up and Down by one, Page Up and Page Down by ten.
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(c.sizeField->text(), QStringLiteral("250"));
    QTest::keyClick(spin, Qt::Key_PageUp);
    QCOMPARE(c.sizeField->text(), QStringLiteral("260"));
    QTest::keyClick(spin, Qt::Key_PageDown);
    QCOMPARE(c.sizeField->text(), QStringLiteral("250"));
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("maxDbSize 0\n"));

    // Turning the limit off and on again stores what the field shows.
    QTest::keyClick(c.buttonCheckSize, Qt::Key_Space);
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("maxDbSize -1\n"));
    QTest::keyClick(c.buttonCheckSize, Qt::Key_Space);
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("maxDbSize 250\n"));
    QCOMPARE(f.dialogs.messages, QStringList());
}

// Starts from 2 to show that a value other than 1 also counts as locked. Unlocking stores 0 and
// locking again stores 1, so the original 2 does not come back. The title is compared after each
// write to keep it in step with the file.
void GeneralSettingsActionsTest::projectLockTogglesFileAndTitle() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("projectLock 2\n"));
    openAndSettle(f);
    QPushButton *button = f.content->buttonProjectLock;
    QCOMPARE(button->text(), QStringLiteral("Project Locked"));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("projectLock 0\n"));
    QCOMPARE(button->text(), QStringLiteral("Lock Project"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("projectLock 1\n"));
    QCOMPARE(button->text(), QStringLiteral("Project Locked"));
}

void GeneralSettingsActionsTest::failedWriteIsToldInsteadOfTheNotice_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QList<QByteArray>>("expectedRequests");

    // No row expects a request. The chosen folders lie under the temporary root, which stays in
    // place, so for them it is the settings write that fails and not the creation of the folder.
    const QList<QByteArray> none;
    QTest::newRow("HTTP port") << Operation::TypeHttpPort << "8080" << none;
    QTest::newRow("project folder") << Operation::ChooseProjectFolder << "%ROOT%/Data" << none;
    QTest::newRow("data-log folder") << Operation::ChooseDatalogFolder << "%ROOT%/Logs" << none;
    QTest::newRow("language") << Operation::NextLanguage << QString() << none;
    QTest::newRow("size limit") << Operation::ToggleSizeLimit << "500" << none;
    QTest::newRow("project lock") << Operation::PressProjectLock << QString() << none;
    // Not stored, not sent: the server would run with a state its next start takes back.
    QTest::newRow("alarm logging") << Operation::ClickSegment << "dlgAlarm:1" << none;
}

void GeneralSettingsActionsTest::failedWriteIsToldInsteadOfTheNotice() {
    QFETCH(Operation, operation);
    QFETCH(QString, argument);
    QFETCH(QList<QByteArray>, expectedRequests);

    Fixture f;
    QVERIFY(f.isValid());
    argument.replace(QLatin1String("%ROOT%"), f.rootPath());
    openAndSettle(f);
    PanelContent &c = *f.content;
    // Running as root ignores permission bits, so the folder goes away instead.
    QVERIFY(f.removeConfigurationFolder());

    operate(f, operation, argument);

    QCOMPARE(f.dialogs.messages.size(), 1);
    const QString message = f.dialogs.messages.first();
    QVERIFY2(message.contains(QDir::toNativeSeparators(f.mainSettingsFile())), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("restart")), qPrintable(message));
    if (expectedRequests.isEmpty())
        QTest::qWait(200); // time for a request that should not come
    QTRY_COMPARE(f.controlPort.requestsBesidesProbes(), expectedRequests);
    QVERIFY(!f.settings());

    // The fields keep what the operator entered; a title and a switch say what the file holds.
    switch (operation) {
    case Operation::TypeHttpPort:
        QCOMPARE(c.httpport->text(), QStringLiteral("8080"));
        break;
    case Operation::ToggleSizeLimit:
        QCOMPARE(c.sizeField->text(), QStringLiteral("500"));
        QVERIFY(c.buttonCheckSize->isChecked());
        break;
    case Operation::NextLanguage:
        QCOMPARE(c.langCombo->currentData().toString(), QStringLiteral("ge"));
        break;
    case Operation::PressProjectLock:
        QCOMPARE(c.buttonProjectLock->text(), QStringLiteral("Lock Project"));
        break;
    case Operation::ClickSegment:
        QCOMPARE(c.dlgAlarm->selectedSegment(), 0);
        break;
    default:
        break;
    }
}

void GeneralSettingsActionsTest::uncreatableFolderIsLoggedAndTold_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("folderSuffix");

    QTest::newRow("project folder under a file") << Operation::ChooseProjectFolder << "/prj";
    QTest::newRow("data-log folder is a file") << Operation::ChooseDatalogFolder << "";
}

// Picks a plain file where a folder is needed. For the project the panel tries to create "prj"
// beneath that file, for the data log it needs the file itself to be a folder; folderSuffix gives
// the path expected in both the log line and the message.
void GeneralSettingsActionsTest::uncreatableFolderIsLoggedAndTold() {
    QFETCH(Operation, operation);
    QFETCH(QString, folderSuffix);

    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("lang en\n"));
    openAndSettle(f);
    const QString chosen = f.plainFilePath();
    const QString folder = chosen + folderSuffix;

    // Created after the panel has settled, so that the log lines compared below are those of the
    // operation alone.
    LogCapture log;
    operate(f, operation, chosen);

    QCOMPARE(log.lines(), QStringList{QLatin1String("nerolan.panel.settings: Error: Create folder "
                                                    "failed ") +
                                      folder});
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages.first().contains(folder), qPrintable(f.dialogs.messages.first()));
    // The settings must not point at a folder that could not be made, so the file keeps its only
    // line.
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("lang en\n"));
}

void GeneralSettingsActionsTest::flaggedActionsDoNothingWhileTheRefreshFills() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("lang en\n"));
    openAndSettle(f);
    PanelContent &c = *f.content;
    // Everything the four actions could need is prepared: a folder to choose, an answer to a
    // prompt and a switch set to on. If one ignored the flag, it would use up a queue entry,
    // record a prompt, write a line or send a request.
    f.dialogs.directories = {f.rootPath() + QLatin1String("/Data")};
    f.dialogs.answers = {QStringLiteral("secret")};
    c.dlgUser->setSelectedSegment(1);

    disableControl = true;
    c.doChangePath();
    c.doChangePath2();
    c.doDlgUser();
    c.doLock();
    // Cleared before the first comparison, because a failing QCOMPARE returns from the test at
    // once and would leave the global flag set for the tests that follow.
    disableControl = false;

    QCOMPARE(f.dialogs.directories.size(), 1);
    QCOMPARE(f.dialogs.prompts, QStringList());
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("lang en\n"));
    QTest::qWait(200);
    QCOMPARE(f.controlPort.requestsBesidesProbes(), QList<QByteArray>());
}

void GeneralSettingsActionsTest::valuesTheFileCannotHoldAreRefused_data() {
    // Stored, these would be read back as something else: a path cut at its space, another
    // folder's name, the nearest 32-bit limit. Each is told and nothing is stored or created.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("told");

    // The limit starts off so that the toggle in the size row switches it on. Starting from on, it
    // would store -1 and never look at the typed number.
    const QByteArray some = "lang en\nmaxDbSize -1\n";
    QTest::newRow("project folder with a space")
        << some << Operation::ChooseProjectFolder << "%ROOT%/plant data"
        << "a space";
    QTest::newRow("data-log folder with a line feed")
        << some << Operation::ChooseDatalogFolder << "%ROOT%/plant\ndata"
        << "a line feed";
    // What the chooser gives for a name whose bytes are not UTF-8.
    QTest::newRow("project folder not UTF-8") << some << Operation::ChooseProjectFolder
                                              << QStringLiteral("%ROOT%/pl\uFFFDnt") << "not UTF-8";
    QTest::newRow("port beyond the file's range")
        << some << Operation::TypeHttpPort << "99999999999"
        << "out of range";
    // 4294967296 is 2 to the power of 32, one more than the largest unsigned 32-bit number, so no
    // 32-bit integer can hold it.
    QTest::newRow("size beyond the file's range")
        << some << Operation::ToggleSizeLimit << "4294967296"
        << "out of range";
}

// Each refusal must give its reason and say that the setting was not changed. The file is then
// compared byte for byte with the starting content.
void GeneralSettingsActionsTest::valuesTheFileCannotHoldAreRefused() {
    QFETCH(QByteArray, settings);
    QFETCH(Operation, operation);
    QFETCH(QString, argument);
    QFETCH(QString, told);

    Fixture f;
    QVERIFY(f.isValid());
    argument.replace(QLatin1String("%ROOT%"), f.rootPath());
    QVERIFY(f.writeSettings(settings));
    openAndSettle(f);
    // Listed after the panel has settled, so the comparison at the end covers the operation only.
    // A refused "plant data" folder would appear as a new entry directly under the root, which
    // shows that the check has to come before the folder is created.
    const QStringList before =
        QDir(f.rootPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    operate(f, operation, argument);

    QCOMPARE(f.dialogs.messages.size(), 1);
    const QString message = f.dialogs.messages.first();
    QVERIFY2(message.contains(told) && message.contains(QLatin1String("not changed")),
             qPrintable(message));
    QCOMPARE(f.settings().value_or(QByteArray()), settings);
    QCOMPARE(QDir(f.rootPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

QTEST_MAIN(GeneralSettingsActionsTest)
#include "tst_general_settings_actions.moc"

void GeneralSettingsActionsTest::switchNotStoredIsNotSent() {
    if (!ForeignFolderLock::isAvailable())
        QSKIP("flock (util-linux) is needed to hold the lock from another process");
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("logA 0\n"));
    // The panel opens before the other process takes the lock, so that the logging switch is the
    // only thing that meets it.
    openAndSettle(f);
    ForeignFolderLock held(f.configurationFolder());
    QTRY_VERIFY_WITH_TIMEOUT(held.isHeld(), 10000);
    // Shortened so that the panel gives up after 200 ms, well within the time QTRY_COMPARE keeps
    // retrying. The bound is static, so it is set back as soon as the message has arrived, before
    // a later comparison can end the test.
    PanelWriteQueue::setWaitBound(std::chrono::milliseconds(200));

    clickSegment(f.content->dlgAlarm, 1);
    QTRY_COMPARE(f.dialogs.messages.size(), 1);
    PanelWriteQueue::setWaitBound(ConfigFolderLock::kDefaultWaitBound);

    const QString message = f.dialogs.messages.first();
    QVERIFY2(message.contains(QDir::toNativeSeparators(f.mainSettingsFile())) &&
                 message.contains(QLatin1String("nothing was changed")),
             qPrintable(message));
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("logA 0\n"));
    // The switch shows the stored state again and can be used again.
    QCOMPARE(f.content->dlgAlarm->selectedSegment(), 0);
    // Giving up has to undo what waiting did: the switch is enabled again and the busy cursor is
    // gone. Otherwise the operator could not try again.
    QVERIFY(f.content->dlgAlarm->isEnabled());
    QVERIFY(!f.content->testAttribute(Qt::WA_SetCursor));
    QTest::qWait(200); // time for a request that should not come
    QCOMPARE(f.controlPort.requestsBesidesProbes(), QList<QByteArray>());
}

void GeneralSettingsActionsTest::panelKeepsRunningWhileAnotherWriterHoldsTheLock_data() {
    // What becomes of the panel while its writes wait for the other writer.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QByteArray>("expectedSettings");
    QTest::addColumn<QList<QByteArray>>("expectedRequests");

    // Both switches, in the order they were clicked, each sent once stored.
    QTest::newRow("stays open") << "nothing" << QByteArray("logA 1\nlogU 1\n")
                                << QList<QByteArray>{"t=99&cmd=logA&a=on&", "t=99&cmd=logU&a=on&"};
    // The operator's changes are not lost because the panel lost the focus.
    QTest::newRow("closes") << "close" << QByteArray("logA 1\nlogU 1\n")
                            << QList<QByteArray>{"t=99&cmd=logA&a=on&", "t=99&cmd=logU&a=on&"};
    // Torn down (the application quits): the waiting writes go with it, without a crash.
    QTest::newRow("torn down") << "destroy" << QByteArray() << QList<QByteArray>();
}

// Queues two switch changes while another process holds the folder lock, checks that the panel
// stays usable, then closes it, destroys it or leaves it open before the lock is released. Writes
// must follow the order of the clicks, and each request must follow its own write.
void GeneralSettingsActionsTest::panelKeepsRunningWhileAnotherWriterHoldsTheLock() {
    QFETCH(QString, meanwhile);
    QFETCH(QByteArray, expectedSettings);
    QFETCH(QList<QByteArray>, expectedRequests);
    if (!ForeignFolderLock::isAvailable())
        QSKIP("flock (util-linux) is needed to hold the lock from another process");

    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings(""));
    openAndSettle(f);
    PanelContent &c = *f.content;
    ForeignFolderLock held(f.configurationFolder());
    QTRY_VERIFY_WITH_TIMEOUT(held.isHeld(), 10000);
    // The test, not the bound, decides when the other writer lets go.
    PanelWriteQueue::setWaitBound(std::chrono::hours(1));

    clickSegment(c.dlgAlarm, 1);
    // Waiting, and looking busy: the switch cannot be clicked again, the cursor says so.
    QVERIFY(c.writeQueue().isWaiting());
    QVERIFY(!c.dlgAlarm->isEnabled());
    QCOMPARE(c.cursor().shape(), Qt::BusyCursor);

    // The event loop runs on: a timer fires, a tab click is taken, another switch is queued.
    bool timerFired = false;
    // A timer with no delay fires only when control gets back to the event loop, so it shows that
    // the waiting write does not block the thread.
    QTimer::singleShot(0, &c, [&timerFired] { timerFired = true; });
    QTRY_VERIFY(timerFired);
    QTest::mouseClick(c.tabs->tabBar(), Qt::LeftButton, {}, c.tabs->tabBar()->tabRect(1).center());
    QCOMPARE(c.tabs->currentIndex(), 1);
    // Back to the first tab before the next switch is clicked, so the round trip shows both
    // directions working during the wait.
    QTest::mouseClick(c.tabs->tabBar(), Qt::LeftButton, {}, c.tabs->tabBar()->tabRect(0).center());
    clickSegment(c.dlgUser, 1);
    QVERIFY(!c.dlgUser->isEnabled());
    QVERIFY(c.writeQueue().isWaiting());
    // While the lock is held nothing may be told, stored or sent. The file was written empty at
    // the start, so it must still exist and be empty, which the "(no file)" fallback tells apart
    // from a missing one.
    QCOMPARE(f.dialogs.messages, QStringList());
    QCOMPARE(f.settings().value_or("(no file)"), QByteArray());
    QCOMPARE(f.controlPort.requestsBesidesProbes(), QList<QByteArray>());

    if (meanwhile == QLatin1String("close")) {
        f.close();
    } else if (meanwhile == QLatin1String("destroy")) {
        // From here on the reference c dangles, so no later line may use it in this row. Clearing
        // the fixture's pointer keeps others from reaching the deleted content through it.
        delete f.content;
        f.content = nullptr;
    }
    QVERIFY(held.release());

    // The row that destroys the content is the one without expected requests, so this branch also
    // keeps the checks through c away from a deleted object. The lock is free by now, and a write
    // that had survived would show up in the file during the wait.
    if (expectedRequests.isEmpty()) {
        QTest::qWait(200); // time for a write that should not come
    } else {
        // Retried until both lines are there, because the queued writes go on only after the event
        // loop notices that the lock is free. The queue must then be idle, with both switches
        // enabled and the cursor normal again.
        QTRY_COMPARE(f.settings().value_or("(no file)"), expectedSettings);
        QVERIFY(!c.writeQueue().isWaiting());
        QVERIFY(c.dlgAlarm->isEnabled() && c.dlgUser->isEnabled());
        QCOMPARE(c.dlgAlarm->selectedSegment(), 1);
        QVERIFY(!c.testAttribute(Qt::WA_SetCursor));
    }
    PanelWriteQueue::setWaitBound(ConfigFolderLock::kDefaultWaitBound);
    QTRY_COMPARE(f.controlPort.requestsBesidesProbes(), expectedRequests);
    QCOMPARE(f.settings().value_or("(no file)"), expectedSettings);
    QCOMPARE(f.dialogs.messages, QStringList());
}
