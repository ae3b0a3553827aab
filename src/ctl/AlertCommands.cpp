// SPDX-License-Identifier: Apache-2.0
// status, test-mail and test-sms: the supervision's one pass and the two alert tests, with the
// panel's requests and the panel's words for their outcome.
#include "CtlCommands.h"

#include "CtlChecks.h"
#include "MonitoringCheckCommand.h"
#include "ShellCommandRunner.h"
#include "SmsRequestSender.h"
#include "TestMailCommand.h"
#include "TestMailOutcome.h"
#include "TestSmsOutcome.h"
#include "myTask.h"

#include <QEventLoop>
#include <QTimer>

namespace {

constexpr std::chrono::milliseconds kProbeBound{5000};
// test-sms holds the shell for at most these two, as its help says: connecting and writing the
// request, then the server's time to close the connection. A server that keeps it open has had
// the whole request handed to it by then, so the tool closes the connection itself rather than
// wait out the panel's 100 s; the server then reads the end of the stream after the request.
constexpr std::chrono::milliseconds kSmsDeliveryBound{5000};
constexpr std::chrono::milliseconds kSmsCloseWait{2000};

QString stateWord(MonitoringFindings::Status status) {
    switch (status) {
    case MonitoringFindings::Status::Ok:
        return QStringLiteral("OK");
    case MonitoringFindings::Status::Critical:
        return QStringLiteral("CRITICAL");
    case MonitoringFindings::Status::Unknown:
        break;
    }
    return QStringLiteral("UNKNOWN");
}

CtlReply oneAddress(const CtlOptions &options, const QString &what) {
    if (options.arguments.size() != 1 || options.arguments[0].isEmpty())
        return CtlReply::usage(QStringLiteral("%1 takes one %2").arg(options.command, what));
    return {};
}

} // namespace

CtlReply statusCommand(const CtlOptions &options) {
    if (!options.arguments.isEmpty())
        return CtlReply::usage(QStringLiteral("status takes no arguments"));
    // JSON is this tool's own report on standard output; a format or a file is the monitoring
    // output, which would have to share standard output with it or be left unreported.
    if (options.json && (options.format || options.outputFile))
        return CtlReply::usage(
            QStringLiteral("--json cannot be combined with --format or --output"));
    MonitoringCheckRequest request;
    request.format = options.format.value_or(MonitoringFormat::Plugin);
    request.outputFile = options.outputFile.value_or(QString());
    request.probeBound = options.probeBound.value_or(kProbeBound);
    const MonitoringCheckOutcome outcome = runMonitoringCheckCommand(request);
    const MonitoringFindings &findings = outcome.findings;
    CtlReply reply = outcome.error.isEmpty()
                         ? CtlReply()
                         : CtlReply::refused(QStringLiteral("write-failed"), outcome.error);
    reply.exitCode = outcome.exitCode;
    if (!outcome.standardOutput.isEmpty())
        reply.lines << outcome.standardOutput.chopped(1); // main ends every reply with a line feed
    QJsonObject processes;
    if (findings.listingRead) {
        for (int i = 0; i < myTask::kWatchedCount; ++i)
            processes.insert(myTask::displayName(i), findings.found[std::size_t(i)]);
    }
    QJsonObject probe{{QStringLiteral("answered"), findings.probeAnswered}};
    probe.insert(QStringLiteral("seconds"), findings.probeAnswered
                                                ? QJsonValue(findings.probeSeconds)
                                                : QJsonValue(QJsonValue::Null));
    reply.fields = {{QStringLiteral("state"), stateWord(findings.status)},
                    {QStringLiteral("summary"), findings.summary},
                    {QStringLiteral("processes"), processes},
                    {QStringLiteral("probe"), probe},
                    {QStringLiteral("checkSeconds"), findings.checkSeconds}};
    return reply;
}

CtlReply testMailCommandRun(const CtlOptions &options) {
    if (CtlReply usage = oneAddress(options, QStringLiteral("ADDRESS")); !usage.ok())
        return usage;
    // The tool reads the saved relay file; nothing new is saved first.
    const CommandResult result =
        runCommand(testMailCommand(options.arguments[0]), kDefaultCommandBound);
    CtlReply reply;
    reply.fields.insert(QStringLiteral("sent"), result.succeeded());
    if (!result.succeeded()) {
        reply = CtlReply::refused(QStringLiteral("not-sent"),
                                  testMailFailureMessage(result, kDefaultCommandBound));
        reply.fields.insert(QStringLiteral("sent"), false);
        return reply;
    }
    reply.lines << QString::fromUtf8(kTestMailSentNotice);
    return reply;
}

CtlReply testSmsCommand(const CtlOptions &options) {
    if (CtlReply usage = oneAddress(options, QStringLiteral("NUMBER")); !usage.ok())
        return usage;
    SmsRequestSender sender;
    QEventLoop loop;
    SmsRequestSender::Outcome outcome = SmsRequestSender::Outcome::TimedOut;
    QString reason = QStringLiteral("no outcome within the bound");
    QObject::connect(&sender, &SmsRequestSender::finished, &loop,
                     [&](SmsRequestSender::Outcome ended, const QString &why) {
                         outcome = ended;
                         reason = why;
                     });
    QObject::connect(&sender, &SmsRequestSender::closed, &loop, &QEventLoop::quit);
    // The sender always concludes within its bounds; this only keeps a fault there from
    // holding the command for good.
    QTimer::singleShot(kSmsDeliveryBound + kSmsCloseWait + std::chrono::seconds(1), &loop,
                       &QEventLoop::quit);
    sender.send(options.arguments[0], kSmsDeliveryBound, kSmsCloseWait);
    loop.exec();
    const bool delivered = outcome == SmsRequestSender::Outcome::Delivered;
    CtlReply reply = delivered ? CtlReply()
                               : CtlReply::refused(QStringLiteral("not-delivered"),
                                                   testSmsFailureMessage(reason));
    reply.fields.insert(QStringLiteral("delivered"), delivered);
    if (delivered)
        reply.lines << QString::fromUtf8(kTestSmsSentNotice);
    return reply;
}
