/*
 * Decides by a lock file which start becomes the tray program, and lets later starts reach it over
 * a local socket. claim() tries the lock: the winner goes on to listen(), a loser sends one
 * request line through askRunningInstance() and waits for the acknowledgement. The lock is held as
 * long as this object lives, so the object must outlive the tray item.
 */
#include "SingleInstance.h"

#include "SupervisionLog.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {
const QByteArray kShowPanel = "show-panel\n";
const QByteArray kAcknowledged = "ok\n";
// Bounds each wait separately, not the whole exchange, so a slow peer can take longer than 3000 ms
// in total.
constexpr int kAskTimeoutMs = 3000;
} // namespace

SingleInstance::SingleInstance(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_folder.isEmpty())
        m_folder = QDir::tempPath();
    // The user id keeps users apart when the folder is the shared temporary one.
    m_socketName = m_folder + QStringLiteral("/nerolan-menubar-%1.socket").arg(::getuid());
    m_lock = std::make_unique<QLockFile>(m_folder
                                         + QStringLiteral("/nerolan-menubar-%1.lock").arg(::getuid()));
    // Only the holder's process id decides whether a lock is stale, never its age: a tray app
    // runs for weeks.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // Set only once the lock was won, so a later start that leaves does not remove the running
    // instance's socket.
    if (m_server) {
        m_server->close();
        QLocalServer::removeServer(m_socketName);
    }
}

SingleInstance::Role SingleInstance::claim()
{
    if (m_lock->tryLock(0))
        return listen() ? Role::Primary : Role::Failed;
    // LockFailedError means another process holds the lock; other errors mean the lock file itself
    // could not be made.
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_error = QStringLiteral("cannot create the instance lock in %1").arg(m_folder);
        return Role::Failed;
    }
    if (askRunningInstance())
        return Role::AlreadyRunning;
    m_error = QStringLiteral("another nerolan-menubar holds the lock in %1 but does not answer")
                  .arg(m_folder);
    return Role::Failed;
}

bool SingleInstance::listen()
{
    // A socket file left by a crashed instance would make listen() fail; we hold the lock,
    // so it is ours to remove.
    QLocalServer::removeServer(m_socketName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketName)) {
        m_error = QStringLiteral("cannot listen on %1: %2").arg(m_socketName, m_server->errorString());
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                // A request may arrive in pieces; nothing is read until its newline is there.
                if (!peer->canReadLine())
                    return;
                if (peer->readLine() == kShowPanel) {
                    peer->write(kAcknowledged);
                    // Sends the reply before the panel is shown, since the asker's wait is
                    // limited.
                    peer->flush();
                    Q_EMIT showPanelRequested();
                }
                peer->disconnectFromServer();
            });
        }
    });
    return true;
}

bool SingleInstance::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(kAskTimeoutMs))
        return false;
    socket.write(kShowPanel);
    if (!socket.waitForBytesWritten(kAskTimeoutMs))
        return false;
    // Each pass waits for more bytes until a full line is there; a timeout or a closed connection
    // ends it as no answer.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAskTimeoutMs))
            return false;
    }
    return socket.readLine() == kAcknowledged;
}
