#pragma once

#include "MonitoringCheckCommand.h"
#include "ServerSuite.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// The command line of nerolanctl: options (anywhere before a lone "--"), then the command and
// its arguments.
struct CtlOptions {
    std::optional<QString> serverRoot;
    std::optional<quint16> controlPort;
    std::optional<quint16> smsPort;
    bool json = false;
    // Check everything a write checks and write nothing; show the change as a diff.
    bool dryRun = false;
    bool diff = false;
    bool passwordStdin = false;
    bool pinStdin = false;
    // An empty secret on standard input is a script's mistake far more often than a wish to
    // clear it, so clearing has options of its own.
    bool clearPassword = false;
    bool clearPin = false;
    // status: the output's format, a file to replace with it (the node exporter's textfile
    // collector), and the probe's bound; the same options as the tray app's --check.
    std::optional<MonitoringFormat> format;
    std::optional<QString> outputFile;
    std::optional<std::chrono::milliseconds> probeBound;
    bool help = false;
    bool version = false;
    QString command;
    QStringList arguments;
};

struct CtlParse {
    CtlOptions options;
    QString error; // a usage error; empty when the line was understood
};

// `arguments` without the program name.
CtlParse parseCtlArguments(const QStringList &arguments);

// The server this run talks to: the options given, else the tray app's remembered settings,
// else the defaults. Answers one message for each remembered value that was refused (the
// default is used then).
QStringList applyServerOptions(const CtlOptions &options, ServerSuite &suite);
