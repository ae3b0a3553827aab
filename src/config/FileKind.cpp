/*
 * Turns the file type bits of a mode into the noun phrase that messages such as whyNotAFolder()'s
 * insert.
 */
#include "FileKind.h"

#include <sys/stat.h>

QString describeFileKind(mode_t mode) {
    // The mask drops the permission bits: 0100644 is compared as 0100000, S_IFREG.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return QStringLiteral("a regular file");
    case S_IFDIR:
        return QStringLiteral("a folder");
    case S_IFLNK:
        return QStringLiteral("a symbolic link");
    case S_IFIFO:
        return QStringLiteral("a named pipe");
    case S_IFCHR:
        return QStringLiteral("a character device");
    case S_IFBLK:
        return QStringLiteral("a block device");
    case S_IFSOCK:
        return QStringLiteral("a socket");
    default:
        return QStringLiteral("not a regular file");
    }
}
