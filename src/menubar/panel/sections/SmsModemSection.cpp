#include "SmsModemSection.h"

#include "Dialogs.h"
#include "PanelWriteQueue.h"
#include "SectionLayout.h"
#include "SegmentedControl.h"
#include "ServerSuite.h"
#include "SmsModemSettings.h"
#include "SmsRequestSender.h"
#include "TestSmsOutcome.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

SmsModemSection::SmsModemSection(Dialogs &dialogs, QWidget *parent, PanelWriteQueue *writes)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_writes(writes ? writes : new PanelWriteQueue(this)) {
    const SectionLayout layout = makeSectionLayout(this);
    auto addField = [&](const QString &caption, const QString &name) {
        auto *field = withReferenceName(new QLineEdit(this), name);
        addCaptionedRow(layout.form, caption, field);
        return field;
    };
    auto addPopUp = [&](const QString &caption, const QString &name) {
        auto *popUp = withReferenceName(new QComboBox(this), name);
        addCaptionedRow(layout.form, caption, popUp);
        return popUp;
    };
    auto addSwitch = [&](const QString &caption, const QString &name, const QStringList &labels) {
        auto *control = withReferenceName(new SegmentedControl(labels, this), name);
        addCaptionedRow(layout.form, caption, control);
        return control;
    };

    SMSPIN = addField(tr("PIN"), QStringLiteral("SMSPIN"));
    SMSPIN->setEchoMode(QLineEdit::Password);
    //: The SMS service centre number of the mobile network.
    SMSCenter = addField(tr("Centre"), QStringLiteral("SMSCenter"));
    //: How many SMS the modem may send (a limit).
    SMSMaxCount = addField(tr("Max SMS"), QStringLiteral("SMSMaxCount"));
    //: The serial port (device) the GSM modem is connected to, not a TCP port.
    SMSPort = addField(tr("Port"), QStringLiteral("SMSPort"));
    //: Serial line speed in baud.
    SMSPortSpeed = addPopUp(tr("Speed"), QStringLiteral("SMSPortSpeed"));
    SMSPortStopBits = addPopUp(tr("Stop bits"), QStringLiteral("SMSPortStopBits"));
    SMSPortDataBits = addPopUp(tr("Data bits"), QStringLiteral("SMSPortDataBits"));
    SMSPortParity = addSwitch(tr("Parity"), QStringLiteral("SMSPortParity"),
                              //: Segments of the parity switch.
                              {tr("No"), tr("Yes")});
    //: Hardware flow control of the serial line (abbreviated to fit).
    SMSPortFlowControl = addSwitch(tr("Flow ctrl"), QStringLiteral("SMSPortFlowControl"),
                                   //: Segments of a switch.
                                   {tr("Off"), tr("On")});
    SMSPortXON = addSwitch(tr("XON/XOFF"), QStringLiteral("SMSPortXON"),
                           {tr("Off"), tr("On")});
    resetLineSettings();
    SMSMaxCount->setText(SmsModemSettings::presets().rate);

    buttonTestSMS =
        withReferenceName(new QPushButton(tr("Test SMS"), this), QStringLiteral("buttonTestSMS"));
    buttonSaveSMS =
        withReferenceName(new QPushButton(tr("Save"), this), QStringLiteral("buttonSaveSMS"));
    layout.buttons->addWidget(buttonTestSMS);
    layout.buttons->addStretch(1);
    layout.buttons->addWidget(buttonSaveSMS);

    connect(buttonSaveSMS, &QPushButton::clicked, this, &SmsModemSection::saveSMS);
    connect(buttonTestSMS, &QPushButton::clicked, this, &SmsModemSection::testSMS);
}

void SmsModemSection::resetLineSettings() {
    refillItems(SMSPortSpeed, SmsModemSettings::kSpeedItems);
    selectItemTitled(SMSPortSpeed, SmsModemSettings::kSpeedItems.front().toString());
    refillItems(SMSPortStopBits, SmsModemSettings::kStopBitItems);
    refillItems(SMSPortDataBits, SmsModemSettings::kDataBitItems);
    for (SegmentedControl *control : {SMSPortFlowControl, SMSPortParity, SMSPortXON})
        control->setSelectedSegment(0);
}

void SmsModemSection::loadSMS() {
    // The switches go into the file's reading as they stand, so that a file which does not
    // name one leaves it as the reset left it.
    SmsModemSettings onto = SmsModemSettings::presets();
    onto.parity = SMSPortParity->selectedSegment() != 0;
    onto.flowControl = SMSPortFlowControl->selectedSegment() != 0;
    onto.xonXoff = SMSPortXON->selectedSegment() != 0;
    const SmsModemSettings stored =
        SmsModemSettings::load(ServerSuite::current().smsModemFile(), onto);

    showText(SMSCenter, stored.smsc);
    showText(SMSPort, stored.port);
    showText(SMSMaxCount, stored.rate);
    showText(SMSPIN, stored.pin);
    selectItemTitled(SMSPortSpeed, stored.speed);
    selectItemTitled(SMSPortStopBits, stored.stopBits);
    selectItemTitled(SMSPortDataBits, stored.dataBits);
    SMSPortParity->setSelectedSegment(stored.parity ? 1 : 0);
    SMSPortFlowControl->setSelectedSegment(stored.flowControl ? 1 : 0);
    SMSPortXON->setSelectedSegment(stored.xonXoff ? 1 : 0);
}

SmsModemSettings SmsModemSection::settingsFromControls() const {
    SmsModemSettings settings;
    settings.pin = SMSPIN->text();
    settings.smsc = SMSCenter->text();
    settings.rate = SMSMaxCount->text();
    settings.port = SMSPort->text();
    settings.speed = SMSPortSpeed->currentText();
    settings.stopBits = SMSPortStopBits->currentText();
    settings.dataBits = SMSPortDataBits->currentText();
    // Segment 0 is the off state; any other segment counts as on.
    settings.parity = SMSPortParity->selectedSegment() != 0;
    settings.flowControl = SMSPortFlowControl->selectedSegment() != 0;
    settings.xonXoff = SMSPortXON->selectedSegment() != 0;
    return settings;
}

void SmsModemSection::saveThen(QWidget *control, std::function<void()> saved) {
    const QString file = ServerSuite::current().smsModemFile();
    m_writes->run(
        file, control, [settings = settingsFromControls(), file] { return settings.save(file); },
        [this, saved = std::move(saved)](const WriteResult &written) {
            if (!written) {
                m_dialogs.message(written.error.translated);
                return;
            }
            saved();
        });
}

void SmsModemSection::saveSMS() {
    saveThen(buttonSaveSMS, [this] {
        m_dialogs.message(tr("SMS configuration is saved. Please restart PC to take effect."));
    });
}

void SmsModemSection::testSMS() {
    // The server's modem works from the saved file, so a test against settings that could not be
    // saved would test something else.
    saveThen(buttonTestSMS, [this] { sendTestSms(); });
}

void SmsModemSection::sendTestSms() {
    const std::optional<QString> number = m_dialogs.input(
        tr("Enter phone number to send test SMS to."), QString(), false);
    if (!number || number->isEmpty())
        return;

    // A sender per test: a second test is not lost while the first connection is still open.
    // It belongs to the section, which outlives the panel's closing, and goes once the server
    // has ended the connection (or the write bound has).
    auto *sender = new SmsRequestSender(this);
    connect(sender, &SmsRequestSender::closed, sender, &QObject::deleteLater);
    connect(sender, &SmsRequestSender::finished, this,
            [this](SmsRequestSender::Outcome outcome, const QString &reason) {
                if (outcome == SmsRequestSender::Outcome::Delivered)
                    m_dialogs.message(QCoreApplication::translate("TestSmsOutcome", kTestSmsSentNotice));
                else
                    m_dialogs.message(testSmsFailureMessage(reason));
            });
    sender->send(*number);
}
