#pragma once

#include "Wording.h"

#include <QString>

#include <chrono>
#include <sys/types.h>
#include <utility>

// Serialises our writers' read-change-write of the server's configuration files: the panel, the
// tray and every nerolanctl process take this lock before they read what they are about to
// change and hold it until the new file is renamed into place. Without it two writers read the
// same old content and the later rename silently drops the earlier change.
//
// The lock is an advisory flock() on the folder that holds the file, not on the file itself
// and not on a lock file beside it:
// - the file's inode is replaced by every save (rename over it), so a lock on the file would
//   guard an inode that is already gone for the next writer;
// - a lock file would be a stray file of ours in the server's folder, created by whichever
//   account wrote first: made by root it could keep the server's own account from locking;
// - the folder is there whenever there is something to write, and every account that may
//   replace a file in it can open it.
// Every account that may read the folder can lock it too; a holder that could not write there is
// not waited for (FolderLockHolders), so such an account cannot keep the writers out.
// One lock per folder: all four files live in one folder and are small, so finer locks would
// win nothing. Foreign programs (an editor, the server) do not take it; for them the last
// "unchanged since read" check in AtomicFile remains.
//
// Within one process the lock is counted, so a command that holds it around a load and a save
// can call writers that take it again. Writes of one process happen one at a time (the panel
// writes from its event loop), as TemporarySibling already assumes.
class ConfigFolderLock {
public:
    // How long a writer waits for another writer before it gives up and changes nothing. Our
    // writers hold the lock for one small file's write and flush, so this is only reached when
    // a writer hangs (stopped, or stuck on a dead disk); the panel must not freeze longer.
    static constexpr std::chrono::milliseconds kDefaultWaitBound{5000};

    // Locks the folder of `file` (opened as FolderDescriptor does, following no link the server's
    // account planted), waiting at most the process's wait bound for another writer. A lock
    // held only by processes whose accounts could not write the folder is not waited for.
    explicit ConfigFolderLock(const QString &file);
    // The same with a bound of its own: a zero bound only tries once, for a caller that must not
    // block (the panel tries again from its event loop while it shows that it is busy).
    ConfigFolderLock(const QString &file, std::chrono::milliseconds bound);
    ~ConfigFolderLock();
    ConfigFolderLock(const ConfigFolderLock &) = delete;
    ConfigFolderLock &operator=(const ConfigFolderLock &) = delete;

    bool isHeld() const { return m_held; }
    // The locked folder (device and inode), so that a writer can tell that the folder it opened
    // for the write is the one locked.
    std::pair<dev_t, ino_t> folderId() const { return m_folder; }
    // Not held only because another writer held the lock for the whole bound: trying again
    // later may succeed. False when held, and for every other failure.
    bool heldByAnotherWriter() const { return m_busy; }
    // Who held it then ("process 1234 (flock) of nerolan"), for a caller that waited in its own
    // way and refuses with busyRefusal().
    Wording holderDescription() const { return m_holders; }
    // Why the lock is not held, in words for the operator; names the holder when another
    // writer kept it.
    Wording errorString() const { return m_error; }

    // The refusal when another writer (`holders`) kept the settings in `folder` locked for the
    // whole of `bound`.
    static Wording busyRefusal(const QString &folder, const Wording &holders,
                               std::chrono::milliseconds bound);

    // For tests that hold the lock from outside and want the refusal quickly.
    static void setWaitBound(std::chrono::milliseconds bound);

private:
    std::pair<dev_t, ino_t> m_folder{};
    bool m_held = false;
    bool m_busy = false;
    Wording m_holders;
    Wording m_error;
};
