/*
 * Runs a dbus-daemon for as long as the object lives. The constructor blocks until the daemon
 * prints its address or fails to, and keeps either that address or an error text.
 */
#include "PrivateSessionBus.h"

#include <QDeadlineTimer>

PrivateSessionBus::PrivateSessionBus() {
    // In the foreground, so that the daemon is this object's child and ends with it.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    const QDeadlineTimer deadline(10'000);
    // Output may arrive without a full line, so it waits again, with all rounds sharing the ten
    // seconds.
    while (!m_daemon.canReadLine() && !deadline.hasExpired()) {
        if (!m_daemon.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    if (!m_daemon.canReadLine()) {
        m_error = QStringLiteral("dbus-daemon gave no address: %1 %2")
                      .arg(m_daemon.errorString(),
                           QString::fromLocal8Bit(m_daemon.readAllStandardError()));
        return;
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus() {
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    // A daemon that ignores the polite request for five seconds is killed.
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}
