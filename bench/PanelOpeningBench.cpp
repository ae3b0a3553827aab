#include "PanelOpeningBench.h"

#include "BenchFigures.h"
#include "MailRelaySection.h"
#include "MenubarUiFactory.h"
#include "PanelContent.h"
#include "PanelController.h"
#include "ScriptedDialogs.h"
#include "SerialPortSection.h"
#include "ServerSuite.h"
#include "SmsModemSection.h"
#include "loadSaveSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <functional>

using namespace BenchFigures;

namespace {

void spinFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double medianUs(int times, const std::function<void()> &work) {
    QVector<double> samples;
    for (int i = 0; i < times; ++i) {
        const double t0 = nowUs();
        work();
        samples.append(nowUs() - t0);
    }
    return median(samples);
}

} // namespace

int runPanelOpeningBench(int openings, int filesPerRefresh) {
    const ServerSuite &suite = ServerSuite::current();
    const QString section = QStringLiteral("panel");
    ScriptedDialogs dialogs;
    MenubarUiFactory factory(dialogs);

    const double c0 = nowUs();
    std::unique_ptr<DropDownPanel> panel = factory.createPanelController(nullptr);
    row(section, QStringLiteral("panel controller + content created (once)"),
        (nowUs() - c0) / 1000.0, QStringLiteral("ms"));
    auto *controller = dynamic_cast<PanelController *>(panel.get());
    PanelContent *content =
        controller ? controller->contentArea()->findChild<PanelContent *>() : nullptr;
    if (!content) {
        note(QStringLiteral("no panel content installed; measured the bare panel only"));
    }

    const double f0 = nowUs();
    panel->setHasActivePanel(true);
    row(section, QStringLiteral("first opening (window made), toggle to refreshed"),
        (nowUs() - f0) / 1000.0, QStringLiteral("ms"));

    // Memory after the first opening, against after the last: whatever the first opening
    // allocates once (window, backing store, font caches) is in both. The first painting
    // happens in the event loop after the toggle, so it is let run first.
    spinFor(300);
    const double anonymousAfterFirst = anonymousKiB();
    // The first re-openings still fill caches once (glyphs, style pixmaps); growth that
    // continues is what the second half shows, read at the same moment of an opening.
    double anonymousAtHalf = anonymousAfterFirst;
    QVector<double> openUs;
    for (int i = 0; i < openings; ++i) {
        panel->setHasActivePanel(false);
        spinFor(260); // past the fade and the order-out, so every opening starts hidden
        const double t0 = nowUs();
        panel->setHasActivePanel(true);
        openUs.append(nowUs() - t0);
        if (i + 1 == openings / 2)
            anonymousAtHalf = anonymousKiB();
    }
    const double anonymousAtEnd = anonymousKiB();
    row(section, QStringLiteral("opening, toggle to fully refreshed (median)"),
        median(openUs) / 1000.0, QStringLiteral("ms"), QStringLiteral("< 10"));
    row(section, QStringLiteral("opening, worst of %1").arg(openings), maximum(openUs) / 1000.0,
        QStringLiteral("ms"));
    row(section, QStringLiteral("private anonymous growth over %1 re-openings").arg(openings),
        anonymousAtEnd - anonymousAfterFirst, QStringLiteral("KiB"));
    row(section,
        QStringLiteral("  of it over the last %1 (caches warm)").arg(openings - openings / 2),
        anonymousAtEnd - anonymousAtHalf, QStringLiteral("KiB"), QStringLiteral("no growth"));
    spinFor(300); // let the opening animation and the status probe settle

    // A panel closed for a while gives back its native window; the next opening makes it
    // anew. Released here at once instead of after the delay.
    if (controller) {
        QVector<double> reopenUs;
        for (int i = 0; i < 10; ++i) {
            panel->setHasActivePanel(false);
            spinFor(260);
            controller->releaseHiddenWindow();
            const double t0 = nowUs();
            panel->setHasActivePanel(true);
            reopenUs.append(nowUs() - t0);
        }
        row(section, QStringLiteral("opening after the panel was released (median of 10)"),
            median(reopenUs) / 1000.0, QStringLiteral("ms"), QStringLiteral("< 10"));
        spinFor(300);
    }

    if (content) {
        const double refreshUs = medianUs(200, [&] { content->refresh(); });
        row(section, QStringLiteral("refresh alone (median)"), refreshUs / 1000.0,
            QStringLiteral("ms"));
        row(section, QStringLiteral("files opened per refresh (strace)"), filesPerRefresh,
            QStringLiteral("files"));
        if (filesPerRefresh > 0)
            row(section, QStringLiteral("refresh cost per file read"), refreshUs / filesPerRefresh,
                QStringLiteral("us"));

        // Where a refresh goes: the main settings getters re-read their file each time.
        row(section, QStringLiteral("  loadSaveSettings::httpPort() (one getter)"),
            medianUs(500, [] { (void)loadSaveSettings::httpPort(); }), QStringLiteral("us"));
        row(section, QStringLiteral("  serial port map section loadSerials()"),
            medianUs(200, [&] { content->serialSection->loadSerials(); }), QStringLiteral("us"));
        row(section, QStringLiteral("  mail relay section loadSMTP()"),
            medianUs(200, [&] { content->mailSection->loadSMTP(); }), QStringLiteral("us"));
        row(section, QStringLiteral("  SMS modem section loadSMS()"),
            medianUs(200, [&] { content->smsSection->loadSMS(); }), QStringLiteral("us"));
    }

    // The floor of one file read: open, read whole, close.
    const QStringList files{suite.mainSettingsFile(), suite.serialPortMapFile(),
                            suite.mailRelayFile(), suite.smsModemFile()};
    const double rawUs = medianUs(500, [&] {
        for (const QString &path : files) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                (void)f.readAll();
        }
    });
    row(section, QStringLiteral("bare QFile read of one configuration file"), rawUs / files.size(),
        QStringLiteral("us"));

    panel->setHasActivePanel(false);
    spinFor(260);
    if (dialogs.shown)
        note(QStringLiteral("%1 dialogs came up during the openings").arg(dialogs.shown));
    return 0;
}

int runOneRefreshForTrace() {
    ScriptedDialogs dialogs;
    MenubarUiFactory factory(dialogs);
    std::unique_ptr<DropDownPanel> panel = factory.createPanelController(nullptr);
    auto *controller = dynamic_cast<PanelController *>(panel.get());
    PanelContent *content =
        controller ? controller->contentArea()->findChild<PanelContent *>() : nullptr;
    if (!content)
        return 1;
    panel->setHasActivePanel(true);
    spinFor(300);
    // The opens of these missing files mark where the refresh starts and ends in the trace.
    QFile(QStringLiteral("/nonexistent/bench-refresh-begin")).open(QIODevice::ReadOnly);
    content->refresh();
    QFile(QStringLiteral("/nonexistent/bench-refresh-end")).open(QIODevice::ReadOnly);
    panel->setHasActivePanel(false);
    spinFor(260);
    return 0;
}
