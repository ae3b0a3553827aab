#pragma once

#include "WriteResult.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Every read and write of one of the server's configuration files goes through here. The server reads
// these files at any moment, so a file is never written in place: the new content goes to a
// temporary file in the same folder, which then replaces the file in one step. A failure at any
// point leaves the old file as it was and is reported to the caller.
//
// Every write holds the folder's ConfigFolderLock, so our own writers (panel, tray, every
// nerolanctl) never overwrite each other's changes. A replaced file keeps its owner and group:
// root (sudo, a configuration tool with become) gives the new file to the old file's owner, as
// the server may read it under that account. A writer that cannot keep the owner refuses when
// the old owner could not read the new file.
namespace AtomicFile {

enum class Access {
    KeepExisting, // the replaced file's permission bits; a new file gets the usual default
    // For files holding a PIN in clear text: a new file is made 0600. An existing file keeps
    // its bits, since the server may read it under another account and narrowing them would
    // silence its alerts; if anyone may read it, that is logged once.
    Secret,
    // Always 0600: the mail relay client, run as the file's owner, refuses a file holding a
    // password that group or others can read, so a looser file would stop every alert mail.
    // A looser existing file is narrowed, logged once and told in the result's notice.
    OwnerOnly,
};

// One of the server's files as read: missing, its bytes, or why it could not be read.
struct FileContent {
    bool exists = false;
    QByteArray bytes;
    Wording error; // "cannot read <path>: <reason>", or "<path> is a named pipe, ..."

    bool readable() const { return exists && error.isEmpty(); }
};

// Reads a file as every reader and writer here does: its folder reached without following a
// link the server's account planted (FolderDescriptor), with the folder owner's rights when root
// reads (FolderOwnerRights), and only a regular file, of a bounded size (RegularFileRead).
FileContent readFile(const QString &path);
// The whole file, or nothing when it is missing or cannot be read.
std::optional<QByteArray> readWholeFile(const QString &path);

// Replaces the file with `content`. Anything but a regular file at the path (a symbolic link, a
// pipe, a folder) is refused and left as it is. When root writes in a folder of another account,
// the work is done with that account's rights (the replaced file still keeps its owner and
// group). Callers that load the file, change it and save it hold a ConfigFolderLock around all
// of it.
WriteResult writeWhole(const QString &path, const QByteArray &content, Access access);

// Computes the new content from what the file holds now (nothing when it is missing). The
// server may rewrite the file between our read and our write; when that happens our write is
// dropped and the change is made again on the server's new content, so its edit survives.
// An existing file that cannot be read is not replaced: its content would be lost.
using ContentChange = std::function<QByteArray(const std::optional<QByteArray> &current)>;
WriteResult rewrite(const QString &path, const ContentChange &change, Access access);

// The refusal of a write of `path` that failed for `reason`.
Wording couldNotSave(const QString &path, const Wording &reason);

// A check run (nerolanctl --dry-run): from now on every write of this process takes the lock,
// reads the file and makes every check a write makes (the entry, its mode, the owner keeping
// it), computes the new content as the write would, and then writes nothing, not even a
// temporary file. Later reads and writes of this process see the planned content, so a command
// that writes a file twice, or reads back what it stored, answers as the real run would.
void planOnly();
bool isPlanOnly();

// One file a write of this process reached, written, planned or found in place: what it held
// before the first of them (nothing: missing) and what it holds, or would hold, after the last.
struct FileChange {
    QString path;
    std::optional<QByteArray> before;
    QByteArray after;
};
// Starts keeping them (a check run keeps them anyway); nerolanctl --diff shows them.
void recordChanges();
std::vector<FileChange> recordedChanges();

} // namespace AtomicFile
