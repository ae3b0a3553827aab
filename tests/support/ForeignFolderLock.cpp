#include "ForeignFolderLock.h"

#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString flockProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("flock"));
}

} // namespace

ForeignFolderLock::ForeignFolderLock(const QString &folder)
    : m_folder(folder) {
    if (!isAvailable())
        return;
    // One process from the lock to its end: flock locks the shell's descriptor, which sleep
    // then keeps (`flock FOLDER sleep` would leave a sleep child holding it after a kill). It
    // holds the lock until killed, far longer than any test runs.
    m_holder.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec 9<\"$1\" && '%1' 9 && exec sleep 3600").arg(flockProgram()),
         QStringLiteral("sh"), folder});
    m_holder.waitForStarted(10000);
}

ForeignFolderLock::~ForeignFolderLock() {
    release();
}

bool ForeignFolderLock::isAvailable() {
    return !flockProgram().isEmpty();
}

bool ForeignFolderLock::isHeld() const {
    const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

bool ForeignFolderLock::release() {
    if (m_holder.state() == QProcess::NotRunning)
        return true;
    m_holder.kill();
    return m_holder.waitForFinished(10000);
}
