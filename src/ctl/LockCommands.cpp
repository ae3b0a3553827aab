// SPDX-License-Identifier: Apache-2.0
// lock and unlock: the settings lock, with the panel's prompts and digest.
#include "CtlCommands.h"

#include "CtlChecks.h"
#include "SecretInput.h"
#include "ServerSuite.h"
#include "SettingsLockRules.h"
#include "loadSaveSettings.h"

using namespace CtlChecks;

namespace {

// The reply for each successful outcome of both commands. locked is the state after the command,
// changed whether the file was written, so locking again with the same password gives locked true
// and changed false.
CtlReply lockState(bool locked, const QString &line, bool changed) {
    CtlReply reply;
    reply.lines << line;
    reply.fields.insert(QStringLiteral("locked"), locked);
    reply.tellChanged(changed);
    return reply;
}

// Runs first in both commands, before any prompt; an empty result means go on. The usage message
// names the command but not the argument, which may be a password typed in the wrong place.
std::optional<CtlReply> refuseArgumentsOrUnreadable(const CtlOptions &options) {
    if (!options.arguments.isEmpty())
        return CtlReply::usage(QStringLiteral("%1 takes no arguments; the password is read from "
                                              "the terminal or standard input")
                                   .arg(options.command));
    return refuseUnreadable(ServerSuite::current().mainSettingsFile(), false);
}

CtlReply noPassword(const QString &what) {
    return CtlReply::refused(
        QStringLiteral("invalid-value"),
        QStringLiteral("no password given: %1; nothing was written").arg(what));
}

} // namespace

CtlReply lockCommand(const CtlOptions &options) {
    if (std::optional<CtlReply> refusal = refuseArgumentsOrUnreadable(options))
        return *refusal;
    const QString storedDigest = loadSaveSettings::GUIpasswd();
    const bool locked = SettingsLockRules::isLocked(storedDigest);
    bool undecodable = false;
    const std::optional<QString> password =
        readSecret(SettingsLockRules::kLockPrompt, &undecodable);
    if (undecodable)
        return notUtf8(QStringLiteral("The password on standard input"));
    // The panel stores an empty value for an empty answer, which locks nothing; a script that
    // fed no password has made a mistake worth hearing about.
    if (!password || password->isEmpty())
        return noPassword(locked ? QStringLiteral("the settings stay locked")
                                 : QStringLiteral("the settings stay unlocked"));
    if (locked) {
        // Locked with this password already: what a configuration run asked for is in place.
        // With another one, a second lock would replace the password without knowing the first.
        if (SettingsLockRules::unlocks(*password, storedDigest))
            return lockState(true, QStringLiteral("settings locked"), false);
        return CtlReply::refused(QStringLiteral("locked"),
                                 QStringLiteral("settings are locked already; unlock them first"));
    }
    const WriteResult written = loadSaveSettings::setGUIpasswd(*password);
    if (!written)
        return CtlReply::refused(QStringLiteral("write-failed"), written.error.english);
    return lockState(true, QStringLiteral("settings locked"), written.changed);
}

CtlReply unlockCommand(const CtlOptions &options) {
    if (std::optional<CtlReply> refusal = refuseArgumentsOrUnreadable(options))
        return *refusal;
    const QString storedDigest = loadSaveSettings::GUIpasswd();
    if (!SettingsLockRules::isLocked(storedDigest))
        return lockState(false, QStringLiteral("settings are not locked"), false);
    bool undecodable = false;
    const std::optional<QString> password =
        readSecret(SettingsLockRules::kUnlockPrompt, &undecodable);
    if (undecodable)
        return notUtf8(QStringLiteral("The password on standard input"));
    if (!password || password->isEmpty())
        return noPassword(QStringLiteral("the settings stay locked"));
    if (!SettingsLockRules::unlocks(*password, storedDigest))
        return CtlReply::refused(QStringLiteral("wrong-password"),
                                 SettingsLockRules::kWrongPassword);
    const WriteResult written = loadSaveSettings::setGUIpasswd(QString());
    if (!written)
        return CtlReply::refused(QStringLiteral("write-failed"), written.error.english);
    return lockState(false, QStringLiteral("settings unlocked"), written.changed);
}
