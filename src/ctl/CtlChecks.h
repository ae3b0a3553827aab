#pragma once

#include "ConfigFolderLock.h"
#include "CtlReply.h"

#include <QString>

#include <optional>

// Checks every nerolanctl command makes before it reads or writes one of the server's files.
namespace CtlChecks {

// A refusal when the server root has no configuration folder: nothing there to read or write.
std::optional<CtlReply> refuseWithoutServer();
// A refusal when `path` exists but cannot be read, or is not UTF-8 text. A missing file is
// fine (it reads as the defaults, as in the panel); an unreadable one must not be read as the
// defaults, or a change would overwrite what it holds.
std::optional<CtlReply> refuseUnreadable(const QString &path, bool mustBeUtf8 = true);
// Takes the configuration folder's lock into `lock` for a change of `path`, held from the load
// to the save so that another writer's change made meanwhile is not lost; a refusal when it
// cannot be had within its bound.
std::optional<CtlReply> takeWriteLock(std::optional<ConfigFolderLock> &lock, const QString &path);
// A refusal while the settings lock is set: the general settings are read-only then.
std::optional<CtlReply> refuseWhileLocked();

// "on"/"off" for the switches; nothing for any other word.
std::optional<bool> onOff(const QString &word);
QString onOffWord(bool on);

// A refusal for a value the field does not take.
CtlReply invalidValue(const QString &field, const QString &why);
// A refusal for bytes that are not UTF-8 text (`what`: where they came from). Decoded anyway
// they would turn into other characters and store another folder or password than meant.
CtlReply notUtf8(const QString &what);

} // namespace CtlChecks
