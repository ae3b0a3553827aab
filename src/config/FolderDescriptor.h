#pragma once

#include "Wording.h"

#include <QString>

#include <sys/stat.h>

// A folder of the server's tree, opened without following any symbolic link below the server's
// install root: the account the server runs under owns that tree and could otherwise point one
// of its folders anywhere, say at a folder of root's, and root's next save would land there.
// Every file of ours is then reached relative to this descriptor (openat, renameat), so what a
// path named when it was checked is what is read and replaced.
//
// The install root itself, and a folder outside the tree (the user's own autostart folder, a
// monitoring engine's folder given on the command line), is opened as given: whoever chose that
// path chose its links too.
class FolderDescriptor {
public:
    // Opens the folder `path` (absolute or relative to the working folder).
    static FolderDescriptor open(const QString &path);

    FolderDescriptor() = default;
    ~FolderDescriptor();
    FolderDescriptor(FolderDescriptor &&other) noexcept;
    FolderDescriptor &operator=(FolderDescriptor &&other) noexcept;
    FolderDescriptor(const FolderDescriptor &) = delete;
    FolderDescriptor &operator=(const FolderDescriptor &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // The folder's path as the operator knows it, for messages.
    QString path() const { return m_path; }
    // Its owner, group and mode as opened.
    const struct stat &status() const { return m_status; }
    // Why it is not open: the path and the reason.
    Wording errorString() const { return m_error; }

    // The path of `name` in this folder, for messages.
    QString pathOf(const QString &name) const;

private:
    int m_fd = -1;
    QString m_path;
    struct stat m_status {};
    Wording m_error;
};
