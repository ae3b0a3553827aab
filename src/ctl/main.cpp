// nerolanctl: the server's settings and alert tests from a shell, for machines without a
// desktop and for fleets run by configuration tools. QtCore and QtNetwork only.
#include "CtlCommands.h"
#include "CtlOptions.h"
#include "HelpText.h"
#include "MonitoringCheck.h"
#include "ServerSuite.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <cstdio>

namespace {

void print(std::FILE *stream, const QString &text) {
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nerolanctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NEROLAN_VERSION));
    // The core's diagnostic lines (the shell command it runs, a folder it could not create)
    // are for the tray's log; here the outcome goes to the operator directly, once. Other
    // warnings still reach standard error.
    QLoggingCategory::setFilterRules(QStringLiteral(
        "nerolan.*.debug=false\nnerolan.*.info=false\nnerolan.panel.settings.warning=false"));

    const CtlParse parse = parseCtlArguments(app.arguments().mid(1));
    const CtlOptions &options = parse.options;
    if (parse.error.isEmpty() && options.help) {
        print(stdout, ctlHelpText());
        return 0;
    }
    if (parse.error.isEmpty() && options.version) {
        print(stdout, QStringLiteral("nerolanctl %1\n").arg(QLatin1String(NEROLAN_VERSION)));
        return 0;
    }

    for (const QString &problem : applyServerOptions(options, ServerSuite::current()))
        print(stderr, QStringLiteral("nerolanctl: warning: %1\n").arg(problem));
    CtlReply reply = parse.error.isEmpty() ? runCtlCommand(options) : CtlReply::usage(parse.error);
    // status speaks to monitoring engines, for which a usage error is UNKNOWN.
    const bool usageError = reply.reason == QLatin1String("usage");
    if (usageError && options.command == QLatin1String("status"))
        reply.exitCode = kMonitoringUsageExit;

    if (options.json) {
        const QJsonDocument document(replyObject(options.command, reply));
        print(stdout, QString::fromUtf8(document.toJson(QJsonDocument::Compact)) + u'\n');
    } else if (!reply.lines.isEmpty()) {
        print(stdout, reply.lines.join(u'\n') + u'\n');
    }
    if (!reply.error.isEmpty())
        print(stderr, QStringLiteral("nerolanctl: %1\n").arg(reply.error));
    if (usageError)
        print(stderr, QStringLiteral("Try 'nerolanctl --help' for more information.\n"));
    return reply.exitCode;
}
