// The general settings actions of the panel: each stores its control's value in the main
// settings file and, for the logging switches, tells the running server at once.
#include "PanelContent.h"

#include "DecimalText.h"
#include "Dialogs.h"
#include "PanelController.h"
#include "PanelTexts.h"
#include "SegmentedControl.h"
#include "StepperControl.h"
#include "disableControl.h"
#include "loadSaveSettings.h"
#include "stack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

Q_LOGGING_CATEGORY(lcSettings, "nerolan.panel.settings")

namespace {

const QString kWebPortNotice =
    QStringLiteral("Default www port is changed. Please restart PC to take effect.");
const QString kProjectFolderNotice =
    QStringLiteral("Project Directory changed. Please restart PC to take effect.");
const QString kDatalogFolderNotice =
    QStringLiteral("Data Log directory changed. Please restart PC to take effect.");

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
    // No range check: an empty field stores 0 and a negative number is stored as typed,
    // as the server has always been given them.
    if (toldFailure(store(leadingDecimalInt32(field->text()))))
        return;
    m_dialogs.message(kWebPortNotice);
}

void PanelContent::setHttpportaction() {
    storeWebPort(httpport, &loadSaveSettings::setHttpPort);
}

void PanelContent::setHttpsportaction() {
    storeWebPort(httpsport, &loadSaveSettings::setHttpsPort);
}

bool PanelContent::createFolderOrTell(const QString &path) {
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    std::filesystem::create_directories(folder, error);
    // An existing folder counts as created; anything else in its place does not.
    if (!error && QFileInfo(path).isDir())
        return true;
    qCWarning(lcSettings).noquote() << QStringLiteral("Error: Create folder failed %1").arg(path);
    const QString reason = error ? QString::fromLocal8Bit(error.message())
                                 : QStringLiteral("something else of that name is there");
    m_dialogs.message(QStringLiteral("The folder %1 could not be created (%2). The setting "
                                     "was not changed.")
                          .arg(path, reason));
    return false;
}

void PanelContent::doChangePath() {
    if (disableControl)
        return;
    const std::optional<QString> chosen = m_dialogs.chooseDirectory();
    if (!chosen)
        return;
    const QString projectFolder = QStringLiteral("%1/prj").arg(*chosen);
    if (!createFolderOrTell(projectFolder))
        return;
    if (toldFailure(loadSaveSettings::changeSettings(
            QLatin1String(loadSaveSettings::kProjectFolderKey), projectFolder)))
        return;
    m_dialogs.message(kProjectFolderNotice);
}

void PanelContent::doChangePath2() {
    if (disableControl)
        return;
    const std::optional<QString> chosen = m_dialogs.chooseDirectory();
    if (!chosen)
        return;
    const QString datalogFolder = *chosen;
    if (!createFolderOrTell(datalogFolder))
        return;
    // The FTP user's folder is named, not created: the server makes it when it needs it.
    if (toldFailure(loadSaveSettings::changeSettings(
            QLatin1String(loadSaveSettings::kDatalogFolderKey), datalogFolder)))
        return;
    if (toldFailure(
            loadSaveSettings::changeSettings(QLatin1String(loadSaveSettings::kFtpUserFolderKey),
                                             QStringLiteral("%1/ftpuser").arg(datalogFolder))))
        return;
    m_dialogs.message(kDatalogFolderNotice);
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
    toldFailure(loadSaveSettings::setDataSize(limited ? size : -1));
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
    const bool on = dlgUser->selectedSegment() == 1;
    const WriteResult stored = loadSaveSettings::setUserLog(on);
    // The running server is told whether or not the file could be written: the operator's
    // switch takes effect now, and the message below says it will not survive a restart.
    m_panel.st().setUserLog(on);
    toldFailure(stored);
}

void PanelContent::doDlgAlarm() {
    const bool on = dlgAlarm->selectedSegment() == 1;
    const WriteResult stored = loadSaveSettings::setAlarmLog(on);
    m_panel.st().setAlarmLog(on);
    toldFailure(stored);
}

void PanelContent::doDlgDlg() {
    const bool on = dlgDatalog->selectedSegment() == 1;
    const WriteResult stored = loadSaveSettings::setDatalogLog(on);
    m_panel.st().setDlgLog(on);
    toldFailure(stored);
}

void PanelContent::lockProject() {
    const bool locked = !loadSaveSettings::isProjectLocked();
    // The title follows what the file holds: after a failed write it stays as it was.
    if (toldFailure(loadSaveSettings::lockProject(locked)))
        return;
    buttonProjectLock->setText(locked ? PanelTexts::kProjectLocked : PanelTexts::kLockProject);
}
