#pragma once

#include "Wording.h"

#include <QList>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// Who holds a flock() on a folder, from the kernel's table of locks (/proc/locks) and each
// holder's process status. Any account that may merely read a folder can lock it, so a holder
// that could not write the folder is no writer of ours: it must not keep root (or the server's
// own account) from saving. And when a real writer keeps the lock too long, the operator is
// told which process it is, as package managers do.
struct FolderLockHolder {
    pid_t pid = 0; // 0: the holder is in a process this one cannot see (another PID namespace)
    QString command;
    QString account;
    bool canWriteFolder = true; // assumed where it cannot be told

    // "process 1234 (flock) of nobody", for messages.
    Wording description() const;
};

// The processes holding a flock() on `folder` now (not the ones waiting for it).
QList<FolderLockHolder> folderLockHolders(const struct stat &folder);
