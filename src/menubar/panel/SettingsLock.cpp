// SPDX-License-Identifier: Apache-2.0
// The settings lock: a password keeps the general settings read-only. Only the password's
// digest is stored, in the main settings file; a non-empty digest means locked. The
// password itself is never logged, shown or kept.
#include "PanelContent.h"

#include "Dialogs.h"
#include "PanelWriteQueue.h"
#include "SegmentedControl.h"
#include "ServerSuite.h"
#include "SettingsLockRules.h"
#include "StepperControl.h"
#include "disableControl.h"
#include "loadSaveSettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using SettingsLockRules::kLockPrompt;
using SettingsLockRules::kUnlockPrompt;
using SettingsLockRules::kWrongPassword;

namespace {
// The lock's texts are shared with nerolanctl in English; the panel shows them translated.
QString lockText(const QString &english) {
    return QCoreApplication::translate("SettingsLockRules", english.toUtf8().constData());
}
} // namespace

QList<QWidget *> PanelContent::governedControls() const {
    // The size field lies inside the stepper's frame and goes with it.
    return {buttonProjectLock, dlgUser,     dlgAlarm,        dlgDatalog, buttonPath, buttonPath2,
            langCombo,         sizeStepper, buttonCheckSize, httpport,   httpsport};
}

void PanelContent::enableGUI(bool enabled) {
    for (QWidget *control : governedControls())
        control->setEnabled(enabled);
}

std::optional<QString> PanelContent::input(const QString &prompt, const QString &defaultValue) {
    // Decided on the English prompt: a translation need not contain the word.
    const bool asksForPassword = prompt.contains(QLatin1String("Password"), Qt::CaseInsensitive);
    return m_dialogs.input(lockText(prompt), defaultValue, asksForPassword);
}

void PanelContent::showLockButtons(bool locked) {
    buttonLock->setVisible(!locked);
    buttonUnlock->setVisible(locked);
}

void PanelContent::doLock() {
    if (disableControl)
        return;
    const QString storedDigest = loadSaveSettings::GUIpasswd();
    const QString file = ServerSuite::current().mainSettingsFile();

    if (!SettingsLockRules::isLocked(storedDigest)) {
        const std::optional<QString> password = input(kLockPrompt, QString());
        if (password && !password->isEmpty()) {
            // Locked only once the digest is in the file; otherwise the operator is told why
            // the settings stay open.
            m_writes->run(
                file, buttonLock,
                [password = *password] { return loadSaveSettings::setGUIpasswd(password); },
                [this](const WriteResult &stored) {
                    if (!toldFailure(stored))
                        showLockButtons(true);
                });
            return;
        }
        showLockButtons(false);
        // Writes an empty value even where there was no line. Nothing was locked before and
        // nothing is now, so a failed write loses nothing and is not worth a message.
        m_writes->run(file, buttonLock, [] { return loadSaveSettings::setGUIpasswd(QString()); },
                      {});
        return;
    }

    const std::optional<QString> password = input(kUnlockPrompt, QString());
    if (!password || password->isEmpty()) {
        showLockButtons(true);
        return;
    }
    if (!SettingsLockRules::unlocks(*password, storedDigest)) {
        m_dialogs.message(lockText(kWrongPassword));
        showLockButtons(true);
        return;
    }
    m_writes->run(
        file, buttonUnlock, [] { return loadSaveSettings::setGUIpasswd(QString()); },
        [this](const WriteResult &stored) { showLockButtons(toldFailure(stored)); });
}
