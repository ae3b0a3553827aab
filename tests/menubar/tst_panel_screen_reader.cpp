// SPDX-License-Identifier: Apache-2.0
// What a screen reader reads on the panel: what the operator sees beside or on each control,
// never the reference name the scripts and tests find it by.
#include "GeneralPanelFixture.h"
#include "Panel.h"
#include "PanelContent.h"
#include "ScreenReaderName.h"
#include "SegmentedControl.h"
#include "SerialPortSection.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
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
};

namespace {
// What takes the keyboard focus, and every named widget but the bare containers that only
// hold the controls.
bool isControl(QWidget *widget) {
    // A combo box's drop-down list is Qt's own part (focusable since Qt 6.8); the combo box
    // itself is what a screen reader names.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up))
            return false;
    }
    const bool container =
        widget->metaObject() == &QWidget::staticMetaObject || qobject_cast<PanelContent *>(widget);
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
    QTest::newRow("pop-up") << "langCombo"
                            << "Language";
    QTest::newRow("mail pop-up") << "SMTPCombo"
                                 << "Auth";
    QTest::newRow("modem pop-up") << "SMSPortSpeed"
                                  << "Speed";
    QTest::newRow("button") << "buttonLaunch"
                            << "Open Nerolan";
    QTest::newRow("check box") << "buttonCheckSize"
                               << "Log limit";
    QTest::newRow("field captioned by a check box") << "sizeField"
                                                    << "Log limit size";
    QTest::newRow("stepper") << "sizeStepper"
                             << "Log limit arrows";
    QTest::newRow("stepper arrow") << "increase"
                                   << "Increase Log limit";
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
    auto *control = f.panel.window()->findChild<QWidget *>(objectName);
    QVERIFY(control);
    QCOMPARE(screenReaderName(control), spoken);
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

QTEST_MAIN(PanelScreenReaderTest)
#include "tst_panel_screen_reader.moc"
