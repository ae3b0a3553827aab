// SPDX-License-Identifier: Apache-2.0
// The general settings actions of the panel: each stores its control's value in the main
// settings file and, for the logging switches, then tells the running server. The writes go
// through the panel's write queue, so that a lock held by another writer never freezes the
// panel: each action takes its control's value when the operator acts and says the outcome
// once the file took it, or could not.
#include "PanelContent.h"

#include "DecimalText.h"
#include "Dialogs.h"
#include "GeneralSettingsRules.h"
#include "LoggingSwitchChange.h"
#include "PanelController.h"
#include "PanelTexts.h"
#include "PanelWriteQueue.h"
#include "SegmentedControl.h"
#include "ServerSuite.h"
#include "StepperControl.h"
#include "disableControl.h"
#include "loadSaveSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <optional>

namespace {


// Told instead of storing the nearest limit, which would be another value than the one typed.
QString outOfRange(const QString &typed) {
    //: %1 is the number the operator typed, %2 and %3 the smallest and largest number the
    //: server's settings file holds.
    return QCoreApplication::translate("PanelContent",
                                       "%1 is out of range: the settings file holds numbers from "
                                       "%2 to %3. The setting was not changed.")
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

QString mainSettingsFile() {
    return ServerSuite::current().mainSettingsFile();
}

bool isStoredOn(LoggingSwitch which) {
    switch (which) {
    case LoggingSwitch::User:
        return loadSaveSettings::isUserLog();
    case LoggingSwitch::Alarm:
        return loadSaveSettings::isAlarmLog();
    case LoggingSwitch::Datalog:
        return loadSaveSettings::isDatalogLog();
    }
    return false;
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
    m_writes->run(
        mainSettingsFile(), field, [store, port = *port] { return store(port); },
        [this](const WriteResult &stored) {
            if (toldFailure(stored))
                return;
            //: The server's web interface port (HTTP or HTTPS) was stored; it takes effect
            //: after a restart of the computer.
            m_dialogs.message(tr("Default www port is changed. Please restart PC to take effect."));
        });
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
    m_writes->run(
        mainSettingsFile(), buttonPath,
        [chosen = *chosen] { return GeneralSettingsRules::changeProjectFolder(chosen); },
        [this](const WriteResult &stored) {
            if (toldFailure(stored))
                return;
            m_dialogs.message(tr("Project Directory changed. Please restart PC to take effect."));
        });
}

void PanelContent::doChangePath2() {
    if (disableControl)
        return;
    const std::optional<QString> chosen = m_dialogs.chooseDirectory();
    if (!chosen)
        return;
    m_writes->run(
        mainSettingsFile(), buttonPath2,
        [chosen = *chosen] { return GeneralSettingsRules::changeDatalogFolder(chosen); },
        [this](const WriteResult &stored) {
            if (toldFailure(stored))
                return;
            m_dialogs.message(tr("Data Log directory changed. Please restart PC to take effect."));
        });
}

void PanelContent::changeLanguage() {
    // The items' data are the language codes as the server stores them.
    const int index = langCombo->currentIndex();
    if (index < 0)
        return;
    m_writes->run(
        mainSettingsFile(), langCombo,
        [language = langCombo->itemData(index).toString()] {
            return loadSaveSettings::setLang(language);
        },
        [this](const WriteResult &stored) { toldFailure(stored); });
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
    m_writes->run(
        mainSettingsFile(), buttonCheckSize,
        [stored = GeneralSettingsRules::storedDataSize(limited, size)] {
            return loadSaveSettings::setDataSize(stored);
        },
        [this](const WriteResult &stored) { toldFailure(stored); });
}

void PanelContent::stepperActionLimitDatalogs() {
    // Stepping only shows the new limit; the check box's action stores it.
    sizeField->setText(QString::number(truncatedToInt32(sizeStepper->value())));
}

void PanelContent::updateStepper() {
    sizeStepper->setValue(double(leadingDecimalInt32(sizeField->text())));
}

void PanelContent::switchLoggingOnceStored(SegmentedControl *control, LoggingSwitch which) {
    const bool on = control->selectedSegment() == 1;
    m_writes->run(
        mainSettingsFile(), control,
        [this, which, on] { return switchLogging(m_panel.st(), which, on); },
        [this, control, which](const WriteResult &stored) {
            // The switch shows what the server runs with and starts with: after a failure
            // that is the stored state again, not the segment the operator clicked.
            control->setSelectedSegment(isStoredOn(which) ? 1 : 0);
            toldFailure(stored);
        });
}

void PanelContent::doDlgUser() {
    if (disableControl)
        return;
    switchLoggingOnceStored(dlgUser, LoggingSwitch::User);
}

void PanelContent::doDlgAlarm() {
    switchLoggingOnceStored(dlgAlarm, LoggingSwitch::Alarm);
}

void PanelContent::doDlgDlg() {
    switchLoggingOnceStored(dlgDatalog, LoggingSwitch::Datalog);
}

void PanelContent::lockProject() {
    m_writes->run(
        mainSettingsFile(), buttonProjectLock,
        // Read under the lock with the write, so the toggle turns what the file holds now.
        [] { return loadSaveSettings::lockProject(!loadSaveSettings::isProjectLocked()); },
        [this](const WriteResult &stored) {
            // The title follows what the file holds: after a failed write it stays as it was.
            if (toldFailure(stored))
                return;
            buttonProjectLock->setText(loadSaveSettings::isProjectLocked()
                                           ? PanelTexts::projectLocked()
                                           : PanelTexts::lockProject());
        });
}
