#include "TestMailOutcome.h"

#include <QCoreApplication>

namespace {

// A tool that prints its whole configuration or a long trace would make a message box taller
// than the screen; the start of each stream is what tells the operator what went wrong.
constexpr qsizetype kMaxShownCharacters = 1500;

QString shownStart(const QByteArray &bytes) {
    QString text = QString::fromUtf8(bytes).trimmed();
    if (text.size() > kMaxShownCharacters)
        text = text.left(kMaxShownCharacters) + QStringLiteral("\n…");
    return text;
}

QString howTheRunEnded(const CommandResult &result, std::chrono::milliseconds bound) {
    // Root refused to run the tool: the refusal names the file and who could change it.
    if (!result.refusal.isEmpty())
        return result.refusal;
    if (!result.started)
        //: Completes "The test mail was not sent: %1". The alerting tool is the server's
        //: program that sends alert mail.
        return QCoreApplication::translate(
            "TestMailOutcome", "the shell to run the alerting tool could not be started.");
    if (result.timedOut)
        //: %1 is a number of seconds.
        return QCoreApplication::translate(
                   "TestMailOutcome",
                   "the alerting tool did not finish in time (%1 s) and was stopped.")
            .arg(QString::number(std::chrono::duration<double>(bound).count()));
    if (result.exitStatus != QProcess::NormalExit)
        return QCoreApplication::translate("TestMailOutcome",
                                           "the alerting tool ended abnormally.");
    // The shell's own statuses for a command it could not run: its complaint is terse, so say
    // what they mean.
    if (result.exitCode == 127)
        //: %1 is the exit status number.
        return QCoreApplication::translate(
                   "TestMailOutcome",
                   "the alerting tool exited with status %1 (the shell did not find it).")
            .arg(result.exitCode);
    if (result.exitCode == 126)
        return QCoreApplication::translate(
                   "TestMailOutcome",
                   "the alerting tool exited with status %1 (the shell could not run it).")
            .arg(result.exitCode);
    return QCoreApplication::translate("TestMailOutcome",
                                       "the alerting tool exited with status %1.")
        .arg(result.exitCode);
}

// The reason usually comes on standard error, so that goes first.
QString whatTheToolWrote(const CommandResult &result) {
    if (!result.started)
        return {};
    const QString error = shownStart(result.errorBytes);
    const QString output = shownStart(result.outputBytes);
    if (error.isEmpty() && output.isEmpty())
        return QStringLiteral("\n\n") +
               QCoreApplication::translate("TestMailOutcome", "It printed nothing.");
    QString wrote;
    if (!error.isEmpty())
        //: %1 is what the alerting tool wrote to its standard error, on the lines below.
        wrote +=
            QStringLiteral("\n\n") +
            QCoreApplication::translate("TestMailOutcome", "On standard error:\n%1").arg(error);
    if (!output.isEmpty())
        //: %1 is what the alerting tool wrote to its standard output, on the lines below.
        wrote +=
            QStringLiteral("\n\n") +
            QCoreApplication::translate("TestMailOutcome", "On standard output:\n%1").arg(output);
    return wrote;
}

} // namespace

QString testMailFailureMessage(const CommandResult &result, std::chrono::milliseconds bound) {
    //: %1 says how the run of the alerting tool ended.
    return QCoreApplication::translate("TestMailOutcome", "The test mail was not sent: %1")
               .arg(howTheRunEnded(result, bound)) +
           whatTheToolWrote(result);
}
