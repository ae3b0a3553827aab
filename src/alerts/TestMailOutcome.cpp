#include "TestMailOutcome.h"

#include <QCoreApplication>

namespace {

// A tool that prints its whole configuration or a long trace would make a message box taller
// than the screen; the start of it is what tells the operator what went wrong.
constexpr qsizetype kMaxPrintedCharacters = 1500;

QString howTheRunEnded(const CommandResult &result, std::chrono::milliseconds bound) {
    if (!result.started)
        //: Completes "The test mail was not sent: %1". The alerting tool is the server's
        //: program that sends alert mail.
        return QCoreApplication::translate("TestMailOutcome", "the shell to run the alerting tool could not be started.");
    if (result.timedOut)
        //: %1 is a number of seconds.
        return QCoreApplication::translate("TestMailOutcome", "the alerting tool did not finish in time (%1 s) and was stopped.")
            .arg(QString::number(std::chrono::duration<double>(bound).count()));
    if (result.exitStatus != QProcess::NormalExit)
        return QCoreApplication::translate("TestMailOutcome", "the alerting tool ended abnormally.");
    // The shell's own statuses for a command it could not run. Its complaint went to the
    // standard error it inherited from us, which is not collected, so say what they mean.
    if (result.exitCode == 127)
        //: %1 is the exit status number.
        return QCoreApplication::translate("TestMailOutcome", "the alerting tool exited with status %1 (the shell did not find it).")
            .arg(result.exitCode);
    if (result.exitCode == 126)
        return QCoreApplication::translate("TestMailOutcome", "the alerting tool exited with status %1 (the shell could not run it).")
            .arg(result.exitCode);
    return QCoreApplication::translate("TestMailOutcome", "the alerting tool exited with status %1.").arg(result.exitCode);
}

QString whatTheToolPrinted(const CommandResult &result) {
    if (!result.started)
        return {};
    QString printed = QString::fromUtf8(result.outputBytes).trimmed();
    if (printed.isEmpty())
        return QStringLiteral("\n\n") + QCoreApplication::translate("TestMailOutcome", "It printed nothing.");
    if (printed.size() > kMaxPrintedCharacters)
        printed = printed.left(kMaxPrintedCharacters) + QStringLiteral("\n…");
    //: %1 is what the alerting tool printed, on the lines below.
    return QStringLiteral("\n\n") + QCoreApplication::translate("TestMailOutcome", "It printed:\n%1").arg(printed);
}

} // namespace

QString testMailFailureMessage(const CommandResult &result, std::chrono::milliseconds bound) {
    //: %1 says how the run of the alerting tool ended.
    return QCoreApplication::translate("TestMailOutcome", "The test mail was not sent: %1").arg(howTheRunEnded(result, bound)) +
           whatTheToolPrinted(result);
}
