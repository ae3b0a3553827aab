#pragma once

#include <QString>

// The settings lock, as both front ends apply it. Only the password's digest is stored (under
// GUIpasswd in the main settings file); a non-empty stored digest means the general settings
// are locked. The password itself is never logged, shown or kept.
namespace SettingsLockRules {

inline const QString kLockPrompt = QStringLiteral("Enter Password to Lock Settings");
inline const QString kUnlockPrompt = QStringLiteral("Enter Password to Unlock Settings");
inline const QString kWrongPassword = QStringLiteral("Wrong Password entered!");

// `storedDigest` is what loadSaveSettings::GUIpasswd() read.
bool isLocked(const QString &storedDigest);
// Exact, case-sensitive: a digest stored in any other form never matches.
bool unlocks(const QString &password, const QString &storedDigest);

} // namespace SettingsLockRules
