#pragma once

#include "Wording.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

class FolderDescriptor;

// Reads one of the server's files from its folder without following a link, without opening
// anything but a regular file (a named pipe would block the reader for ever, a device would
// never end) and without reading more than such a file ever holds.
struct RegularFileRead {
    // Far beyond any configuration file of the server (a few hundred bytes); a file larger than
    // this is not one of them, and reading it whole could exhaust the memory.
    static constexpr qint64 kLargestFile = 1024 * 1024;

    bool exists = false;
    QByteArray bytes;
    Wording error;         // set when the entry exists but cannot be read as a file
    struct stat status {}; // the file as read, when it exists and could be opened

    bool readable() const { return exists && error.isEmpty(); }

    static RegularFileRead from(const FolderDescriptor &folder, const QString &name);
};

// "cannot read <path>: <reason>", the refusal of a read.
Wording cannotReadFile(const QString &shown, const Wording &reason);

// The status of `name` in the folder without following it; the error when it exists but is
// anything other than a regular file. Nothing set in either when there is no such entry.
struct EntryCheck {
    bool exists = false;
    struct stat status {};
    Wording error;

    static EntryCheck of(const FolderDescriptor &folder, const QString &name);
};
