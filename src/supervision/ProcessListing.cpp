#include "ProcessListing.h"

#include "ServerSuite.h"
#include "SupervisionLog.h"

#include <QDeadlineTimer>

std::chrono::milliseconds ProcessListing::s_timeout = ProcessListing::kDefaultTimeout;
bool ProcessListing::s_failing = false;

namespace {

// What the lister said about its failure, made fit for one status line: the first few
// non-empty lines, control characters blanked, bounded so a chatty lister cannot flood a
// tooltip or a monitoring engine's status line.
QString listerMessage(const QByteArray &output) {
    constexpr qsizetype kMaxLength = 200;
    QStringList lines;
    for (const QByteArray &line : output.split('\n')) {
        const QString text = QString::fromUtf8(line).simplified();
        if (!text.isEmpty())
            lines << text;
        // Blank lines do not count towards the three: "a", "", "b", "c", "d" gives "a / b / c".
        if (lines.size() == 3)
            break;
    }
    QString message = lines.join(QLatin1String(" / "));
    for (QChar &c : message) {
        // simplified() has already turned tabs and other white space into single spaces; this
        // catches the remaining control characters, such as escape.
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    // The ellipsis counts towards the limit: 250 characters become 199 plus the ellipsis, exactly
    // 200.
    if (message.size() > kMaxLength)
        message = message.left(kMaxLength - 1) + QChar(0x2026);
    return message;
}

// The table printed for "-eo etime,command" starts with this header (warnings that the
// lister wrote to its standard error may come before it in the joined pipe).
bool hasTableHeader(const QByteArray &output) {
    for (const QByteArray &line : output.split('\n')) {
        // simplified() strips the padding ps puts before and between the column titles, so the
        // comparison does not depend on column widths.
        if (line.simplified() == "ELAPSED COMMAND")
            return true;
    }
    return false;
}

} // namespace

QString ProcessListing::program() {
    return ServerSuite::current().psProgram();
}

QStringList ProcessListing::arguments() {
    return {QStringLiteral("-eo"), QStringLiteral("etime,command")};
}

std::chrono::milliseconds ProcessListing::timeout() {
    return s_timeout;
}

void ProcessListing::setTimeout(std::chrono::milliseconds timeout) {
    s_timeout = timeout;
}

ProcessListing::Outcome ProcessListing::judge(QProcess::ExitStatus exitStatus, int exitCode,
                                              const QByteArray &output) {
    // What the lister printed is quoted as it printed it.
    const QString said = listerMessage(output);
    const QString status = QString::number(exitCode);
    if (exitStatus != QProcess::NormalExit && said.isEmpty())
        //: %1 is the process lister's path (such as /bin/ps).
        return {
            {},
            Wording::translate("ProcessListing", "%1 crashed and printed nothing").arg(program())};
    if (exitStatus != QProcess::NormalExit)
        //: %1 is the process lister's path (such as /bin/ps), %2 what it printed, as it did.
        return {{}, Wording::translate("ProcessListing", "%1 crashed: %2").arg(program(), said)};
    if (exitCode != 0 && said.isEmpty())
        //: %1 is the process lister's path (such as /bin/ps), %2 its exit status.
        return {{},
                Wording::translate("ProcessListing", "%1 exited with status %2 and printed "
                                                     "nothing")
                    .arg(program(), status)};
    if (exitCode != 0)
        //: %1 is the process lister's path (such as /bin/ps), %2 its exit status, %3 what it
        //: printed, as it did.
        return {{},
                Wording::translate("ProcessListing", "%1 exited with status %2: %3")
                    .arg(program(), status, said)};
    if (!hasTableHeader(output) && said.isEmpty())
        //: %1 is the process lister's path (such as /bin/ps).
        return {{}, Wording::translate("ProcessListing", "%1 printed nothing").arg(program())};
    if (!hasTableHeader(output))
        //: %1 is the process lister's path (such as /bin/ps), %2 what it printed, as it did.
        return {{},
                Wording::translate("ProcessListing", "%1 printed no process table: %2")
                    .arg(program(), said)};
    return {output, {}};
}

Wording ProcessListing::startFailure(const QString &errorString) {
    //: %1 is the process lister's path (such as /bin/ps), %2 the reason.
    return Wording::translate("ProcessListing", "%1 could not be started: %2")
        .arg(program(), errorString);
}

Wording ProcessListing::timeoutFailure() {
    //: %1 is the process lister's path (such as /bin/ps), %2 a number of milliseconds.
    return Wording::translate("ProcessListing", "%1 did not finish within %2 ms and was killed")
        .arg(program(), QString::number(s_timeout.count()));
}

ProcessListing::Outcome ProcessListing::readBlocking() {
    QProcess ps;
    ps.setProcessChannelMode(QProcess::MergedChannels);
    ps.setStandardInputFile(QProcess::nullDevice());
    const QDeadlineTimer deadline(s_timeout);
    ps.start(program(), arguments());
    Outcome outcome;
    if (!ps.waitForStarted(int(deadline.remainingTime()))) {
        //: %1 is the process lister's path (such as /bin/ps), %2 a number of milliseconds.
        const Wording late = Wording::translate("ProcessListing", "%1 did not start within %2 ms")
                                 .arg(program(), QString::number(s_timeout.count()));
        outcome.failure =
            ps.error() == QProcess::FailedToStart ? startFailure(ps.errorString()) : late;
        ps.kill();
        ps.waitForFinished(1000);
    } else if (!ps.waitForFinished(int(deadline.remainingTime())) &&
               ps.state() != QProcess::NotRunning) {
        ps.kill();
        ps.waitForFinished(1000);
        outcome.failure = timeoutFailure();
    } else {
        outcome = judge(ps.exitStatus(), ps.exitCode(), ps.readAll());
    }
    noteOutcome(outcome);
    return outcome;
}

void ProcessListing::noteOutcome(const Outcome &outcome) {
    if (!outcome.readable()) {
        if (s_failing)
            return;
        s_failing = true;
        qCWarning(lcSupervision).noquote()
            << "process listing failed, counted as a failing check:" << outcome.failure.english;
        return;
    }
    if (!s_failing)
        return;
    s_failing = false;
    qCInfo(lcSupervision).noquote() << "process listing works again:" << program();
}

void ProcessListing::resetForTests() {
    s_timeout = kDefaultTimeout;
    s_failing = false;
}
