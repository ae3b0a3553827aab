#include "FolderDescriptor.h"

#include "FileKind.h"
#include "ServerSuite.h"
#include "SystemErrorWording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#ifdef __linux__
#include <linux/openat2.h>
#include <sys/syscall.h>
#endif

namespace {

// Works on the text alone, so ".." is resolved before the tree test: /opt/srv/../etc becomes
// /opt/etc and does not count as inside /opt/srv.
QString absoluteClean(const QString &path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

Wording cannotOpen(const QString &shown, int error) {
    //: %1 is a folder path, %2 the reason from the system.
    return Wording::translate("ServerConfiguration", "the folder %1 cannot be opened (%2)")
        .arg(shown, systemErrorWording(error));
}

// Why `name` in the folder `parentFd` could not be opened as a folder without following it.
Wording whyNotAFolder(int parentFd, const QByteArray &name, const QString &shown, int error) {
    struct stat status {};
    if ((error == ELOOP || error == ENOTDIR) &&
        ::fstatat(parentFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(status.st_mode))
        //: %1 is a path, %2 what is there instead, such as "a symbolic link".
        return Wording::translate("ServerConfiguration",
                                  "%1 is %2, not a folder; links in the server's folders are "
                                  "not followed")
            .arg(shown, describeFileKind(status.st_mode));
    return cannotOpen(shown, error);
}

// The whole way down in one call where the kernel offers it (Linux 5.6): no link followed and
// nothing outside `fromFd`. -1 where it cannot; the step-by-step walk then says why.
int openBeneath(int fromFd, const QString &relative) {
#if defined(__linux__) && defined(SYS_openat2)
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    return int(::syscall(SYS_openat2, fromFd, QFile::encodeName(relative).constData(), &how,
                         sizeof how));
#else
    Q_UNUSED(fromFd);
    Q_UNUSED(relative);
    return -1;
#endif
}

} // namespace

FolderDescriptor FolderDescriptor::open(const QString &path) {
    FolderDescriptor folder;
    const QString wanted = absoluteClean(path);
    folder.m_path = QDir::toNativeSeparators(wanted);
    const QString root = absoluteClean(ServerSuite::current().installRoot());
    const bool inTree = wanted.startsWith(root + u'/') && root != QStringLiteral("/");
    const QString start = inTree ? root : wanted;

    int fd = ::open(QFile::encodeName(start).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        folder.m_error = cannotOpen(QDir::toNativeSeparators(start), errno);
        return folder;
    }
    QString reached = start;
    const int direct = inTree ? openBeneath(fd, wanted.mid(root.size() + 1)) : -1;
    if (direct >= 0) {
        ::close(fd);
        fd = direct;
    } else if (inTree) {
        const QStringList steps = wanted.mid(root.size() + 1).split(u'/', Qt::SkipEmptyParts);
        for (const QString &step : steps) {
            reached += u'/' + step;
            const QByteArray name = QFile::encodeName(step);
            const int next =
                ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0) {
                folder.m_error =
                    whyNotAFolder(fd, name, QDir::toNativeSeparators(reached), errno);
                ::close(fd);
                return folder;
            }
            ::close(fd);
            fd = next;
        }
    }
    if (::fstat(fd, &folder.m_status) != 0) {
        folder.m_error = cannotOpen(folder.m_path, errno);
        ::close(fd);
        return folder;
    }
    folder.m_fd = fd;
    return folder;
}

FolderDescriptor::~FolderDescriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderDescriptor::FolderDescriptor(FolderDescriptor &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
    , m_status(other.m_status)
    , m_error(std::move(other.m_error)) {}

FolderDescriptor &FolderDescriptor::operator=(FolderDescriptor &&other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        // The source is left at -1, so only one object closes the descriptor; for ConfigFolderLock
        // that close ends the flock.
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_status = other.m_status;
        m_error = std::move(other.m_error);
    }
    return *this;
}

QString FolderDescriptor::pathOf(const QString &name) const {
    return m_path + QDir::separator() + name;
}
