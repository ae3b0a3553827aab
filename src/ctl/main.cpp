// SPDX-License-Identifier: Apache-2.0
// nerolanctl: the server's settings and alert tests from a shell, for machines without a
// desktop and for fleets run by configuration tools. QtCore and QtNetwork only.
#include "ChangePreview.h"
#include "CtlChecks.h"
#include "CtlCommands.h"
#include "CtlOptions.h"
#include "HelpText.h"
#include "MonitoringCheck.h"
#include "ServerSuite.h"
#include "StorableText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <cstdio>

namespace {

void print(std::FILE *stream, const QString &text) {
    std::fputs(text.toUtf8().constData(), stream);
}

// The first argument whose bytes are not UTF-8 text (1-based), or 0. Qt would decode such an
// argument with replacement characters, and a folder or value other than the one typed would
// be stored.
int firstArgumentNotUtf8(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (!decodeUtf8Strictly(QByteArrayView(argv[i])))
            return i;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    const int undecodableArgument = firstArgumentNotUtf8(argc, argv);
    // Taken before Qt sees the arguments: it may take some of its own out.
    const QString undecodableText =
        undecodableArgument ? QString::fromUtf8(argv[undecodableArgument]) : QString();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nerolanctl"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NEROLAN_VERSION));
    // The core's diagnostic lines (the shell command it runs, a folder it could not create)
    // are for the tray's log; here the outcome goes to the operator directly, once. Other
    // warnings still reach standard error.
    QLoggingCategory::setFilterRules(QStringLiteral(
        "nerolan.*.debug=false\nnerolan.*.info=false\nnerolan.panel.settings.warning=false\n"
        "nerolan.config.modes.warning=false"));

    const CtlParse parse = parseCtlArguments(app.arguments().mid(1));
    const CtlOptions &options = parse.options;
    const bool argumentsReadable = undecodableArgument == 0;
    if (argumentsReadable && parse.error.isEmpty() && options.help) {
        print(stdout, ctlHelpText());
        return 0;
    }
    if (argumentsReadable && parse.error.isEmpty() && options.version) {
        print(stdout, QStringLiteral("nerolanctl %1\n").arg(QLatin1String(NEROLAN_VERSION)));
        return 0;
    }

    for (const QString &problem : applyServerOptions(options, ServerSuite::current()))
        print(stderr, QStringLiteral("nerolanctl: warning: %1\n").arg(problem));
    prepareChangePreview(options);
    CtlReply reply =
        !argumentsReadable
            ? CtlChecks::notUtf8(
                  QStringLiteral("Argument %1 (%2)").arg(undecodableArgument).arg(undecodableText))
        : parse.error.isEmpty() ? runCtlCommand(options)
                                : CtlReply::usage(parse.error);
    addChangePreview(options, reply);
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
