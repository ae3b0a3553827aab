#include "TestMailOutcome.h"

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
    if (!result.started)
        return QStringLiteral("the shell to run the alerting tool could not be started.");
    if (result.timedOut)
        return QStringLiteral("the alerting tool did not finish in time (%1 s) and was stopped.")
            .arg(QString::number(std::chrono::duration<double>(bound).count()));
    if (result.exitStatus != QProcess::NormalExit)
        return QStringLiteral("the alerting tool ended abnormally.");
    QString ending = QStringLiteral("the alerting tool exited with status %1").arg(result.exitCode);
    // The shell's own statuses for a command it could not run: its complaint is terse, so say
    // what they mean.
    if (result.exitCode == 127)
        ending += QStringLiteral(" (the shell did not find it)");
    else if (result.exitCode == 126)
        ending += QStringLiteral(" (the shell could not run it)");
    return ending + u'.';
}

// The reason usually comes on standard error, so that goes first.
QString whatTheToolWrote(const CommandResult &result) {
    if (!result.started)
        return {};
    const QString error = shownStart(result.errorBytes);
    const QString output = shownStart(result.outputBytes);
    if (error.isEmpty() && output.isEmpty())
        return QStringLiteral("\n\nIt printed nothing.");
    QString wrote;
    if (!error.isEmpty())
        wrote += QStringLiteral("\n\nOn standard error:\n") + error;
    if (!output.isEmpty())
        wrote += QStringLiteral("\n\nOn standard output:\n") + output;
    return wrote;
}

} // namespace

QString testMailFailureMessage(const CommandResult &result, std::chrono::milliseconds bound) {
    return QStringLiteral("The test mail was not sent: ") + howTheRunEnded(result, bound) +
           whatTheToolWrote(result);
}
