#include "FolderLockHolders.h"

#include "FolderOwnerRights.h"

#include <QByteArrayList>
#include <QFile>

#include <optional>
#include <sys/sysmacros.h>

namespace {

// The lines of a file of /proc; nothing when it cannot be read. These files report no size, so
// they are read to their end; the bound only guards against a runaway.
QByteArrayList procLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4 * 1024 * 1024).split('\n');
}

struct Credentials {
    uid_t fsUid = 0;
    gid_t fsGid = 0;
    QList<gid_t> groups;
};

// The file system identity of `pid` ("Uid:" real, effective, saved, file system), which is
// what the kernel checks a write in the folder against.
std::optional<Credentials> credentialsOf(pid_t pid) {
    Credentials credentials;
    bool haveUid = false;
    bool haveGid = false;
    for (const QByteArray &line : procLines(QStringLiteral("/proc/%1/status").arg(pid))) {
        const QByteArrayList fields = line.simplified().split(' ');
        // With "Uid: 1000 1000 1000 1000" the label is field 0, so the file system id is field 4.
        if (fields.size() >= 5 && fields[0] == "Uid:") {
            credentials.fsUid = uid_t(fields[4].toUInt(&haveUid));
        } else if (fields.size() >= 5 && fields[0] == "Gid:") {
            credentials.fsGid = gid_t(fields[4].toUInt(&haveGid));
        } else if (fields.size() >= 1 && fields[0] == "Groups:") {
            for (qsizetype i = 1; i < fields.size(); ++i)
                if (!fields[i].isEmpty())
                    credentials.groups.append(gid_t(fields[i].toUInt()));
        }
    }
    // Both ids are needed for a verdict; a process that has exited leaves them unset.
    if (!haveUid || !haveGid)
        return std::nullopt;
    return credentials;
}

bool mayWrite(const Credentials &who, const struct stat &folder) {
    if (who.fsUid == 0)
        return true;
    // Only the first matching class counts, as in the kernel: with mode 0570 the owner is refused
    // although members of the group may write.
    if (who.fsUid == folder.st_uid)
        return folder.st_mode & S_IWUSR;
    if (who.fsGid == folder.st_gid || who.groups.contains(folder.st_gid))
        return folder.st_mode & S_IWGRP;
    return folder.st_mode & S_IWOTH;
}

QString commandOf(pid_t pid) {
    const QByteArrayList lines = procLines(QStringLiteral("/proc/%1/comm").arg(pid));
    return lines.isEmpty() ? QString() : QString::fromLocal8Bit(lines.first());
}

} // namespace

// Each names one process holding the lock, in a list after "another writer of the settings".
Wording FolderLockHolder::description() const {
    const QString number = QString::number(pid);
    if (pid == 0)
        //: A process holding the lock that this program cannot see (another PID namespace).
        return Wording::translate("ServerConfiguration", "a process outside this one's view");
    if (!command.isEmpty() && !account.isEmpty())
        //: %1 is a process id, %2 the program's name, %3 the account it runs as.
        return Wording::translate("ServerConfiguration", "process %1 (%2) of %3")
            .arg(number, command, account);
    if (!command.isEmpty())
        //: %1 is a process id, %2 the program's name.
        return Wording::translate("ServerConfiguration", "process %1 (%2)").arg(number, command);
    if (!account.isEmpty())
        //: %1 is a process id, %2 the account it runs as.
        return Wording::translate("ServerConfiguration", "process %1 of %2").arg(number, account);
    //: %1 is a process id.
    return Wording::translate("ServerConfiguration", "process %1").arg(number);
}

// The folder is matched as text, with the device numbers in hexadecimal of at least two digits and
// the inode in decimal: device 8:1 with inode 5678 is looked for as 08:01:5678.
QList<FolderLockHolder> folderLockHolders(const struct stat &folder) {
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; waiters read "1: -> FLOCK ...".
    const QByteArray inode = QStringLiteral("%1:%2:%3")
                                 .arg(major(folder.st_dev), 2, 16, QLatin1Char('0'))
                                 .arg(minor(folder.st_dev), 2, 16, QLatin1Char('0'))
                                 .arg(quint64(folder.st_ino))
                                 .toLatin1();
    QList<FolderLockHolder> holders;
    for (const QByteArray &line : procLines(QStringLiteral("/proc/locks"))) {
        const QByteArrayList fields = line.simplified().split(' ');
        // Shared locks are taken too, since field 3 is not looked at: they also refuse an
        // exclusive lock.
        if (fields.size() < 6 || fields[1] == "->" || fields[1] != "FLOCK" || fields[5] != inode)
            continue;
        FolderLockHolder holder;
        holder.pid = pid_t(fields[4].toInt());
        if (holder.pid > 0) {
            holder.command = commandOf(holder.pid);
            // Without credentials canWriteFolder stays true, so ConfigFolderLock keeps waiting for
            // this holder rather than writing past it.
            if (const std::optional<Credentials> credentials = credentialsOf(holder.pid)) {
                holder.account = FolderOwnerRights::accountName(credentials->fsUid);
                holder.canWriteFolder = mayWrite(*credentials, folder);
            }
        }
        holders.append(holder);
    }
    return holders;
}
