#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A session bus of the test's own (dbus-daemon), so that what a test registers or calls on it
// meets nothing of the desktop the tests run in: it knows no activatable services either, so a
// name nobody holds is answered at once instead of starting whatever desktop is installed
// (Plasma's notification service, say). Stopped with the object.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    bool isRunning() const { return !m_address.isEmpty(); }
    // The bus's address, for DBUS_SESSION_BUS_ADDRESS or QDBusConnection::connectToBus.
    QString address() const { return m_address; }
    // Why it did not start.
    QString error() const { return m_error; }

private:
    QTemporaryDir m_configDir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};
