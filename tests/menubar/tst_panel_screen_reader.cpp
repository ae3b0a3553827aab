// SPDX-License-Identifier: Apache-2.0
// What a screen reader reads on the panel: what the operator sees beside or on each control,
// never the reference name the scripts and tests find it by; the values of pop-ups, the size
// and the switches, and every change of them and of the status line.
#include "GeneralPanelFixture.h"
#include "MailRelaySection.h"
#include "Panel.h"
#include "PanelContent.h"
#include "ScreenReaderName.h"
#include "SegmentedControl.h"
#include "SerialPortSection.h"
#include "SmsModemSection.h"
#include "StatusLine.h"
#include "StepperControl.h"
#include "myTask.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace GeneralPanel;

class PanelScreenReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlIsReadByWhatTheOperatorSees();
    void controlsAreReadByTheirCaption_data();
    void controlsAreReadByTheirCaption();
    void namesAreUniqueWithinATabAndNotValues();
    void popUpsSayTheirItemAndTellEveryChange();
    void sizeIsOneSpinButtonThatTellsEveryStep();
    void keyboardReachesASwitchAtItsSelectedSegment();
    void statusLineIsSpokenOnceAndTellsChangesWhileOpen();
};

namespace {
QAccessibleValueInterface *valueOf(QWidget *control) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->valueInterface() : nullptr;
}

bool labelledByAnother(QWidget *control) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible && !accessible->relations(QAccessible::Label).isEmpty();
}

// What takes the keyboard focus, and every named widget but the bare containers that only
// hold the controls.
bool isControl(QWidget *widget) {
    // A combo box's drop-down list is Qt's own part (focusable since Qt 6.8); the combo box
    // itself is what a screen reader names.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up))
            return false;
    }
    // So is a spin control's text field, read as part of its spin control.
    if (qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()))
        return false;
    const bool container = widget->metaObject() == &QWidget::staticMetaObject ||
                           qobject_cast<PanelContent *>(widget) ||
                           qobject_cast<StatusLine *>(widget);
    const bool named =
        !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"));
    return (named && !container) || (widget->focusPolicy() & Qt::TabFocus);
}
} // namespace

void PanelScreenReaderTest::everyControlIsReadByWhatTheOperatorSees() {
    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    const QList<QWidget *> widgets = f.panel.window()->findChildren<QWidget *>();
    QSet<QString> referenceNames;
    for (const QWidget *widget : widgets)
        referenceNames.insert(widget->objectName());

    QStringList walked;
    for (QWidget *widget : widgets) {
        if (!isControl(widget))
            continue;
        walked.append(widget->objectName());
        const QString name = screenReaderName(widget);
        const QString which = widget->objectName() + u' ' + widget->metaObject()->className();
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(which + " has no name"));
        QVERIFY2(!referenceNames.contains(name), qPrintable(which + " is read as " + name));
    }
    // The walk took in all four tabs.
    for (const char *name : {"httpport", "serialTextS5", "SMTPPasswd", "SMSPortXON"})
        QVERIFY2(walked.contains(QLatin1String(name)), name);

    // A segment is read with its switch's caption, not as a bare "off".
    const auto segments = f.content->dlgUser->findChildren<QAbstractButton *>();
    QCOMPARE(screenReaderName(segments.value(0)), QStringLiteral("User log: off"));
}

void PanelScreenReaderTest::controlsAreReadByTheirCaption_data() {
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("field") << "httpport"
                           << "HTTP port";
    QTest::newRow("switch") << "dlgUser"
                            << "User log";
    // A pop-up says its item with its caption.
    QTest::newRow("pop-up") << "langCombo"
                            << "Language: English";
    QTest::newRow("mail pop-up") << "SMTPCombo"
                                 << "Auth: off";
    QTest::newRow("modem pop-up") << "SMSPortSpeed"
                                  << "Speed: 115200";
    QTest::newRow("button") << "buttonLaunch"
                            << "Open Nerolan";
    QTest::newRow("check box") << "buttonCheckSize"
                               << "Log limit";
    QTest::newRow("spin control captioned by a check box") << "sizeStepper"
                                                           << "Log limit size";
    // The caption is said once: it is part of the line's text, not a label of it.
    QTest::newRow("status line") << "textField"
                                 << "Status: Server running";
    QTest::newRow("mail password") << "SMTPPasswd"
                                   << "Password";
    QTest::newRow("serial slot") << "serialTextS1"
                                 << "Serial port 1";
    QTest::newRow("modem switch") << "SMSPortParity"
                                  << "Parity";
}

void PanelScreenReaderTest::controlsAreReadByTheirCaption() {
    QFETCH(QString, objectName);
    QFETCH(QString, spoken);
    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    auto *control = f.panel.window()->findChild<QWidget *>(objectName);
    QVERIFY(control);
    QCOMPARE(screenReaderName(control), spoken);
    // The caption beside a control is not read a second time through a label relation.
    if (qobject_cast<QComboBox *>(control) || objectName == QLatin1String("textField"))
        QVERIFY(!labelledByAnother(control));
}

void PanelScreenReaderTest::namesAreUniqueWithinATabAndNotValues() {
    Fixture f;
    QVERIFY(f.isValid());
    // Values in every kind of control, some of them looking like names.
    QVERIFY(f.writeSettings("http_port 8080\nhttps_port 8443\nlang en\nmaxDbSize 500\n"));
    f.open();
    f.content->serialSection->serialTextS0->setText(QStringLiteral("Boiler room"));
    f.content->serialSection->serialTextS1->setText(QStringLiteral("ttyS0"));

    QTabWidget *tabs = f.content->tabs;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QMap<QString, QString> named; // name -> the control that has it
        for (QWidget *widget : tabs->widget(tab)->findChildren<QWidget *>()) {
            if (!isControl(widget))
                continue;
            const QString which = widget->objectName() + u' ' + widget->metaObject()->className();
            const QString name = screenReaderName(widget);
            QVERIFY2(!named.contains(name),
                     qPrintable(tabs->tabText(tab) + ": " + which + " and " + named.value(name) +
                                " are both read as " + name));
            named.insert(name, which);
            const QString value = screenReaderText(widget, QAccessible::Value);
            QVERIFY2(value.isEmpty() || name != value,
                     qPrintable(which + " is read by its value " + value));
        }
    }
}

void PanelScreenReaderTest::popUpsSayTheirItemAndTellEveryChange() {
    Fixture f;
    QVERIFY(f.isValid());
    f.open();
    PanelContent &c = *f.content;
    const QList<QPair<QComboBox *, QString>> popUps{
        {c.langCombo, QStringLiteral("Language: ")},
        {c.mailSection->SMTPCombo, QStringLiteral("Auth: ")},
        {c.smsSection->SMSPortSpeed, QStringLiteral("Speed: ")},
        {c.smsSection->SMSPortStopBits, QStringLiteral("Stop bits: ")},
        {c.smsSection->SMSPortDataBits, QStringLiteral("Data bits: ")}};
    QSet<int> valuesSeen;
    for (const auto &[popUp, caption] : popUps) {
        QCOMPARE(popUp->currentIndex(), 0);
        QAccessibleValueInterface *value = valueOf(popUp);
        QVERIFY2(value, qPrintable(caption));
        // The same item position on two pop-ups is two different values: a reader that
        // drops a change bringing the value it spoke last would miss the second pop-up.
        QVERIFY2(!valuesSeen.contains(value->currentValue().toInt()), qPrintable(caption));

        QTest::keyClick(popUp, Qt::Key_Down);
        QCOMPARE(popUp->currentIndex(), 1);
        QCOMPARE(screenReaderName(popUp), caption + popUp->currentText());
        QCOMPARE(screenReaderText(popUp, QAccessible::Value), popUp->currentText());
        QCOMPARE(value->currentValue().toInt(), value->minimumValue().toInt() + 1);
        valuesSeen.insert(value->currentValue().toInt());
        valuesSeen.insert(value->currentValue().toInt() - 1);
    }
}

void PanelScreenReaderTest::sizeIsOneSpinButtonThatTellsEveryStep() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("maxDbSize 500\n"));
    f.open();
    StepperControl *spin = f.content->sizeStepper;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(spin);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Log limit size"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("500"));
    QAccessibleValueInterface *value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 500.0);
    QCOMPARE(value->minimumValue().toDouble(), 10.0);
    QCOMPARE(value->maximumValue().toDouble(), 999999999.0);
    // The field is read through the spin control, not as a control of its own.
    QCOMPARE(accessible->childCount(), 0);

    for (const auto &[key, shown] : {std::pair{Qt::Key_Up, "501"},
                                     {Qt::Key_PageUp, "511"},
                                     {Qt::Key_PageDown, "501"},
                                     {Qt::Key_Down, "500"}}) {
        QTest::keyClick(spin, key);
        QCOMPARE(f.content->sizeField->text(), QLatin1String(shown));
        QCOMPARE(accessible->text(QAccessible::Value), QLatin1String(shown));
        QCOMPARE(value->currentValue().toString(), QLatin1String(shown));
    }
    // Stepping shows; only the check box stores.
    QCOMPARE(f.settings().value_or(QByteArray()), QByteArray("maxDbSize 500\n"));
}

void PanelScreenReaderTest::keyboardReachesASwitchAtItsSelectedSegment() {
    Fixture f;
    QVERIFY(f.isValid());
    QVERIFY(f.writeSettings("logU 1\nlogA 0\n"));
    f.open();
    PanelContent &c = *f.content;
    QWidget *window = f.panel.window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    const auto segmentOf = [](SegmentedControl *control, int index) {
        return control->findChildren<QAbstractButton *>().value(index);
    };
    // Forward from the control before it, and back from the one after it.
    c.buttonLaunch->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), segmentOf(c.dlgUser, 1));
    QCOMPARE(screenReaderName(QApplication::focusWidget()), QStringLiteral("User log: on"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), segmentOf(c.dlgAlarm, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), segmentOf(c.dlgUser, 1));

    // The arrow keys choose, as a click does: stored, and the focus stays on the choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(c.dlgUser->selectedSegment(), 0);
    QCOMPARE(QApplication::focusWidget(), segmentOf(c.dlgUser, 0));
    QTRY_VERIFY(f.settings().value_or(QByteArray()).contains("logU 0"));
    // The ends do not wrap.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(c.dlgUser->selectedSegment(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(c.dlgUser->selectedSegment(), 1);
    QTRY_VERIFY(f.settings().value_or(QByteArray()).contains("logU 1"));
}

// What readers hear of the line when it changes is held to Orca in the end-to-end test;
// Qt hands no accessibility event on without a platform that reads them.
void PanelScreenReaderTest::statusLineIsSpokenOnceAndTellsChangesWhileOpen() {
    Fixture f;
    QVERIFY(f.isValid());
    PanelContent &c = *f.content;
    f.open();
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(c.textField);
    QVERIFY(line);
    // A notification within a status bar: readers speak it when it shows, without its role.
    QCOMPARE(line->role(), QAccessible::Notification);
    QCOMPARE(line->parent()->role(), QAccessible::StatusBar);
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Status: Server running"));

    // A process dies while the panel is open: the tray item changes, and the line with it.
    myTask::decide(QByteArray());
    myTask::decide(QByteArray());
    Q_EMIT f.panel.supervisionShown();
    QCOMPARE(c.idField->text(), QStringLiteral("ERROR:"));
    QCOMPARE(c.textField->text(), myTask::getShownErrDesc());
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("ERROR: ") + myTask::getShownErrDesc());

    // A closed panel is left as it is: the next opening shows what is then.
    f.close();
    myTask::resetForTests();
    Q_EMIT f.panel.supervisionShown();
    QCOMPARE(c.idField->text(), QStringLiteral("ERROR:"));
    f.open();
    QCOMPARE(c.textField->text(), QStringLiteral("Server running"));
}

QTEST_MAIN(PanelScreenReaderTest)
#include "tst_panel_screen_reader.moc"
