/*
 * Derives the server's paths from the install root and holds the instance the program shares.
 * Paths are joined anew on each call, so setInstallRoot() takes effect at once; only
 * hasInstallTree() looks at the disk.
 */
#include "ServerSuite.h"

#include <QFileInfo>

#include <utility>

ServerSuite::ServerSuite(QString installRoot)
    : m_root(std::move(installRoot))
{
}

QString ServerSuite::installTree() const {
    return m_root + QStringLiteral("/Contents/nerolan");
}

bool ServerSuite::hasInstallTree() const {
    return QFileInfo(installTree()).isDir();
}

QString ServerSuite::configurationFolder() const
{
    return installTree() + QStringLiteral("/conf");
}

QString ServerSuite::mainSettingsFile() const
{
    return configurationFolder() + QStringLiteral("/nerolan.conf");
}

QString ServerSuite::serialPortMapFile() const
{
    return configurationFolder() + QStringLiteral("/myserials.conf");
}

QString ServerSuite::mailRelayFile() const
{
    return configurationFolder() + QStringLiteral("/msmtp.conf");
}

QString ServerSuite::smsModemFile() const
{
    return configurationFolder() + QStringLiteral("/sms.conf");
}

QString ServerSuite::alertingTool() const
{
    return m_root + QStringLiteral("/Contents/nerolan/bin/nerolanalerting");
}

// Built with the defaults on the first call and kept until exit. Callers get a reference, so a
// setter changes it for everyone.
ServerSuite &ServerSuite::current()
{
    static ServerSuite suite;
    return suite;
}
