#include "TestMailCommand.h"

#include "ServerSuite.h"
#include "ShellQuote.h"

QString testMailCommand(const QString &address) {
    const ServerSuite &suite = ServerSuite::current();
    return shellWord(suite.alertingTool()) + QStringLiteral(" -c ") +
           shellWord(suite.mainSettingsFile()) + QStringLiteral(" -m ") +
           shellWord(suite.mailRelayFile()) + QStringLiteral(" -t ") + shellQuote(address);
}
