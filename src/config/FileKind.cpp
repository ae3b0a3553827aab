#include "FileKind.h"

#include <sys/stat.h>

Wording describeFileKind(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFREG:
        //: What a path is, completing "%1 is %2, not a folder".
        return Wording::translate("ServerConfiguration", "a regular file");
    case S_IFDIR:
        //: What a path is, completing "%1 is %2, not a regular file".
        return Wording::translate("ServerConfiguration", "a folder");
    case S_IFLNK:
        //: What a path is, completing "%1 is %2, not a regular file".
        return Wording::translate("ServerConfiguration", "a symbolic link");
    case S_IFIFO:
        //: What a path is, completing "%1 is %2, not a regular file".
        return Wording::translate("ServerConfiguration", "a named pipe");
    case S_IFCHR:
        //: What a path is, completing "%1 is %2, not a regular file".
        return Wording::translate("ServerConfiguration", "a character device");
    case S_IFBLK:
        //: What a path is, completing "%1 is %2, not a regular file".
        return Wording::translate("ServerConfiguration", "a block device");
    case S_IFSOCK:
        //: What a path is, completing "%1 is %2, not a regular file".
        return Wording::translate("ServerConfiguration", "a socket");
    default:
        //: What a path is, completing "%1 is %2, not a regular file".
        return Wording::translate("ServerConfiguration", "not a regular file");
    }
}
