// SPDX-License-Identifier: Apache-2.0
// What the operator meets in the serial, mail relay and SMS sections whatever the files hold:
// every control named by its reference name, captioned and read by its caption, reachable with
// Tab, on a tab page of the panel's size.
#include "MailRelaySection.h"
#include "SectionTestSupport.h"
#include "SerialPortSection.h"
#include "SmsModemSection.h"

#include "ScreenReaderName.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QtTest>

#include <functional>
#include <memory>

using namespace SectionTestSupport;

using SectionMaker = std::function<QWidget *(Dialogs &, QWidget *)>;
Q_DECLARE_METATYPE(SectionMaker)

namespace {

// About the space a tab page of the 255 x 375 panel leaves.
const QSize kTabPage(235, 300);

template <class Section> SectionMaker maker() {
    return [](Dialogs &dialogs, QWidget *parent) { return new Section(dialogs, parent); };
}

// The named control that owns a focused widget (a segment belongs to its switch).
QWidget *namedOwner(QWidget *widget, const QStringList &names) {
    for (; widget; widget = widget->parentWidget()) {
        if (names.contains(widget->objectName()))
            return widget;
    }
    return nullptr;
}

QString captionOf(QWidget *control) {
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        if (auto *form = qobject_cast<QFormLayout *>(up->layout())) {
            if (auto *label = qobject_cast<QLabel *>(form->labelForField(control)))
                return label->text();
        }
    }
    return {};
}

} // namespace

class SectionControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlNamedCaptionedAndReachable_data();
    void everyControlNamedCaptionedAndReachable();
};

void SectionControlsTest::everyControlNamedCaptionedAndReachable_data() {
    QTest::addColumn<SectionMaker>("make");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("serial ports") << maker<SerialPortSection>()
                                  << QStringList{"serialTextS0", "serialTextS1", "serialTextS2",
                                                 "serialTextS3", "serialTextS4", "serialTextS5",
                                                 "saveSerials"};
    QTest::newRow("mail relay") << maker<MailRelaySection>()
                                << QStringList{"SMTPServer",    "SMTPPort",  "SMTPMailFrom",
                                               "SMTPCombo",     "SMTPUser",  "SMTPPasswd",
                                               "SMTPAuth",      "SMTPAuth2", "buttonSaveSMTP",
                                               "buttonTestSMTP"};
    QTest::newRow("SMS modem") << maker<SmsModemSection>()
                               << QStringList{
                                      "SMSPIN",          "SMSCenter",     "SMSMaxCount",
                                      "SMSPort",         "SMSPortSpeed",  "SMSPortStopBits",
                                      "SMSPortDataBits", "SMSPortParity", "SMSPortFlowControl",
                                      "SMSPortXON",      "buttonSaveSMS", "buttonTestSMS"};
}

void SectionControlsTest::everyControlNamedCaptionedAndReachable() {
    QFETCH(SectionMaker, make);
    QFETCH(QStringList, names);
    ScriptedDialogs dialogs;
    QWidget page;
    page.setFixedSize(kTabPage);
    QWidget *section = make(dialogs, &page);
    section->setGeometry(QRect(QPoint(), kTabPage));
    QVERIFY(section->minimumSizeHint().width() <= kTabPage.width());
    QVERIFY(section->minimumSizeHint().height() <= kTabPage.height());

    for (const QString &name : names) {
        auto *control = section->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(!captionOf(control).isEmpty(), qPrintable(name + " has no caption"));
        // A screen reader reads the caption the operator sees, not the reference name. Six
        // device names heard in a row tell little apart: a serial slot is read by its number,
        // with its device as the description.
        if (name.startsWith(QLatin1String("serialTextS"))) {
            QCOMPARE(screenReaderName(control), QStringLiteral("Serial port ") + name.back());
            QCOMPARE(screenReaderText(control, QAccessible::Description),
                     QStringLiteral("/dev/") + captionOf(control));
        } else if (auto *popUp = qobject_cast<QComboBox *>(control)) {
            // A pop-up is read with its item.
            QCOMPARE(screenReaderName(control),
                     captionOf(control) + QStringLiteral(": ") + popUp->currentText());
        } else {
            QCOMPARE(screenReaderName(control), captionOf(control));
        }
    }

    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    section->findChild<QWidget *>(names.first())->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int press = 0; press < 3 * names.size(); ++press) {
        QWidget *owner = namedOwner(QApplication::focusWidget(), names);
        QVERIFY2(owner, "Tab left the section's controls");
        if (!reached.contains(owner->objectName()))
            reached.append(owner->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    reached.sort();
    names.sort();
    QCOMPARE(reached, names);
}

QTEST_MAIN(SectionControlsTest)
#include "tst_section_controls.moc"
