#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Hears when another writer (nerolanctl, an editor, the server) changes the server's
// configuration files while the panel is open. The folder is watched for files replaced by a
// rename, as every writer of ours does, and each file for changes made in place; a file
// replaced loses its watch, which is taken up again on the new one. A burst of changes is told
// once, a moment after the last.
class ConfigFolderWatch : public QObject {
    Q_OBJECT
public:
    explicit ConfigFolderWatch(QObject *parent = nullptr);

    // Watches `folder` and `files` from now on, in place of what was watched before.
    void watch(const QString &folder, const QStringList &files);
    void stop();
    bool isWatching() const { return !m_folder.isEmpty(); }

    // How long it waits after a change for the next one before it tells.
    void setSettleTime(int ms) { m_settle.setInterval(ms); }

Q_SIGNALS:
    void changed();

private:
    void noteChange();
    void watchWhatIsThere();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_folder;
    QStringList m_files;
};
