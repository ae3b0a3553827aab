#pragma once

#include "Wording.h"

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

// Root works in the server's folders with the rights of the account that owns them, so the kernel
// refuses whatever that account could not do itself: a link it planted to a root-only file cannot
// be read, a folder of root's cannot be written through it. That account could change its own
// folder any way it likes, so working as it gives it nothing it did not have (as logrotate does
// with its `su` directive).
//
// Only the file system identity of the calling thread changes (fsuid, fsgid and the supplementary
// groups, by raw system calls: the C library's wrappers would change every thread of the process,
// and the tray's other threads must keep their own). Leaving the scope gives root its rights back.
// Nothing changes unless the effective user is root and the folder belongs to another account.
class FolderOwnerRights {
public:
    explicit FolderOwnerRights(const struct stat &folder);
    ~FolderOwnerRights();
    FolderOwnerRights(const FolderOwnerRights &) = delete;
    FolderOwnerRights &operator=(const FolderOwnerRights &) = delete;

    // False when the rights could not be changed; nothing may then be done in the folder.
    bool isActive() const { return m_error.isEmpty(); }
    Wording errorString() const { return m_error; }
    // Whether root works as another account now.
    bool isSwitched() const { return m_switched; }
    uid_t uid() const { return m_uid; }

    // Runs `work` with root's own rights for a moment (giving a new file the replaced file's
    // owner, which only root can), then goes back to the owner's.
    // Without a switch it just runs `work`.
    template <typename Work> auto withRootRights(Work work) {
        struct Back {
            FolderOwnerRights *rights;
            ~Back() {
                if (rights)
                    rights->enter();
            }
        };
        const Back back{m_switched ? this : nullptr};
        if (m_switched)
            leave();
        return work();
    }

    // The name of the account `uid` for messages ("user 1234" where it has none).
    static QString accountName(uid_t uid);

private:
    void enter();
    void leave();

    bool m_switched = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    std::vector<gid_t> m_groups;
    gid_t m_ownGid = 0;
    std::vector<gid_t> m_ownGroups;
    Wording m_error;
};
