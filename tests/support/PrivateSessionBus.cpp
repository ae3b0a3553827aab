#include "PrivateSessionBus.h"

#include <QDeadlineTimer>
#include <QFile>

namespace {
// The session bus's own rules without its service folders: nothing can be activated.
constexpr char kConfig[] =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:tmpdir=/tmp</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";
} // namespace

PrivateSessionBus::PrivateSessionBus() {
    const QString config = m_configDir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!m_configDir.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(kConfig) != qint64(sizeof kConfig - 1) || !file.flush()) {
        m_error = QStringLiteral("cannot write the test bus's configuration %1: %2")
                      .arg(config, file.errorString());
        return;
    }
    file.close();
    // In the foreground, so that the daemon is this object's child and ends with it.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    const QDeadlineTimer deadline(10'000);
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
