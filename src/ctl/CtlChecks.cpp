#include "CtlChecks.h"

#include "AtomicFile.h"
#include "ServerSuite.h"
#include "SettingsLockRules.h"
#include "StorableText.h"
#include "loadSaveSettings.h"

#include <QFileInfo>

namespace CtlChecks {

std::optional<CtlReply> refuseWithoutServer() {
    const ServerSuite &suite = ServerSuite::current();
    if (QFileInfo(suite.configurationFolder()).isDir())
        return std::nullopt;
    return CtlReply::refused(
        QStringLiteral("no-server"),
        QStringLiteral("no server at %1: %2 is not a folder (give the server's install root "
                       "with --server-root)")
            .arg(suite.installRoot(), suite.configurationFolder()));
}

std::optional<CtlReply> takeWriteLock(std::optional<ConfigFolderLock> &lock, const QString &path) {
    lock.emplace(path);
    if (lock->isHeld())
        return std::nullopt;
    return CtlReply::refused(QStringLiteral("write-failed"),
                             AtomicFile::couldNotSave(path, lock->errorString()).english);
}

std::optional<CtlReply> refuseUnreadable(const QString &path, bool mustBeUtf8) {
    const AtomicFile::FileContent content = AtomicFile::readFile(path);
    if (!content.exists)
        return std::nullopt;
    if (!content.error.isEmpty())
        return CtlReply::refused(QStringLiteral("unreadable"), content.error.english);
    if (mustBeUtf8 && !decodeUtf8Strictly(content.bytes))
        return CtlReply::refused(
            QStringLiteral("unreadable"),
            QStringLiteral("%1 is not UTF-8 text; it was left as it is").arg(path));
    return std::nullopt;
}

// Call it after refuseUnreadable for the main settings file, as refuseGeneralChange does: the lock
// is judged from a value of that file.
std::optional<CtlReply> refuseWhileLocked() {
    if (!SettingsLockRules::isLocked(loadSaveSettings::GUIpasswd()))
        return std::nullopt;
    return CtlReply::refused(QStringLiteral("locked"),
                             QStringLiteral("settings are locked (nerolanctl unlock opens them)"));
}

// Exact and case-sensitive: "On" or "1" gives nothing, which callers must tell apart from a false
// for "off".
std::optional<bool> onOff(const QString &word) {
    if (word == QLatin1String("on"))
        return true;
    if (word == QLatin1String("off"))
        return false;
    return std::nullopt;
}

QString onOffWord(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

CtlReply invalidValue(const QString &field, const QString &why) {
    return CtlReply::refused(QStringLiteral("invalid-value"),
                             QStringLiteral("%1: %2; nothing was written").arg(field, why));
}

CtlReply notUtf8(const QString &what) {
    return CtlReply::refused(
        QStringLiteral("invalid-value"),
        QStringLiteral("%1 is not valid UTF-8 text; nothing was written").arg(what));
}

} // namespace CtlChecks
