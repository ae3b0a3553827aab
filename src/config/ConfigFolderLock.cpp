#include "ConfigFolderLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFolderLock, "nerolan.config")

namespace {

struct HeldFolder {
    int fd = -1;
    int holders = 0;
};

std::mutex registryMutex;
std::map<QString, HeldFolder> heldFolders; // by canonical folder path
std::chrono::milliseconds waitBound = ConfigFolderLock::kDefaultWaitBound;

// File systems without flock support (some network mounts) say so with these; refusing every
// write there would make the files unchangeable, so the write goes ahead unserialised.
bool locksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

// Polls rather than blocks: a blocking flock() cannot be bounded without signals, and the
// holders let go within milliseconds, so short naps cost nothing.
int lockWithin(int fd, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::chrono::milliseconds nap{1};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return errno;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(nap, deadline - now));
        nap = std::min(nap * 2, std::chrono::milliseconds{20});
    }
}

} // namespace

QString ConfigFolderLock::resolvedTarget(const QString &path) {
    QString current = path;
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return current; // a loop: the write's rename reports it
}

void ConfigFolderLock::setWaitBound(std::chrono::milliseconds bound) {
    const std::lock_guard guard(registryMutex);
    waitBound = bound;
}

ConfigFolderLock::ConfigFolderLock(const QString &file)
    : ConfigFolderLock(file, [] {
        const std::lock_guard guard(registryMutex);
        return waitBound;
    }()) {}

ConfigFolderLock::ConfigFolderLock(const QString &file, std::chrono::milliseconds bound) {
    const QString folder = QFileInfo(resolvedTarget(file)).absolutePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString shown = QDir::toNativeSeparators(folder);
    if (canonical.isEmpty()) {
        m_error = QStringLiteral("the folder %1 does not exist").arg(shown);
        return;
    }

    const std::lock_guard guard(registryMutex);
    HeldFolder &held = heldFolders[canonical];
    if (held.holders > 0) {
        ++held.holders;
        m_folder = canonical;
        m_held = true;
        return;
    }
    const int fd =
        ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_error = QStringLiteral("the folder %1 cannot be opened to lock it against other "
                                 "writers (%2)")
                      .arg(shown, qt_error_string(errno));
        heldFolders.erase(canonical);
        return;
    }
    const int error = lockWithin(fd, bound);
    if (error == EWOULDBLOCK) {
        ::close(fd);
        heldFolders.erase(canonical);
        m_busy = true;
        m_error = QStringLiteral("another writer of the settings in %1 kept them locked for "
                                 "more than %2 s, so nothing was changed; try again")
                      .arg(shown)
                      .arg(double(bound.count()) / 1000.0);
        return;
    }
    if (error != 0) {
        if (!locksUnsupported(error)) {
            ::close(fd);
            heldFolders.erase(canonical);
            m_error = QStringLiteral("the folder %1 cannot be locked against other writers (%2)")
                          .arg(shown, qt_error_string(error));
            return;
        }
        qCWarning(lcFolderLock, "%s cannot be locked (%s); writing without serialising writers",
                  qPrintable(shown), qPrintable(qt_error_string(error)));
    }
    held.fd = fd;
    held.holders = 1;
    m_folder = canonical;
    m_held = true;
}

ConfigFolderLock::~ConfigFolderLock() {
    if (!m_held)
        return;
    const std::lock_guard guard(registryMutex);
    const auto found = heldFolders.find(m_folder);
    if (found == heldFolders.end() || --found->second.holders > 0)
        return;
    ::close(found->second.fd); // closing the last descriptor releases the flock
    heldFolders.erase(found);
}
