#include "DesktopOpener.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcOpener, "nerolan.panel.opener")

namespace {
// The opener's last words are its reason; a runaway one is cut short for the message box.
QString lastLineOf(const QByteArray &output) {
    const QStringList lines = QString::fromLocal8Bit(output).split(u'\n', Qt::SkipEmptyParts);
    QString last = lines.isEmpty() ? QString() : lines.last().trimmed();
    constexpr int kLongest = 300;
    if (last.size() > kLongest)
        last = last.left(kLongest) + u'…';
    return last;
}
} // namespace

DesktopOpener::DesktopOpener(QObject *parent)
    : QObject(parent) {}

void DesktopOpener::open(const QUrl &url, std::function<void(const QString &reason)> failed) {
    if (m_command.isEmpty()) {
        //: Why an address could not be opened: no opener program (such as xdg-open) is set.
        failed(tr("no program to open it with"));
        return;
    }
    // Owned by the opener object, so that an opener still running when the app ends is
    // stopped with it; each one deletes itself once it has ended.
    auto *process = new QProcess(this);
    process->setProgram(m_command.first());
    process->setArguments(m_command.mid(1) << url.toString(QUrl::FullyEncoded));
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());

    // Whichever comes first gives the verdict: the end of the opener, a failure to start it, or
    // the bound. The rest find it given.
    auto verdictDue = std::make_shared<bool>(true);
    auto report = std::make_shared<std::function<void(const QString &)>>(std::move(failed));
    const QString program = m_command.first();
    // Only the end of what it says is kept: a browser run in the foreground may talk for hours.
    auto said = std::make_shared<QByteArray>();
    connect(process, &QProcess::readyRead, this, [process, said] {
        constexpr qsizetype kKept = 4096;
        *said += process->readAll();
        if (said->size() > kKept)
            *said = said->right(kKept);
    });

    connect(process, &QProcess::errorOccurred, this,
            [process, verdictDue, report, program](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;
                process->deleteLater();
                if (!std::exchange(*verdictDue, false))
                    return;
                qCWarning(lcOpener, "%s could not be started: %s", qPrintable(program),
                          qPrintable(process->errorString()));
                //: Why an address could not be opened: %1 is the opener program (such as
                //: xdg-open), %2 the reason.
                (*report)(tr("%1 could not be started (%2)").arg(program, process->errorString()));
            });
    connect(
        process, &QProcess::finished, this,
        [process, verdictDue, report, program, said](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            *said += process->readAll();
            const QString lastWords = lastLineOf(*said);
            if (!std::exchange(*verdictDue, false))
                return;
            if (status == QProcess::NormalExit && exitCode == 0)
                return;
            qCWarning(lcOpener, "%s ended with status %d: %s", qPrintable(program), exitCode,
                      qPrintable(lastWords));
            // The opener's last words stay as it said them.
            const QString exitText = QString::number(exitCode);
            QString reason;
            if (status == QProcess::NormalExit && lastWords.isEmpty()) {
                //: Why an address could not be opened: %1 is the opener program (such as
                //: xdg-open), %2 its exit status.
                reason = tr("%1 ended with status %2").arg(program, exitText);
            } else if (status == QProcess::NormalExit) {
                //: Why an address could not be opened: %1 is the opener program (such as
                //: xdg-open), %2 its exit status, %3 its last line of output as it said it.
                reason = tr("%1 ended with status %2: %3").arg(program, exitText, lastWords);
            } else if (lastWords.isEmpty()) {
                //: Why an address could not be opened: %1 is the opener program.
                reason = tr("%1 crashed").arg(program);
            } else {
                //: Why an address could not be opened: %1 is the opener program, %2 its last
                //: line of output as it said it.
                reason = tr("%1 crashed: %2").arg(program, lastWords);
            }
            (*report)(reason);
        });
    QTimer::singleShot(m_verdictBound, process, [verdictDue, program] {
        if (std::exchange(*verdictDue, false))
            qCInfo(lcOpener, "%s still runs: taken as the browser it started", qPrintable(program));
    });
    process->start();
}
