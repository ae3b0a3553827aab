// The refresh on every opening of the panel: each control shows what the monitor and the
// configuration files say at this moment. It only reads; the one thing it sends is the
// status probe when the monitor reports no error.
#include "PanelContent.h"

#include "GeneralSettingsRules.h"
#include "MailRelaySection.h"
#include "OnlyIntegerValueFormatter.h"
#include "PanelController.h"
#include "PanelTexts.h"
#include "SegmentedControl.h"
#include "SerialPortSection.h"
#include "SmsModemSection.h"
#include "StepperControl.h"
#include "disableControl.h"
#include "loadSaveSettings.h"
#include "myTask.h"
#include "stack.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <array>

namespace {

constexpr double kSizeStepperMinimum = 10.0;
constexpr double kSizeStepperMaximum = 999999999.0;
// Shown in the size controls while there is no limit, as a starting point for setting one.
constexpr int kUnlimitedSizeShown = 1000;

const QColor kErrorColour(255, 0, 0);
const QColor kQuietColour(128, 128, 128);
const QColor kCaptionColour(0, 0, 0);

void setTextColour(QLabel *label, const QColor &colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

void PanelContent::refresh() {
    showStatus();
    fillGeneralSettings();

    // The modem's line settings start from their defaults; the SMS file may then override
    // any of them.
    smsSection->resetLineSettings();
    serialSection->loadSerials();
    mailSection->loadSMTP();
    smsSection->loadSMS();
}

void PanelContent::showStatus() {
    // Only a missing text means "no error"; an empty one is still an error.
    const QString error = myTask::getErrDesc();
    if (!error.isNull()) {
        textField->setText(error);
        idField->setText(QStringLiteral("ERROR:"));
        setTextColour(textField, kErrorColour);
        setTextColour(idField, kErrorColour);
        return;
    }
    idField->setText(QStringLiteral("Status:"));
    textField->setText(QStringLiteral("Server running"));
    setTextColour(textField, kQuietColour);
    setTextColour(idField, kCaptionColour);
    // The answer comes later and redraws the tray item; the refresh does not wait for it.
    m_panel.st().setStatusik(m_panel.statusik());
    m_panel.st().getStatusInfo();
}

void PanelContent::fillGeneralSettings() {
    const bool userLog = loadSaveSettings::isUserLog();
    const bool alarmLog = loadSaveSettings::isAlarmLog();
    const bool datalogLog = loadSaveSettings::isDatalogLog();
    const QString passwordDigest = loadSaveSettings::GUIpasswd();
    const bool projectLocked = loadSaveSettings::isProjectLocked();

    disableControl = true;

    dlgUser->setSelectedSegment(userLog ? 1 : 0);
    dlgAlarm->setSelectedSegment(alarmLog ? 1 : 0);
    dlgDatalog->setSelectedSegment(datalogLog ? 1 : 0);

    buttonProjectLock->setText(projectLocked ? PanelTexts::kProjectLocked
                                             : PanelTexts::kLockProject);

    // Rebuilt on every opening, so each language is listed once. A stored code that is not
    // listed selects nothing and leaves the first item, "en", showing.
    langCombo->clear();
    for (QStringView language : GeneralSettingsRules::kOfferedLanguages)
        langCombo->addItem(language.toString());
    const QString language = loadSaveSettings::lang();
    for (int i = 0; i < langCombo->count(); ++i) {
        if (langCombo->itemText(i) == language)
            langCombo->setCurrentIndex(i);
    }

    const int size = loadSaveSettings::dataSize();
    sizeStepper->setMinimum(kSizeStepperMinimum);
    sizeStepper->setMaximum(kSizeStepperMaximum);
    if (size < 0) {
        buttonCheckSize->setChecked(false);
        sizeField->setText(QString::number(kUnlimitedSizeShown));
        sizeStepper->setValue(double(kUnlimitedSizeShown));
    } else {
        // A stored size below the stepper's minimum is shown as it is.
        buttonCheckSize->setChecked(true);
        sizeField->setText(QString::number(size));
        sizeStepper->setValue(double(size));
    }
    giveIntegerFormatter(sizeField);

    httpport->setText(QString::number(loadSaveSettings::httpPort()));
    giveIntegerFormatter(httpport);
    httpsport->setText(QString::number(loadSaveSettings::httpsPort()));
    giveIntegerFormatter(httpsport);

    const bool locked = !passwordDigest.isEmpty();
    showLockButtons(locked);
    enableGUI(!locked);

    disableControl = false;
}

void PanelContent::giveIntegerFormatter(QLineEdit *field) {
    // Each opening installs a fresh formatter; the previous one goes with it.
    const QValidator *previous = field->validator();
    field->setValidator(new OnlyIntegerValueFormatter(m_dialogs, field));
    delete previous;
}
