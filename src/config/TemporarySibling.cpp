#include "TemporarySibling.h"

#include "SystemErrorWording.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A planted entry under the drawn name is met by drawing again; this many clashes in a row do
// not happen by chance.
constexpr int kNameDraws = 16;

QString prefixFor(const QString &targetName) {
    return u'.' + targetName + QStringLiteral(".saving-");
}

// A name for the process `pid` to write the new content of `targetName` under.
QByteArray drawName(const QString &targetName, pid_t pid) {
    const quint64 random = QRandomGenerator::system()->generate64();
    return QFile::encodeName(prefixFor(targetName) + QString::number(pid) + u'-' +
                             QString::number(random, 16).rightJustified(16, u'0'));
}

// The writer's process id from a temporary file's name, or 0 when the name is not one of ours:
// "<prefix><pid>-<16 hex digits>", or "<prefix><pid>" as earlier versions named them.
pid_t writerOf(const QString &name, const QString &prefix) {
    if (!name.startsWith(prefix))
        return 0;
    QStringView rest = QStringView(name).mid(prefix.size());
    const qsizetype dash = rest.indexOf(u'-');
    if (dash >= 0) {
        const QStringView random = rest.mid(dash + 1);
        if (random.size() != 16)
            return 0;
        for (const QChar c : random)
            if (!c.isDigit() && !(c >= u'a' && c <= u'f'))
                return 0;
        rest = rest.left(dash);
    }
    if (rest.isEmpty() || rest.size() > 10 || rest.front() == u'0')
        return 0;
    for (const QChar c : rest)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    const long long pid = rest.toLongLong(&ok);
    return ok && pid > 0 && pid <= INT32_MAX ? static_cast<pid_t>(pid) : 0;
}

bool processIsGone(pid_t pid) {
    // EPERM: it exists but belongs to someone else, so its save may be under way.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

TemporarySibling::TemporarySibling(const FolderDescriptor &folder, QString targetName)
    : m_folder(folder)
    , m_target(QFile::encodeName(targetName)) {}

TemporarySibling::~TemporarySibling() {
    discard();
}

bool TemporarySibling::fail(int error) {
    m_error = systemErrorWording(error);
    discard();
    return false;
}

bool TemporarySibling::create(std::optional<mode_t> mode) {
    const QString targetName = QFile::decodeName(m_target);
    for (int draw = 0; draw < kNameDraws; ++draw) {
        m_name = drawName(targetName, ::getpid());
        m_fd = ::openat(m_folder.fd(), m_name.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode ? 0600 : 0666);
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_name.clear(); // nothing of ours to remove
        return fail(errno);
    }
    // Set exactly: the process's umask must not narrow the bits the file is meant to have.
    if (mode && ::fchmod(m_fd, *mode) != 0)
        return fail(errno);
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
            return fail(written == 0 ? ENOSPC : errno);
        data += written;
        left -= written;
    }
    return true;
}

bool TemporarySibling::setOwner(uid_t owner, gid_t group) {
    if (::fchown(m_fd, owner, group) != 0)
        return fail(errno);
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
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(errno);
    m_flushed = true;
    return true;
}

bool TemporarySibling::commit() {
    if (!m_flushed && !flush())
        return false;
    if (::renameat(m_folder.fd(), m_name.constData(), m_folder.fd(), m_target.constData()) != 0)
        return fail(errno);
    m_done = true;
    // Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
    ::fsync(m_folder.fd());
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
    if (!m_name.isEmpty())
        ::unlinkat(m_folder.fd(), m_name.constData(), 0);
    m_done = true;
    errno = savedErrno;
}

void TemporarySibling::removeStranded(const FolderDescriptor &folder, const QString &targetName) {
    const QString prefix = prefixFor(targetName);
    // The listing reads from a descriptor of its own: closedir() closes it.
    const int listed = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR *entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    QList<QByteArray> stranded;
    while (const dirent *entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        const pid_t writer = writerOf(name, prefix);
        if (writer == 0 || writer == ::getpid() || !processIsGone(writer))
            continue;
        stranded.append(QByteArray(entry->d_name));
    }
    ::closedir(entries);
    for (const QByteArray &name : stranded) {
        struct stat status {};
        // A folder or link planted under one of our names is not ours to remove.
        if (::fstatat(folder.fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            ::unlinkat(folder.fd(), name.constData(), 0);
    }
}
