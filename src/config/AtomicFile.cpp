#include "AtomicFile.h"

#include "ConfigFolderLock.h"
#include "FolderDescriptor.h"
#include "FolderOwnerRights.h"
#include "RegularFileRead.h"
#include "SystemErrorWording.h"
#include "TemporarySibling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

Q_LOGGING_CATEGORY(lcConfigFiles, "nerolan.config")
// Narrowed modes have a category of their own: nerolanctl tells them in its reply and keeps
// them off standard error, where they would be said twice.
Q_LOGGING_CATEGORY(lcFileModes, "nerolan.config.modes")

namespace AtomicFile {
namespace {

// How often a change is made again when the file keeps changing under us before giving up.
constexpr int kChangeAttempts = 5;

Wording couldNotRead(const QString &path, const Wording &reason) {
    return cannotReadFile(QDir::toNativeSeparators(path), reason);
}

// A secret file that everyone may read is said once per file and run: the operator may have
// chosen it for the server's account, so it is not changed, but it should not go unnoticed.
void warnOnceIfReadableByOthers(const QString &target, mode_t mode) {
    static QSet<QString> warned;
    if (!(mode & S_IROTH) || warned.contains(target))
        return;
    warned.insert(target);
    qCWarning(lcConfigFiles,
              "%s holds a password or PIN and can be read by every account on this machine "
              "(mode %04o); it keeps that mode. chmod o-r makes it private if the server does "
              "not need that.",
              qPrintable(QDir::toNativeSeparators(target)), unsigned(mode & 07777));
}

QString modeText(mode_t mode) {
    return QStringLiteral("%1").arg(unsigned(mode & 07777), 4, 8, QLatin1Char('0'));
}

QString accountName(uid_t uid) {
    return FolderOwnerRights::accountName(uid);
}

// Whether the account `uid` may read a file of `group` with `mode` that it does not own.
bool canReadAsNonOwner(uid_t uid, gid_t group, mode_t mode) {
    if (mode & S_IROTH)
        return true;
    if (!(mode & S_IRGRP))
        return false;
    const passwd *account = ::getpwuid(uid);
    if (!account)
        return false;
    if (account->pw_gid == group)
        return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const QByteArray name(account->pw_name);
    if (::getgrouplist(name.constData(), account->pw_gid, groups.data(), &count) < 0) {
        groups.resize(size_t(count));
        if (::getgrouplist(name.constData(), account->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    groups.resize(size_t(count));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// The check run and the record of changes; nerolanctl is one command per process, and the
// panel records nothing.
struct Journal {
    bool planOnly = false;
    bool recording = false;
    std::vector<FileChange> changes;
};

Journal &journal() {
    static Journal theJournal;
    return theJournal;
}

QString journalKey(const QString &path) {
    return QFileInfo(path).absoluteFilePath();
}

const FileChange *recordedChange(const QString &path) {
    for (const FileChange &change : journal().changes) {
        if (change.path == journalKey(path))
            return &change;
    }
    return nullptr;
}

void record(const QString &path, const RegularFileRead &before, const QByteArray &after) {
    if (!journal().recording)
        return;
    for (FileChange &change : journal().changes) {
        if (change.path == journalKey(path)) {
            change.after = after;
            return;
        }
    }
    journal().changes.push_back(
        {journalKey(path), before.exists ? std::optional(before.bytes) : std::nullopt, after});
}

// The file as a write reads it; in a check run, with what earlier planned writes put there.
RegularFileRead readForWrite(const FolderDescriptor &folder, const QString &name,
                             const QString &path) {
    RegularFileRead read = RegularFileRead::from(folder, name);
    if (journal().planOnly && read.error.isEmpty()) {
        if (const FileChange *planned = recordedChange(path)) {
            read.exists = true;
            read.bytes = planned->after;
        }
    }
    return read;
}

// What the new file is made of before any content is written to it.
struct Plan {
    std::optional<mode_t> mode;     // nothing: the default of a new file
    std::optional<struct stat> old; // the replaced file; nothing when there is none
    Wording notice;                 // told after the write succeeded
};

Plan planFor(const QString &shown, const EntryCheck &entry, Access access) {
    Plan plan;
    if (!entry.exists) {
        if (access != Access::KeepExisting)
            plan.mode = S_IRUSR | S_IWUSR;
        return plan;
    }
    const struct stat &status = entry.status;
    plan.old = status;
    switch (access) {
    case Access::KeepExisting:
        plan.mode = status.st_mode & 07777;
        break;
    case Access::Secret:
        warnOnceIfReadableByOthers(shown, status.st_mode);
        plan.mode = status.st_mode & 07777;
        break;
    case Access::OwnerOnly:
        plan.mode = S_IRUSR | S_IWUSR;
        if (status.st_mode & (S_IRWXG | S_IRWXO))
            //: %1 is a file path, %2 and %3 file modes such as 0644 and 0600.
            plan.notice = Wording::translate("ServerConfiguration",
                                             "%1 was readable by other accounts (mode %2); it is "
                                             "now %3, as the mail relay client accepts no other.")
                              .arg(shown, modeText(status.st_mode), modeText(*plan.mode));
        break;
    }
    return plan;
}

// Whether the old owner `owner` can read the file `writer` would leave it with; the reason when
// not. Root reads whatever the mode says.
bool ownerCanRead(uid_t owner, uid_t writer, gid_t group, mode_t mode, Wording *error) {
    if (writer == owner || owner == 0 || canReadAsNonOwner(owner, group, mode))
        return true;
    //: The reason a file was not saved: %1 and %2 are account names, %3 a file mode such as
    //: 0600. root is the system's administrator account.
    *error = Wording::translate("ServerConfiguration",
                                "it belongs to %1, and saved by %2 it would belong to %2 with mode "
                                "%3, which %1 cannot read (the server may run as %1); save it as "
                                "%1 or as root")
                 .arg(accountName(owner), accountName(writer), modeText(mode));
    return false;
}

bool isOwnGroup(gid_t group) {
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.end();
}

// Gives the new file the replaced file's owner and group. Root can; another writer keeps the
// group where it belongs to it, and refuses when the owner, who may be the account the server
// runs under, could not read the file it would get. A new file written by root goes to the
// folder's owner, for the same reason (working with that owner's rights, it already does).
bool keepOwner(TemporarySibling &file, const FolderDescriptor &folder, const Plan &plan,
               FolderOwnerRights &rights, Wording *error) {
    const std::optional<struct stat> created = file.status();
    if (!created) {
        *error = systemErrorWording(errno);
        return false;
    }
    struct stat wanted {};
    if (plan.old)
        wanted = *plan.old;
    else if (::geteuid() == 0)
        wanted = folder.status();
    else
        return true;
    if (created->st_uid == wanted.st_uid && created->st_gid == wanted.st_gid)
        return true;
    if (::geteuid() == 0) {
        // Only root gives a file away; the file is ours, reached by its descriptor.
        if (!rights.withRootRights([&] { return file.setOwner(wanted.st_uid, wanted.st_gid); })) {
            *error = file.errorString();
            return false;
        }
        return true;
    }
    // Not root: a group of ours can be kept, the owner cannot. A failure is no reason to stop.
    gid_t group = created->st_gid;
    if (created->st_gid != wanted.st_gid && file.tryGroup(wanted.st_gid))
        group = wanted.st_gid;
    return ownerCanRead(wanted.st_uid, created->st_uid, group, created->st_mode, error);
}

// What keepOwner decides, without a file to decide it on: for a check run, which creates
// nothing. A new file is made with the writer's user and group (the folder's group where the
// folder passes it on) and the plan's mode, which it always has for a file that exists.
bool ownerWouldBeKept(const FolderDescriptor &folder, const Plan &plan, Wording *error) {
    if (!plan.old || ::geteuid() == 0)
        return true;
    const struct stat &wanted = *plan.old;
    const struct stat &place = folder.status();
    gid_t group = (place.st_mode & S_ISGID) ? place.st_gid : ::getegid();
    if (group != wanted.st_gid && isOwnGroup(wanted.st_gid))
        group = wanted.st_gid;
    return ownerCanRead(wanted.st_uid, ::geteuid(), group, plan.mode.value_or(wanted.st_mode),
                        error);
}

bool sameContent(const RegularFileRead &a, const RegularFileRead &b) {
    return a.exists == b.exists && a.bytes == b.bytes && a.error == b.error;
}

// Whether replacing the file would change nothing: it holds `content` already and has the mode
// the new file would get (a looser mail relay file still needs narrowing). Its owner and group
// would be kept by a write, so they are right as they are.
bool alreadyHolds(const EntryCheck &entry, const RegularFileRead &current, const Plan &plan,
                  const QByteArray &content) {
    return entry.exists && current.readable() && current.bytes == content && plan.mode &&
           *plan.mode == (entry.status.st_mode & 07777) &&
           // The entry checked is the file that was read, not one renamed into its place since.
           entry.status.st_dev == current.status.st_dev &&
           entry.status.st_ino == current.status.st_ino;
}

enum class Attempt { Written, Unchanged, Failed, FileChanged };

// One write through a temporary file, or none when `current` (what the file holds, as read
// under the lock) is the content already. With `expected` set, the file must still hold what
// the new content was made from right before it is replaced. The caller holds the folder's lock
// and works with `rights`.
Attempt writeOnce(const FolderDescriptor &folder, const QString &name, const QByteArray &content,
                  Access access, FolderOwnerRights &rights, const RegularFileRead &current,
                  const RegularFileRead *expected, Wording *error, Wording *notice) {
    const QString shown = folder.pathOf(name);
    const QByteArray encodedName = QFile::encodeName(name);
    const EntryCheck entry = EntryCheck::of(folder, name);
    if (!entry.error.isEmpty()) {
        *error = entry.error;
        return Attempt::Failed;
    }
    // A file the operator made read-only stays as it is, although the folder would allow
    // replacing it. Checked with the rights the write has (the folder owner's, for root).
    if (entry.exists &&
        ::faccessat(folder.fd(), encodedName.constData(), W_OK, AT_EACCESS) != 0) {
        //: The reason a file was not saved: %1 is the reason from the system.
        *error = Wording::translate("ServerConfiguration", "the file is not writable (%1)")
                     .arg(systemErrorWording(errno));
        return Attempt::Failed;
    }
    const Plan plan = planFor(shown, entry, access);
    if (journal().planOnly) {
        if (alreadyHolds(entry, current, plan, content))
            return Attempt::Unchanged;
        return ownerWouldBeKept(folder, plan, error) ? Attempt::Written : Attempt::Failed;
    }
    // What killed writers left behind goes on every save, changed or not: a file that stays as
    // it is would otherwise keep their copies for good.
    TemporarySibling::removeStranded(folder, name);
    // After the checks above, so that an unchanged file is refused for the same reasons as a
    // changed one (a read-only file included), and before anything is created in the folder.
    if (alreadyHolds(entry, current, plan, content))
        return Attempt::Unchanged;

    TemporarySibling file(folder, name);
    if (!file.create(plan.mode)) {
        *error = file.errorString();
        return Attempt::Failed;
    }
    if (!keepOwner(file, folder, plan, rights, error))
        return Attempt::Failed; // `file` removes the temporary file
    if (!file.write(content) || !file.flush()) {
        *error = file.errorString();
        return Attempt::Failed;
    }
    // As late as it can be: the slow part (the flush) is behind us, so a foreign writer's
    // edit is lost only if it lands between this read and the rename.
    if (expected && !sameContent(RegularFileRead::from(folder, name), *expected))
        return Attempt::FileChanged;
    if (!file.commit()) {
        *error = file.errorString();
        return Attempt::Failed;
    }
    if (!plan.notice.isEmpty()) {
        qCWarning(lcFileModes).noquote() << plan.notice.english;
        *notice = plan.notice;
    }
    return Attempt::Written;
}

// The folder of `path`, opened for a write under `lock`, and the rights to work in it; an error
// when either cannot be had.
struct WritePlace {
    FolderDescriptor folder;
    QString name;
    std::optional<FolderOwnerRights> rights;
    Wording error;
};

void prepare(WritePlace &place, const QString &path, const ConfigFolderLock &lock) {
    if (!lock.isHeld()) {
        place.error = lock.errorString();
        return;
    }
    place.folder = FolderDescriptor::open(QFileInfo(path).absolutePath());
    place.name = QFileInfo(path).fileName();
    if (!place.folder.isOpen()) {
        place.error = place.folder.errorString();
        return;
    }
    if (lock.folderId() != std::pair(place.folder.status().st_dev, place.folder.status().st_ino)) {
        //: The reason a file was not saved: %1 is a folder path.
        place.error = Wording::translate("ServerConfiguration",
                                         "the folder %1 was replaced while it was being saved")
                          .arg(place.folder.path());
        return;
    }
    place.rights.emplace(place.folder.status());
    if (!place.rights->isActive())
        place.error = place.rights->errorString();
}

} // namespace

void planOnly() {
    journal().planOnly = true;
    journal().recording = true;
}

bool isPlanOnly() {
    return journal().planOnly;
}

void recordChanges() {
    journal().recording = true;
}

std::vector<FileChange> recordedChanges() {
    return journal().changes;
}

FileContent readFile(const QString &path) {
    if (journal().planOnly) {
        if (const FileChange *planned = recordedChange(path))
            return {true, planned->after, {}};
    }
    FileContent content;
    const FolderDescriptor folder = FolderDescriptor::open(QFileInfo(path).absolutePath());
    if (!folder.isOpen()) {
        // A missing folder holds no file; anything else about it is a reason not to read.
        struct stat status {};
        content.exists = ::stat(QFile::encodeName(path).constData(), &status) == 0;
        if (content.exists || errno != ENOENT) {
            content.exists = true;
            content.error = couldNotRead(path, folder.errorString());
        }
        return content;
    }
    const FolderOwnerRights rights(folder.status());
    if (!rights.isActive()) {
        content.exists = true;
        content.error = couldNotRead(path, rights.errorString());
        return content;
    }
    RegularFileRead read = RegularFileRead::from(folder, QFileInfo(path).fileName());
    content.exists = read.exists;
    if (!read.error.isEmpty())
        content.error = read.error;
    else
        content.bytes = std::move(read.bytes);
    return content;
}

std::optional<QByteArray> readWholeFile(const QString &path) {
    FileContent content = readFile(path);
    if (!content.readable())
        return std::nullopt;
    return std::move(content.bytes);
}

namespace {

// The outcome of a write that reached its end: written, or left alone as it already held the
// content. Either way what the file now holds is recorded for the rest of the run.
WriteResult concluded(Attempt attempt, const QString &path, const RegularFileRead &before,
                      const QByteArray &content, const Wording &notice) {
    record(path, before, content);
    if (attempt == Attempt::Unchanged)
        return WriteResult::unchanged();
    WriteResult written = WriteResult::success();
    written.notice = notice;
    return written;
}

} // namespace

WriteResult writeWhole(const QString &path, const QByteArray &content, Access access) {
    const ConfigFolderLock lock(path);
    WritePlace place;
    prepare(place, path, lock);
    if (!place.error.isEmpty())
        return WriteResult::failure(couldNotSave(path, place.error));
    Wording error;
    Wording notice;
    // Read only to tell whether the write would change anything; a file that cannot be read is
    // replaced as before, since the caller gave its whole new content.
    const RegularFileRead current = readForWrite(place.folder, place.name, path);
    const Attempt attempt = writeOnce(place.folder, place.name, content, access, *place.rights,
                                      current, nullptr, &error, &notice);
    if (attempt == Attempt::Written || attempt == Attempt::Unchanged)
        return concluded(attempt, path, current, content, notice);
    return WriteResult::failure(couldNotSave(path, error));
}

WriteResult rewrite(const QString &path, const ContentChange &change, Access access) {
    const ConfigFolderLock lock(path);
    WritePlace place;
    prepare(place, path, lock);
    if (!place.error.isEmpty())
        return WriteResult::failure(couldNotSave(path, place.error));
    for (int attempt = 0; attempt < kChangeAttempts; ++attempt) {
        const RegularFileRead before = readForWrite(place.folder, place.name, path);
        if (!before.error.isEmpty())
            return WriteResult::failure(couldNotSave(
                //: The reason a file was not saved: %1 says why it could not be read.
                path, Wording::translate("ServerConfiguration",
                                         "the file cannot be read (%1), so it was left as it is")
                          .arg(before.error)));
        const QByteArray content =
            change(before.exists ? std::optional<QByteArray>(before.bytes) : std::nullopt);
        Wording error;
        Wording notice;
        const Attempt outcome = writeOnce(place.folder, place.name, content, access,
                                          *place.rights, before, &before, &error, &notice);
        if (outcome == Attempt::Written || outcome == Attempt::Unchanged)
            return concluded(outcome, path, before, content, notice);
        if (outcome == Attempt::Failed)
            return WriteResult::failure(couldNotSave(path, error));
        // The file changed under us: make the change again on what it holds now.
    }
    return WriteResult::failure(couldNotSave(
        //: The reason a file was not saved: it changed again each time it was read.
        path, Wording::translate("ServerConfiguration", "another program kept changing the file")));
}

Wording couldNotSave(const QString &path, const Wording &reason) {
    //: %1 is a file path, %2 the reason.
    return Wording::translate("ServerConfiguration", "Could not save %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace AtomicFile
