// SPDX-License-Identifier: Apache-2.0
// The general settings actions of the panel: each stores its control's value in the main
// settings file and, for the logging switches, tells the running server at once.
#include "PanelContent.h"

#include "DecimalText.h"
#include "Dialogs.h"
#include "GeneralSettingsRules.h"
#include "LoggingSwitchChange.h"
#include "PanelController.h"
#include "PanelTexts.h"
#include "SegmentedControl.h"
#include "StepperControl.h"
#include "disableControl.h"
#include "loadSaveSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <optional>

namespace {


// Told instead of storing the nearest limit, which would be another value than the one typed.
QString outOfRange(const QString &typed) {
    return QStringLiteral("%1 is out of range: the settings file holds numbers from %2 to %3. "
                          "The setting was not changed.")
        .arg(typed.trimmed())
        .arg(std::numeric_limits<int>::min())
        .arg(std::numeric_limits<int>::max());
}

// The stepper's value as a 32-bit integer, truncated toward zero as a C cast does; values
// beyond the range (which the stepper's own range never reaches) end at its limits.
int truncatedToInt32(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::trunc(value));
}

} // namespace

void PanelContent::storeWebPort(QLineEdit *field, WriteResult (*store)(int)) {
    // No port range check: an empty field stores 0 and a negative number is stored as typed,
    // as the server has always been given them. Beyond what the file holds it is refused.
    const std::optional<int> port = GeneralSettingsRules::storableIntegerTextValue(field->text());
    if (!port) {
        m_dialogs.message(outOfRange(field->text()));
        return;
    }
    if (toldFailure(store(*port)))
        return;
    //: The server's web interface port (HTTP or HTTPS) was stored; it takes effect after a restart
    //: of the computer.
    m_dialogs.message(tr("Default www port is changed. Please restart PC to take effect."));
}

void PanelContent::setHttpportaction() {
    storeWebPort(httpport, &loadSaveSettings::setHttpPort);
}

void PanelContent::setHttpsportaction() {
    storeWebPort(httpsport, &loadSaveSettings::setHttpsPort);
}

void PanelContent::doChangePath() {
    if (disableControl)
        return;
    const std::optional<QString> chosen = m_dialogs.chooseDirectory();
    if (!chosen)
        return;
    if (toldFailure(GeneralSettingsRules::changeProjectFolder(*chosen)))
        return;
    m_dialogs.message(tr("Project Directory changed. Please restart PC to take effect."));
}

void PanelContent::doChangePath2() {
    if (disableControl)
        return;
    const std::optional<QString> chosen = m_dialogs.chooseDirectory();
    if (!chosen)
        return;
    if (toldFailure(GeneralSettingsRules::changeDatalogFolder(*chosen)))
        return;
    m_dialogs.message(tr("Data Log directory changed. Please restart PC to take effect."));
}

void PanelContent::changeLanguage() {
    // The item titles are the language codes as the server stores them.
    const int index = langCombo->currentIndex();
    if (index < 0)
        return;
    toldFailure(loadSaveSettings::setLang(langCombo->itemText(index)));
}

void PanelContent::checkBoxActionLimitDatalogs() {
    const int size = leadingDecimalInt32(sizeField->text());
    sizeStepper->setValue(double(size));
    // Off means no limit. The field's value is stored as it stands, outside the stepper's
    // range too.
    const bool limited = buttonCheckSize->isChecked();
    if (limited && !GeneralSettingsRules::storableIntegerTextValue(sizeField->text())) {
        m_dialogs.message(outOfRange(sizeField->text()));
        return;
    }
    toldFailure(loadSaveSettings::setDataSize(GeneralSettingsRules::storedDataSize(limited, size)));
}

void PanelContent::stepperActionLimitDatalogs() {
    // Stepping only shows the new limit; the check box's action stores it.
    sizeField->setText(QString::number(truncatedToInt32(sizeStepper->value())));
}

void PanelContent::updateStepper() {
    sizeStepper->setValue(double(leadingDecimalInt32(sizeField->text())));
}

void PanelContent::doDlgUser() {
    if (disableControl)
        return;
    toldFailure(switchLogging(m_panel.st(), LoggingSwitch::User, dlgUser->selectedSegment() == 1));
}

void PanelContent::doDlgAlarm() {
    toldFailure(
        switchLogging(m_panel.st(), LoggingSwitch::Alarm, dlgAlarm->selectedSegment() == 1));
}

void PanelContent::doDlgDlg() {
    toldFailure(
        switchLogging(m_panel.st(), LoggingSwitch::Datalog, dlgDatalog->selectedSegment() == 1));
}

void PanelContent::lockProject() {
    const bool locked = !loadSaveSettings::isProjectLocked();
    // The title follows what the file holds: after a failed write it stays as it was.
    if (toldFailure(loadSaveSettings::lockProject(locked)))
        return;
    buttonProjectLock->setText(locked ? PanelTexts::projectLocked() : PanelTexts::lockProject());
}
