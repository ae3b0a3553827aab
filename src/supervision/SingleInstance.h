#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

// One tray item per user: the first start holds a lock in the user's runtime folder and
// listens on a local socket; a later start asks it to show its panel and then leaves.
// The lock records its holder's process id, so a lock left behind by a crash is taken over
// instead of blocking every later start.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role { Primary, AlreadyRunning, Failed };

    // `folder` holds the lock and the socket; by default the user's runtime folder.
    explicit SingleInstance(QString folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the primary instance, or hands "show the panel" to the running one.
    Role claim();
    QString error() const { return m_error; }

Q_SIGNALS:
    // A later start asked the running program to show its panel.
    void showPanelRequested();

private:
    bool listen();
    bool askRunningInstance();

    QString m_folder;
    QString m_socketName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    QString m_error;
};
