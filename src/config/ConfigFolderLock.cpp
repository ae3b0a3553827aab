#include "ConfigFolderLock.h"

#include "FolderDescriptor.h"
#include "FolderLockHolders.h"
#include "SystemErrorWording.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <utility>

Q_LOGGING_CATEGORY(lcFolderLock, "nerolan.config")

namespace {

struct HeldFolder {
    FolderDescriptor folder;
    int holders = 0;
};

using FolderId = std::pair<dev_t, ino_t>;

std::mutex registryMutex;
std::map<FolderId, HeldFolder> heldFolders;
std::chrono::milliseconds waitBound = ConfigFolderLock::kDefaultWaitBound;

// File systems without flock support (some network mounts) say so with these; refusing every
// write there would make the files unchangeable, so the write goes ahead unserialised.
bool locksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

// A lock held only by processes that could not write the folder: anyone who may read a folder
// can flock() it, and such a holder must not keep the folder's writers out.
bool heldOnlyByNonWriters(const QList<FolderLockHolder> &holders) {
    return !holders.isEmpty() && std::none_of(holders.begin(), holders.end(), [](const auto &h) {
        return h.canWriteFolder;
    });
}

Wording describeHolders(const QList<FolderLockHolder> &holders) {
    QList<Wording> described;
    for (const FolderLockHolder &holder : holders)
        described.append(holder.description());
    return Wording::list(described);
}

enum class Outcome { Locked, HeldByNonWriters, Busy, Failed };

// Polls rather than blocks: a blocking flock() cannot be bounded without signals, and the
// holders let go within milliseconds, so short naps cost nothing. The table of locks is read
// only when the lock is taken: on the first refusal, and once more when the wait ends.
Outcome lockWithin(const FolderDescriptor &folder, std::chrono::milliseconds bound, int *error,
                   QList<FolderLockHolder> *holders) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::chrono::milliseconds nap{1};
    bool looked = false;
    for (;;) {
        if (::flock(folder.fd(), LOCK_EX | LOCK_NB) == 0)
            return Outcome::Locked;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            *error = errno;
            return Outcome::Failed;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!looked || now >= deadline) {
            looked = true;
            *holders = folderLockHolders(folder.status());
            if (heldOnlyByNonWriters(*holders))
                return Outcome::HeldByNonWriters;
        }
        if (now >= deadline)
            return Outcome::Busy;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(nap, deadline - now));
        nap = std::min(nap * 2, std::chrono::milliseconds{20});
    }
}

} // namespace

Wording ConfigFolderLock::busyRefusal(const QString &folder, const Wording &holders,
                                      std::chrono::milliseconds bound) {
    //: %1 is a folder path, %2 who held the lock (one or more processes, such as "process 1234
    //: (nerolanctl) of nerolan"), %3 a number of seconds.
    return Wording::translate("ServerConfiguration",
                              "another writer of the settings in %1 (%2) kept them locked for "
                              "more than %3 s, so nothing was changed; try again")
        .arg(folder, holders, QString::number(double(bound.count()) / 1000.0));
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
    FolderDescriptor folder = FolderDescriptor::open(QFileInfo(file).absolutePath());
    if (!folder.isOpen()) {
        m_error = folder.errorString();
        return;
    }
    const FolderId id{folder.status().st_dev, folder.status().st_ino};
    const QString shown = folder.path();

    const std::lock_guard guard(registryMutex);
    if (const auto found = heldFolders.find(id); found != heldFolders.end()) {
        ++found->second.holders;
        m_folder = id;
        m_held = true;
        return;
    }
    int error = 0;
    QList<FolderLockHolder> holders;
    switch (lockWithin(folder, bound, &error, &holders)) {
    case Outcome::Locked:
        break;
    case Outcome::HeldByNonWriters:
        qCWarning(lcFolderLock,
                  "the settings in %s are locked by %s, which cannot change them; writing "
                  "without waiting for it",
                  qPrintable(shown), qPrintable(describeHolders(holders).english));
        break;
    case Outcome::Busy:
        m_busy = true;
        m_holders = holders.isEmpty()
                        //: Who held the lock: the process let go of it and ended meanwhile.
                        ? Wording::translate("ServerConfiguration", "a process that is gone now")
                        : describeHolders(holders);
        m_error = busyRefusal(shown, m_holders, bound);
        return;
    case Outcome::Failed:
        if (!locksUnsupported(error)) {
            //: %1 is a folder path, %2 the reason from the system.
            m_error = Wording::translate("ServerConfiguration",
                                         "the folder %1 cannot be locked against other writers "
                                         "(%2)")
                          .arg(shown, systemErrorWording(error));
            return;
        }
        qCWarning(lcFolderLock, "%s cannot be locked (%s); writing without serialising writers",
                  qPrintable(shown), qPrintable(qt_error_string(error)));
        break;
    }
    HeldFolder &held = heldFolders[id];
    held.folder = std::move(folder);
    held.holders = 1;
    m_folder = id;
    m_held = true;
}

ConfigFolderLock::~ConfigFolderLock() {
    if (!m_held)
        return;
    const std::lock_guard guard(registryMutex);
    const auto found = heldFolders.find(m_folder);
    if (found == heldFolders.end() || --found->second.holders > 0)
        return;
    heldFolders.erase(found); // closing the descriptor releases the flock
}
