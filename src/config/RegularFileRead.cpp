/*
 * Reads a named entry of an already open folder in full, or says why it could not. The entry is
 * first looked at without following a link, then opened, and the opened descriptor is examined
 * again before its size is checked and its bytes are read. A missing entry gives neither bytes nor
 * an error. On an error the bytes are left empty, so callers can tell a failed read from an empty
 * file by the error text.
 */
#include "RegularFileRead.h"

#include "FileKind.h"
#include "FolderDescriptor.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString notARegularFile(const QString &shown, mode_t mode) {
    return QStringLiteral("%1 is %2, not a regular file; it was left as it is")
        .arg(shown, describeFileKind(mode));
}

} // namespace

EntryCheck EntryCheck::of(const FolderDescriptor &folder, const QString &name) {
    EntryCheck check;
    if (::fstatat(folder.fd(), QFile::encodeName(name).constData(), &check.status,
                  AT_SYMLINK_NOFOLLOW) != 0) {
        // Only ENOENT means there is no such entry; another failure, such as a denied permission,
        // sets the error so that it is not taken for a missing file.
        if (errno != ENOENT)
            check.error = QStringLiteral("%1 cannot be looked at (%2)")
                              .arg(folder.pathOf(name), qt_error_string(errno));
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
    // The entry may have changed since the look: O_NOFOLLOW makes the open fail on a link,
    // O_NONBLOCK keeps it from waiting on a named pipe, and O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    const int fd = ::openat(folder.fd(), QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) { // gone since it was looked at: a missing file
            read.exists = false;
            return read;
        }
        // ELOOP is how O_NOFOLLOW reports a link, so it is described as one.
        read.error = errno == ELOOP ? notARegularFile(shown, S_IFLNK)
                                    : QStringLiteral("cannot read %1: %2")
                                          .arg(shown, qt_error_string(errno));
        return read;
    }
    // Replaced between the look and the open: what was opened is what counts.
    if (::fstat(fd, &read.status) != 0 || !S_ISREG(read.status.st_mode)) {
        read.error = notARegularFile(shown, read.status.st_mode);
        ::close(fd);
        return read;
    }
    if (read.status.st_size > kLargestFile) {
        read.error = QStringLiteral("%1 holds %2 bytes, more than a settings file ever holds "
                                    "(%3 at most); it was left as it is")
                         .arg(shown)
                         .arg(qint64(read.status.st_size))
                         .arg(kLargestFile);
        ::close(fd);
        return read;
    }
    // Read to the end, but never past the bound: the file can grow while it is read. The size
    // it has now is the usual answer; one byte more tells that it ended there.
    const qsizetype bound = qsizetype(kLargestFile) + 1;
    // A 300-byte file gets 301 bytes of room: one read fills 300, the next returns 0, and the
    // buffer never grows. An empty file still gets one byte, so the doubling below never starts
    // from zero.
    read.bytes.resize(std::min<qsizetype>(qsizetype(read.status.st_size) + 1, bound));
    qsizetype got = 0;
    for (;;) {
        if (got == read.bytes.size()) {
            // A full buffer at the bound means 1048577 bytes arrived, one too many; the check
            // after the loop reports it.
            if (got == bound)
                break;
            read.bytes.resize(std::min<qsizetype>(got * 2, bound));
        }
        const ssize_t n = ::read(fd, read.bytes.data() + got, size_t(read.bytes.size() - got));
        // A signal interrupted the read before any data came; nothing is lost by trying again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            read.error = QStringLiteral("cannot read %1: %2").arg(shown, qt_error_string(errno));
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    read.bytes.truncate(got);
    if (read.error.isEmpty() && got > kLargestFile)
        read.error = QStringLiteral("%1 grew beyond %2 bytes while it was read; it was left as "
                                    "it is")
                         .arg(shown)
                         .arg(kLargestFile);
    // Bytes read before the failure are dropped, so part of a file cannot pass for the whole.
    if (!read.error.isEmpty())
        read.bytes.clear();
    return read;
}
