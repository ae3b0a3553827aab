/*
 * Turns the current suite's paths and an address into one shell line, and records beside it which
 * program and install root it involves.
 */
#include "TestMailCommand.h"

#include "ServerSuite.h"
#include "ShellQuote.h"

ShellCommand testMailCommand(const QString &address) {
    const ServerSuite &suite = ServerSuite::current();
    ShellCommand command;
    command.line = shellWord(suite.alertingTool()) + QStringLiteral(" -c ") +
                   shellWord(suite.mainSettingsFile()) + QStringLiteral(" -m ") +
                   shellWord(suite.mailRelayFile()) + QStringLiteral(" -t ") + shellQuote(address);
    // The raw path, without the shell quoting that the same path may get inside the line.
    command.serverProgram = suite.alertingTool();
    command.serverRoot = suite.installRoot();
    return command;
}
