#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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
    return QStringLiteral("Could not save %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

enum class Attempt { Written, Failed, FileChanged };

// One write through a temporary file. With `expected` set, the file must still hold what the
// new content was made from right before it is replaced.
Attempt writeOnce(const QString &path, const QByteArray &content, Access access,
                  const FileState *expected, QString *error) {
    QSaveFile file(path);
    // Falling back to writing over the file in place would hand the server a half-written
    // file whenever the write fails part-way.
    file.setDirectWriteFallback(false);
    // Unbuffered: with a buffer, a full disk only shows in the flush inside commit(), and
    // Qt 6.4's commit() can then report success over an empty file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return Attempt::Failed;
    }
    // Set before any byte is written, so a secret never sits in a file others can read.
    if (access == Access::OwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = file.errorString();
        return Attempt::Failed; // the temporary file is removed with `file`
    }
    if (file.write(content) != content.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        file.cancelWriting();
        return Attempt::Failed;
    }
    if (expected && !stateOf(path).sameContentAs(*expected)) {
        file.cancelWriting();
        return Attempt::FileChanged;
    }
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
