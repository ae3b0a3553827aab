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
#include "PanelNote.h"
#include "PanelTexts.h"
#include "SectionLayout.h"
#include "SegmentedControl.h"
#include "SerialPortSection.h"
#include "ServerLanguageNames.h"
#include "ServerSuite.h"
#include "ShownValues.h"
#include "SmsModemSection.h"
#include "StatusLine.h"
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
    fileNote->clearNote();
    loadFiles();
    followFilesWhileOpen();
}

void PanelContent::loadFiles() {
    fillGeneralSettings();

    // The modem's line settings start from their defaults; the SMS file may then override
    // any of them.
    smsSection->resetLineSettings();
    serialSection->loadSerials();
    mailSection->loadSMTP();
    smsSection->loadSMS();

    offerSettings(ServerSuite::current().hasInstallTree());
    m_loaded = ShownValues::of(this);
}

PanelContent::StatusShown PanelContent::currentStatus() {
    const ServerSuite &suite = ServerSuite::current();
    if (!suite.hasInstallTree())
        return {statusCaption(), SupervisionPhase::missingText(suite.installRoot()), true, false};
    switch (SupervisionPhase::look()) {
    case SupervisionPhase::Look::Failing:
        //: Caption before the server's error text.
        return {tr("ERROR:"), myTask::getShownErrDesc(), true, true};
    case SupervisionPhase::Look::Neutral:
        return {statusCaption(), SupervisionPhase::neutralText(), false, true};
    case SupervisionPhase::Look::Healthy:
        break;
    }
    return {statusCaption(), tr("Server running"), false, true};
}

void PanelContent::showStatus() {
    const StatusShown status = currentStatus();
    showStatusLine(status);
    // No probe while there is an error to show, nor without a server.
    if (status.isError)
        return;
    // The answer comes later and redraws the tray item; the refresh does not wait for it.
    m_panel.st().setStatusik(m_panel.statusik());
    m_panel.st().getStatusInfo();
}

void PanelContent::followSupervision() {
    // Only the line: the probe on opening is the refresh's, and its answer redraws the tray
    // item, which would bring us here again.
    if (showStatusLine(currentStatus()))
        statusLine->announce();
}

QString PanelContent::statusCaption() {
    //: Caption before the server's state in the panel.
    return tr("Status:");
}

bool PanelContent::showStatusLine(const StatusShown &status) {
    buttonServerFolder->setVisible(!status.installed);
    const bool changed = statusLine->setLine(status.caption, status.text);
    const bool errorCaption = status.isError && status.caption != statusCaption();
    const QPalette scheme = m_panel.backgroundView()->palette();
    setTextColour(
        textField,
        status.isError ? PanelColours::StatusText::Error : PanelColours::StatusText::Quiet, scheme);
    setTextColour(
        idField, errorCaption ? PanelColours::StatusText::Error : PanelColours::StatusText::Caption,
        scheme);
    return changed;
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

    // Each language listed once, by its own name, with the code the server stores as the item's
    // data; refilled only when that differs, since a screen reader hears a refill as a change of
    // the value. A stored code that is not listed leaves the first item, English, showing.
    const auto &offered = GeneralSettingsRules::kOfferedLanguages;
    bool sameLanguages = langCombo->count() == qsizetype(offered.size());
    for (int i = 0; sameLanguages && i < langCombo->count(); ++i)
        sameLanguages = langCombo->itemData(i).toString() == offered[std::size_t(i)] &&
                        langCombo->itemText(i) == serverLanguageName(offered[std::size_t(i)]);
    if (!sameLanguages) {
        langCombo->clear();
        for (QStringView language : offered)
            langCombo->addItem(serverLanguageName(language), language.toString());
    }
    const int stored = langCombo->findData(loadSaveSettings::lang());
    langCombo->setCurrentIndex(stored >= 0 ? stored : 0);

    const int size = loadSaveSettings::dataSize();
    sizeStepper->setMinimum(kSizeStepperMinimum);
    sizeStepper->setMaximum(kSizeStepperMaximum);
    if (size < 0) {
        buttonCheckSize->setChecked(false);
        showText(sizeField, QString::number(kUnlimitedSizeShown));
        sizeStepper->setValue(double(kUnlimitedSizeShown));
    } else {
        // A stored size below the stepper's minimum is shown as it is.
        buttonCheckSize->setChecked(true);
        showText(sizeField, QString::number(size));
        sizeStepper->setValue(double(size));
    }
    giveIntegerFormatter(sizeField);

    showText(httpport, QString::number(loadSaveSettings::httpPort()));
    giveIntegerFormatter(httpport);
    showText(httpsport, QString::number(loadSaveSettings::httpsPort()));
    giveIntegerFormatter(httpsport);

    const bool locked = !passwordDigest.isEmpty();
    showLockButtons(locked);
    enableGUI(!locked);

    disableControl = false;
}

void PanelContent::giveIntegerFormatter(QLineEdit *field) {
    // Each opening installs a fresh formatter; the previous one goes with it. A validator of
    // another kind (the spin control's own) belongs to its widget and stays.
    const QValidator *previous =
        qobject_cast<const OnlyIntegerValueFormatter *>(field->validator());
    field->setValidator(new OnlyIntegerValueFormatter(m_dialogs, field));
    delete previous;
}
