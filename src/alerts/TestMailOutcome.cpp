#include "TestMailOutcome.h"

namespace {

// A tool that prints its whole configuration or a long trace would make a message box taller
// than the screen; the start of it is what tells the operator what went wrong.
constexpr qsizetype kMaxPrintedCharacters = 1500;

QString howTheRunEnded(const CommandResult &result, std::chrono::milliseconds bound) {
    if (!result.started)
        return QStringLiteral("the shell to run the alerting tool could not be started.");
    if (result.timedOut)
        return QStringLiteral("the alerting tool did not finish in time (%1 s) and was stopped.")
            .arg(QString::number(std::chrono::duration<double>(bound).count()));
    if (result.exitStatus != QProcess::NormalExit)
        return QStringLiteral("the alerting tool ended abnormally.");
    QString ending = QStringLiteral("the alerting tool exited with status %1").arg(result.exitCode);
    // The shell's own statuses for a command it could not run. Its complaint went to the
    // standard error it inherited from us, which is not collected, so say what they mean.
    if (result.exitCode == 127)
        ending += QStringLiteral(" (the shell did not find it)");
    else if (result.exitCode == 126)
        ending += QStringLiteral(" (the shell could not run it)");
    return ending + u'.';
}

QString whatTheToolPrinted(const CommandResult &result) {
    if (!result.started)
        return {};
    QString printed = QString::fromUtf8(result.outputBytes).trimmed();
    if (printed.isEmpty())
        return QStringLiteral("\n\nIt printed nothing.");
    if (printed.size() > kMaxPrintedCharacters)
        printed = printed.left(kMaxPrintedCharacters) + QStringLiteral("\n…");
    return QStringLiteral("\n\nIt printed:\n") + printed;
}

} // namespace

QString testMailFailureMessage(const CommandResult &result, std::chrono::milliseconds bound) {
    return QStringLiteral("The test mail was not sent: ") + howTheRunEnded(result, bound) +
           whatTheToolPrinted(result);
}
