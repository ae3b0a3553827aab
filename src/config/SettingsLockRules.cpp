/*
 * Tells from the stored digest whether the settings are locked, and compares a password's digest
 * with it.
 */
#include "SettingsLockRules.h"

#include "loadSaveSettings.h"

namespace SettingsLockRules {

bool isLocked(const QString &storedDigest) {
    return !storedDigest.isEmpty();
}

bool unlocks(const QString &password, const QString &storedDigest) {
    return loadSaveSettings::md5(password) == storedDigest;
}

} // namespace SettingsLockRules
