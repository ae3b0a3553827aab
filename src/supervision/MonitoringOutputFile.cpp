#include "MonitoringOutputFile.h"

#include "AtomicFile.h"
#include "ThisAccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Why the folder of `path` cannot take a new file from this account, when that is the reason:
// a timer's sandbox that leaves the folder read-only, or a folder that belongs to another
// account, are set-up faults that the generic reason ("Permission denied") does not point at.
// Empty when the folder could be written into, or cannot even be looked at (the write's own
// reason says more then).
QString folderRefusal(const QString &path) {
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray encoded = QFile::encodeName(folder);
    if (::faccessat(AT_FDCWD, encoded.constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return {};
    const QString shown = QDir::toNativeSeparators(folder);
    switch (errno) {
    case EROFS:
        return QStringLiteral("the folder %1 is read-only here (a read-only file system or "
                              "mount), so the account %2 cannot write into it")
            .arg(shown, thisAccountName());
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder %1 is not writable for the account %2")
            .arg(shown, thisAccountName());
    default:
        return {};
    }
}

} // namespace

QString writeMonitoringOutput(const QString &path, const QString &text) {
    const WriteResult written =
        AtomicFile::writeWhole(path, text.toUtf8(), AtomicFile::Access::KeepExisting);
    if (written)
        return {};
    const QString folder = folderRefusal(path);
    if (!folder.isEmpty())
        return QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), folder);
    return written.error.english;
}
