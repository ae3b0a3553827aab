#include "ConfigFolderWatch.h"

#include <QFileInfo>

namespace {
// Writers replace a file in a few steps (temporary file, rename, the lock's own file); the
// panel reads them once they are done.
constexpr int kSettleMs = 250;
} // namespace

ConfigFolderWatch::ConfigFolderWatch(QObject *parent)
    : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &ConfigFolderWatch::changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &ConfigFolderWatch::noteChange);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ConfigFolderWatch::noteChange);
}

void ConfigFolderWatch::watch(const QString &folder, const QStringList &files) {
    stop();
    m_folder = folder;
    m_files = files;
    watchWhatIsThere();
}

void ConfigFolderWatch::stop() {
    m_settle.stop();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_folder.clear();
    m_files.clear();
}

void ConfigFolderWatch::noteChange() {
    watchWhatIsThere();
    m_settle.start();
}

void ConfigFolderWatch::watchWhatIsThere() {
    if (m_folder.isEmpty())
        return;
    QStringList missing;
    if (!m_watcher.directories().contains(m_folder) && QFileInfo(m_folder).isDir())
        missing.append(m_folder);
    const QStringList watchedFiles = m_watcher.files();
    for (const QString &file : std::as_const(m_files)) {
        if (!watchedFiles.contains(file) && QFileInfo::exists(file))
            missing.append(file);
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}
