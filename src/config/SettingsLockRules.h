#pragma once

#include <QString>
#include <QtGlobal>

// The settings lock, as both front ends apply it. Only the password's digest is stored (under
// GUIpasswd in the main settings file); a non-empty stored digest means the general settings
// are locked. The password itself is never logged, shown or kept.
namespace SettingsLockRules {

// In English, as nerolanctl asks; the tray shows them translated under this context.
inline const QString kLockPrompt =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsLockRules", "Enter Password to Lock Settings"));
inline const QString kUnlockPrompt =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsLockRules", "Enter Password to Unlock Settings"));
inline const QString kWrongPassword =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsLockRules", "Wrong Password entered!"));

// `storedDigest` is what loadSaveSettings::GUIpasswd() read.
bool isLocked(const QString &storedDigest);
// Exact, case-sensitive: a digest stored in any other form never matches.
bool unlocks(const QString &password, const QString &storedDigest);

} // namespace SettingsLockRules
