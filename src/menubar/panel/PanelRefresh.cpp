// SPDX-License-Identifier: Apache-2.0
// The refresh on every opening of the panel: each control shows what the monitor and the
// configuration files say at this moment. It only reads; the one thing it sends is the
// status probe when the monitor reports no error.
#include "PanelContent.h"

#include "BackgroundView.h"
#include "GeneralSettingsRules.h"
#include "MailRelaySection.h"
#include "OnlyIntegerValueFormatter.h"
#include "PanelColours.h"
#include "PanelController.h"
#include "PanelTexts.h"
#include "SegmentedControl.h"
#include "SerialPortSection.h"
#include "ServerLanguageNames.h"
#include "ServerSuite.h"
#include "SmsModemSection.h"
#include "StepperControl.h"
#include "SupervisionPhase.h"
#include "disableControl.h"
#include "loadSaveSettings.h"
#include "myTask.h"
#include "stack.h"

#include <QCheckBox>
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

// The colour is chosen for the scheme the panel's body is drawn in.
void setTextColour(QLabel *label, PanelColours::StatusText kind, const QPalette &scheme) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, PanelColours::statusTextColour(kind, scheme));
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

    offerSettings(ServerSuite::current().hasInstallTree());
}

void PanelContent::showStatus() {
    const ServerSuite &suite = ServerSuite::current();
    const bool installed = suite.hasInstallTree();
    buttonServerFolder->setVisible(!installed);
    if (!installed) {
        showStatusLine(statusCaption(), SupervisionPhase::missingText(suite.installRoot()), true);
        return;
    }
    switch (SupervisionPhase::look()) {
    case SupervisionPhase::Look::Failing:
        // No probe while there is an error to show.
        //: Caption before the server's error text.
        showStatusLine(tr("ERROR:"), myTask::getShownErrDesc(), true);
        return;
    case SupervisionPhase::Look::Neutral:
        showStatusLine(statusCaption(), SupervisionPhase::neutralText(), false);
        break;
    case SupervisionPhase::Look::Healthy:
        showStatusLine(statusCaption(), tr("Server running"), false);
        break;
    }
    // The answer comes later and redraws the tray item; the refresh does not wait for it.
    m_panel.st().setStatusik(m_panel.statusik());
    m_panel.st().getStatusInfo();
}

QString PanelContent::statusCaption() {
    //: Caption before the server's state in the panel.
    return tr("Status:");
}

void PanelContent::showStatusLine(const QString &caption, const QString &text, bool isError) {
    idField->setText(caption);
    textField->setText(text);
    const bool errorCaption = isError && caption != statusCaption();
    const QPalette scheme = m_panel.backgroundView()->palette();
    setTextColour(textField,
                  isError ? PanelColours::StatusText::Error : PanelColours::StatusText::Quiet,
                  scheme);
    setTextColour(idField,
                  errorCaption ? PanelColours::StatusText::Error
                               : PanelColours::StatusText::Caption,
                  scheme);
    announceStatus();
}

void PanelContent::offerSettings(bool available) {
    if (!available)
        enableGUI(false); // otherwise the lock has just decided these
    for (QWidget *control :
         {static_cast<QWidget *>(buttonLock), static_cast<QWidget *>(buttonUnlock),
          static_cast<QWidget *>(serialSection), static_cast<QWidget *>(mailSection),
          static_cast<QWidget *>(smsSection)})
        control->setEnabled(available);
}

void PanelContent::announceStatus() {
    // A screen reader reads the status as one line, caption first ("ERROR: ..."); setting the
    // name tells it the line changed.
    textField->setAccessibleName(idField->text() + u' ' + textField->text());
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

    buttonProjectLock->setText(projectLocked ? PanelTexts::projectLocked()
                                             : PanelTexts::lockProject());

    // Rebuilt on every opening, so each language is listed once: by its own name, with the code
    // the server stores as the item's data. A stored code that is not listed selects nothing
    // and leaves the first item, English, showing.
    langCombo->clear();
    for (QStringView language : GeneralSettingsRules::kOfferedLanguages)
        langCombo->addItem(serverLanguageName(language), language.toString());
    if (const int stored = langCombo->findData(loadSaveSettings::lang()); stored >= 0)
        langCombo->setCurrentIndex(stored);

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
