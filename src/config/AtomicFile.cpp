#include "AtomicFile.h"

#include "TemporarySibling.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcConfigFiles, "nerolan.config")

namespace AtomicFile {
namespace {

// How often a change is made again when the file keeps changing under us before giving up.
constexpr int kChangeAttempts = 5;

struct FileState {
    bool exists = false;
    QByteArray bytes;
    QString readError; // set when the file exists but cannot be read

    bool sameContentAs(const FileState &other) const {
        return exists == other.exists && bytes == other.bytes && readError == other.readError;
    }
};

FileState stateOf(const QString &path) {
    FileState state;
    QFile file(path);
    if (!file.exists()) // also a link whose target is missing: writing creates the target
        return state;
    state.exists = true;
    if (!file.open(QIODevice::ReadOnly)) {
        state.readError = file.errorString();
        return state;
    }
    state.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        state.readError = file.errorString();
    return state;
}

QString couldNotSave(const QString &path, const QString &reason) {
    //: %1 is a file path, %2 the reason from the system.
    return QCoreApplication::translate("AtomicFile", "Could not save %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The file a write replaces: a symbolic link (or a chain of them) is followed to its target,
// so the link stays and the file it points to gets the new content, as for a write in place.
QString resolvedTarget(const QString &path) {
    QString current = path;
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return current; // a loop: the rename reports it
}

// A secret file that everyone may read is said once per file and run: the operator may have
// chosen it for the server's account, so it is not changed, but it should not go unnoticed.
void warnOnceIfReadableByOthers(const QString &target, mode_t mode) {
    static QSet<QString> warned;
    if (!(mode & S_IROTH) || warned.contains(target))
        return;
    warned.insert(target);
    qCWarning(lcConfigFiles,
              "%s holds a password or PIN and can be read by every account on this machine "
              "(mode %04o); it keeps that mode. chmod o-r makes it private if the server does "
              "not need that.",
              qPrintable(QDir::toNativeSeparators(target)), unsigned(mode & 07777));
}

// The permission bits the new content gets, or nothing for the default of a new file.
std::optional<mode_t> modeFor(const QString &target, Access access, QString *error) {
    struct stat status {};
    if (::stat(QFile::encodeName(target).constData(), &status) != 0) {
        if (errno != ENOENT)
            *error = qt_error_string(errno);
        if (access == Access::Secret)
            return S_IRUSR | S_IWUSR;
        return std::nullopt;
    }
    if (access == Access::Secret)
        warnOnceIfReadableByOthers(target, status.st_mode);
    return status.st_mode & 07777;
}

enum class Attempt { Written, Failed, FileChanged };

// One write through a temporary file. With `expected` set, the file must still hold what the
// new content was made from right before it is replaced.
Attempt writeOnce(const QString &path, const QByteArray &content, Access access,
                  const FileState *expected, QString *error) {
    const QString target = resolvedTarget(path);
    const QByteArray encodedTarget = QFile::encodeName(target);
    // A file the operator made read-only stays as it is, although the folder would allow
    // replacing it.
    if (::access(encodedTarget.constData(), F_OK) == 0 &&
        ::faccessat(AT_FDCWD, encodedTarget.constData(), W_OK, AT_EACCESS) != 0) {
        *error = QStringLiteral("the file is not writable (%1)").arg(qt_error_string(errno));
        return Attempt::Failed;
    }
    const std::optional<mode_t> mode = modeFor(target, access, error);
    if (!error->isEmpty())
        return Attempt::Failed;

    TemporarySibling::removeStranded(target);
    TemporarySibling file(target);
    if (!file.create(mode) || !file.write(content)) {
        *error = file.errorString();
        return Attempt::Failed;
    }
    if (expected && !stateOf(path).sameContentAs(*expected))
        return Attempt::FileChanged; // `file` removes the temporary file
    if (!file.commit()) {
        *error = file.errorString();
        return Attempt::Failed;
    }
    return Attempt::Written;
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString &path) {
    FileState state = stateOf(path);
    if (!state.exists || !state.readError.isEmpty())
        return std::nullopt;
    return std::move(state.bytes);
}

WriteResult writeWhole(const QString &path, const QByteArray &content, Access access) {
    QString error;
    if (writeOnce(path, content, access, nullptr, &error) == Attempt::Written)
        return WriteResult::success();
    return WriteResult::failure(couldNotSave(path, error));
}

WriteResult rewrite(const QString &path, const ContentChange &change, Access access) {
    for (int attempt = 0; attempt < kChangeAttempts; ++attempt) {
        const FileState before = stateOf(path);
        if (!before.readError.isEmpty())
            return WriteResult::failure(
                couldNotSave(path, QStringLiteral("the file cannot be read (%1), so it was "
                                                  "left as it is")
                                       .arg(before.readError)));
        const QByteArray content =
            change(before.exists ? std::optional<QByteArray>(before.bytes) : std::nullopt);
        QString error;
        switch (writeOnce(path, content, access, &before, &error)) {
        case Attempt::Written:
            return WriteResult::success();
        case Attempt::Failed:
            return WriteResult::failure(couldNotSave(path, error));
        case Attempt::FileChanged:
            break; // make the change again on what the file holds now
        }
    }
    return WriteResult::failure(
        couldNotSave(path, QStringLiteral("another program kept changing the file")));
}

} // namespace AtomicFile
