#pragma once

#include "FolderDescriptor.h"
#include "Wording.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

// The new content of a file is written next to it under a name of its own,
// ".<name>.saving-<pid>-<random>", and then renamed over the file in one step. The name says
// which process was writing, so a copy stranded by a writer that was killed before its rename can
// be told apart from the server's files, from the operator's own copies and from a save that is
// still under way in another live process, and removed on a later save. The random part makes
// the name unguessable: an account that may write the folder cannot plant something under the
// name a coming save will use (the file is created exclusively, and a clash draws a new name).
//
// Everything happens relative to the folder's descriptor; nothing is looked up by path.
//
// Writes of one process happen one at a time (the panel saves from the event loop).
class TemporarySibling {
public:
    // `targetName` is the name of the file to replace in `folder`, which outlives this object.
    TemporarySibling(const FolderDescriptor &folder, QString targetName);
    ~TemporarySibling(); // removes the temporary file unless it was committed
    TemporarySibling(const TemporarySibling &) = delete;
    TemporarySibling &operator=(const TemporarySibling &) = delete;

    // Creates the temporary file with `mode` set before any byte is written; without a mode it
    // gets what a new file gets (0666 less the umask).
    bool create(std::optional<mode_t> mode);
    // Gives the file to `owner` and `group` (-1 keeps either); only root may give it away.
    bool setOwner(uid_t owner, gid_t group);
    // The file's status as created (its owner, group and mode).
    std::optional<struct stat> status() const;
    // Gives the file to `group` if this process may (a group it belongs to); false otherwise,
    // and the file stays as it was.
    bool tryGroup(gid_t group);
    bool write(const QByteArray &content);
    // Flushes the content to disk and closes the file; the target is not touched yet.
    bool flush();
    // Renames over the target (flushing first if that was not done); afterwards the target
    // holds the content.
    bool commit();

    Wording errorString() const { return m_error; }

    // Removes the temporary files other writers of `targetName` left behind when they were
    // killed mid-save: those whose process is gone. Only regular files are removed.
    static void removeStranded(const FolderDescriptor &folder, const QString &targetName);

private:
    bool fail(int error); // keeps the system's reason, removes the file
    void discard(); // closes and removes the temporary file unless it was committed

    const FolderDescriptor &m_folder;
    QByteArray m_target;
    QByteArray m_name; // the temporary file's, once created
    int m_fd = -1;
    bool m_flushed = false;
    bool m_done = false; // committed, or removed: nothing left to clean up
    Wording m_error;
};
