#include "TemporarySibling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString prefixFor(const QString &target) {
    return u'.' + QFileInfo(target).fileName() + QStringLiteral(".saving-");
}

// Where the process `pid` writes the new content of `target`.
QString siblingPath(const QString &target, pid_t pid) {
    return QFileInfo(target).absolutePath() + u'/' + prefixFor(target) + QString::number(pid);
}

// The writer's process id from a temporary file's name, or 0 when the name is not one of ours.
pid_t writerOf(const QString &name, const QString &prefix) {
    if (!name.startsWith(prefix))
        return 0;
    const QStringView digits = QStringView(name).mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 10 || digits.front() == u'0')
        return 0;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    const long long pid = digits.toLongLong(&ok);
    return ok && pid > 0 && pid <= INT32_MAX ? static_cast<pid_t>(pid) : 0;
}

bool processIsGone(pid_t pid) {
    // EPERM: it exists but belongs to someone else, so its save may be under way.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void syncFolderOf(const QString &path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

TemporarySibling::TemporarySibling(QString target)
    : m_target(std::move(target))
    , m_path(siblingPath(m_target, ::getpid())) {}

TemporarySibling::~TemporarySibling() {
    discard();
}

bool TemporarySibling::fail(const QString &what) {
    m_error = what.isEmpty() ? qt_error_string(errno) : what;
    discard();
    return false;
}

bool TemporarySibling::create(std::optional<mode_t> mode) {
    const QByteArray path = QFile::encodeName(m_path);
    // A file under our own name can only be left from an earlier save of this process that
    // could not clean up; nothing else writes under it.
    if (::unlink(path.constData()) != 0 && errno != ENOENT)
        return fail({});
    m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                  mode ? 0600 : 0666);
    if (m_fd < 0)
        return fail({});
    // Set exactly: the process's umask must not narrow the bits the file is meant to have.
    if (mode && ::fchmod(m_fd, *mode) != 0)
        return fail({});
    return true;
}

bool TemporarySibling::write(const QByteArray &content) {
    const char *data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written == 0 ? qt_error_string(ENOSPC) : QString());
        data += written;
        left -= written;
    }
    return true;
}

bool TemporarySibling::setOwner(uid_t owner, gid_t group) {
    if (::fchown(m_fd, owner, group) != 0)
        return fail({});
    return true;
}

bool TemporarySibling::tryGroup(gid_t group) {
    return ::fchown(m_fd, uid_t(-1), group) == 0;
}

std::optional<struct stat> TemporarySibling::status() const {
    struct stat status {};
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0)
        return std::nullopt;
    return status;
}

bool TemporarySibling::flush() {
    // On disk before the rename: after a power cut the file is the old or the new content,
    // never an empty one.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        return fail({});
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail({});
    m_flushed = true;
    return true;
}

bool TemporarySibling::commit() {
    if (!m_flushed && !flush())
        return false;
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) !=
        0)
        return fail({});
    m_done = true;
    syncFolderOf(m_target);
    return true;
}

void TemporarySibling::discard() {
    if (m_done)
        return;
    const int savedErrno = errno; // the caller's failure is reported from errno
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    ::unlink(QFile::encodeName(m_path).constData());
    m_done = true;
    errno = savedErrno;
}

void TemporarySibling::removeStranded(const QString &target) {
    const QString prefix = prefixFor(target);
    const QDir folder = QFileInfo(target).absoluteDir();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const pid_t writer = writerOf(name, prefix);
        if (writer == 0 || writer == ::getpid() || !processIsGone(writer))
            continue;
        ::unlink(QFile::encodeName(folder.filePath(name)).constData());
    }
}
