#pragma once

#include <QString>
#include <QtGlobal>

// Everything this tool touches of the Nerolan server lives here: where it is installed, its
// configuration files, its alerting tool, the two TCP ports it listens on and the process
// lister used to find its processes. The server is a separate product; nothing else in the
// code spells out one of these paths or ports.
class ServerSuite {
public:
    static constexpr const char *kDefaultRoot = "/Applications/Nerolan.app";
    static constexpr const char *kDefaultHost = "127.0.0.1";
    static constexpr quint16 kDefaultControlPort = 11010;
    static constexpr quint16 kDefaultSmsPort = 11017;
    static constexpr const char *kDefaultPsProgram = "/bin/ps";

    ServerSuite() = default;
    explicit ServerSuite(QString installRoot);

    QString installRoot() const { return m_root; }
    QString host() const { return m_host; }
    quint16 controlPort() const { return m_controlPort; }
    quint16 smsPort() const { return m_smsPort; }
    QString psProgram() const { return m_psProgram; }

    void setInstallRoot(const QString &root) { m_root = root; }
    void setControlPort(quint16 port) { m_controlPort = port; }
    void setSmsPort(quint16 port) { m_smsPort = port; }
    void setPsProgram(const QString &program) { m_psProgram = program; }

    QString installTree() const; // <root>/Contents/nerolan
    // Whether a server is installed at the root at all. A tree whose configuration files are
    // missing is a normal install: the files' defaults apply.
    bool hasInstallTree() const;
    QString configurationFolder() const;  // <root>/Contents/nerolan/conf
    QString mainSettingsFile() const;     // nerolan.conf
    QString serialPortMapFile() const;    // myserials.conf
    QString mailRelayFile() const;        // msmtp.conf
    QString smsModemFile() const;         // sms.conf
    QString alertingTool() const;         // <root>/Contents/nerolan/bin/nerolanalerting

    // The one boundary the running program uses. The settings store and the monitor are
    // class-level services without instances, so they reach the server through this.
    // Set once at start-up (from --server-root) or by a test before it exercises them.
    static ServerSuite &current();

private:
    QString m_root = QString::fromLatin1(kDefaultRoot);
    QString m_host = QString::fromLatin1(kDefaultHost);
    quint16 m_controlPort = kDefaultControlPort;
    quint16 m_smsPort = kDefaultSmsPort;
    QString m_psProgram = QString::fromLatin1(kDefaultPsProgram);
};
