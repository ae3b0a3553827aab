#pragma once

#include <QProcess>
#include <QString>

// Another process holding our writers' lock on a folder, as an admin's `flock FOLDER sleep 30`
// does: util-linux's flock, started here and killed when this goes. Tests of what our writers do
// while the lock is taken use it, so that the holder is a real other process, not our own
// descriptor (the lock is counted within our process and would not stop us).
class ForeignFolderLock {
public:
    // Starts the holder; isHeld() says when it holds the lock.
    explicit ForeignFolderLock(const QString &folder);
    ~ForeignFolderLock();
    ForeignFolderLock(const ForeignFolderLock &) = delete;
    ForeignFolderLock &operator=(const ForeignFolderLock &) = delete;

    // Whether flock from util-linux is installed; without it the tests skip.
    static bool isAvailable();
    // Whether the folder is locked now (tried from this process, which holds no lock on it).
    bool isHeld() const;
    // Ends the holder, which lets go of the lock; true once it has ended.
    bool release();

private:
    QString m_folder;
    QProcess m_holder;
};
