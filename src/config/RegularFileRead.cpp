#include "RegularFileRead.h"

#include "FileKind.h"
#include "FolderDescriptor.h"
#include "SystemErrorWording.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

Wording notARegularFile(const QString &shown, mode_t mode) {
    //: %1 is a file path, %2 what is there instead, such as "a named pipe".
    return Wording::translate("ServerConfiguration",
                              "%1 is %2, not a regular file; it was left as it is")
        .arg(shown, describeFileKind(mode));
}

} // namespace

Wording cannotReadFile(const QString &shown, const Wording &reason) {
    //: %1 is a file path, %2 the reason.
    return Wording::translate("ServerConfiguration", "cannot read %1: %2").arg(shown, reason);
}

EntryCheck EntryCheck::of(const FolderDescriptor &folder, const QString &name) {
    EntryCheck check;
    if (::fstatat(folder.fd(), QFile::encodeName(name).constData(), &check.status,
                  AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            //: %1 is a file path, %2 the reason from the system.
            check.error = Wording::translate("ServerConfiguration", "%1 cannot be looked at (%2)")
                              .arg(folder.pathOf(name), systemErrorWording(errno));
        check.exists = errno != ENOENT;
        return check;
    }
    check.exists = true;
    if (!S_ISREG(check.status.st_mode))
        check.error = notARegularFile(folder.pathOf(name), check.status.st_mode);
    return check;
}

RegularFileRead RegularFileRead::from(const FolderDescriptor &folder, const QString &name) {
    RegularFileRead read;
    const QString shown = folder.pathOf(name);
    // Looked at before it is opened: opening a device can already do something.
    const EntryCheck entry = EntryCheck::of(folder, name);
    read.exists = entry.exists;
    if (!entry.exists || !entry.error.isEmpty()) {
        read.error = entry.error;
        return read;
    }
    const int fd = ::openat(folder.fd(), QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) { // gone since it was looked at: a missing file
            read.exists = false;
            return read;
        }
        read.error = errno == ELOOP ? notARegularFile(shown, S_IFLNK)
                                    : cannotReadFile(shown, systemErrorWording(errno));
        return read;
    }
    // Replaced between the look and the open: what was opened is what counts.
    if (::fstat(fd, &read.status) != 0 || !S_ISREG(read.status.st_mode)) {
        read.error = notARegularFile(shown, read.status.st_mode);
        ::close(fd);
        return read;
    }
    if (read.status.st_size > kLargestFile) {
        //: %1 is a file path, %2 and %3 numbers of bytes.
        read.error = Wording::translate("ServerConfiguration",
                                        "%1 holds %2 bytes, more than a settings file ever holds "
                                        "(%3 at most); it was left as it is")
                         .arg(shown, QString::number(qint64(read.status.st_size)),
                              QString::number(kLargestFile));
        ::close(fd);
        return read;
    }
    // Read to the end, but never past the bound: the file can grow while it is read. The size
    // it has now is the usual answer; one byte more tells that it ended there.
    const qsizetype bound = qsizetype(kLargestFile) + 1;
    read.bytes.resize(std::min<qsizetype>(qsizetype(read.status.st_size) + 1, bound));
    qsizetype got = 0;
    for (;;) {
        if (got == read.bytes.size()) {
            if (got == bound)
                break;
            read.bytes.resize(std::min<qsizetype>(got * 2, bound));
        }
        const ssize_t n = ::read(fd, read.bytes.data() + got, size_t(read.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.error = cannotReadFile(shown, systemErrorWording(errno));
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    read.bytes.truncate(got);
    if (read.error.isEmpty() && got > kLargestFile)
        //: %1 is a file path, %2 a number of bytes.
        read.error = Wording::translate("ServerConfiguration",
                                        "%1 grew beyond %2 bytes while it was read; it was left "
                                        "as it is")
                         .arg(shown, QString::number(kLargestFile));
    if (!read.error.isEmpty())
        read.bytes.clear();
    return read;
}
