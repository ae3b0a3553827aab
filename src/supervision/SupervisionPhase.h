#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// What the tray and the panel show, on top of the process monitor's result. The monitor starts
// out "healthy" and lets one failing check pass, so taken alone it shows green before anything
// was checked and keeps green through the first failing check of a server that never ran. Until
// the first real state is known (a check that found the server complete together with an
// answered probe, or a reported failure) the look is neutral; after that it is the monitor's
// result. A root without an install tree is neutral as well, and says so.
// Class-level, like the monitor: the application controller feeds it, views read it.
class SupervisionPhase {
    Q_DECLARE_TR_FUNCTIONS(SupervisionPhase)
public:
    SupervisionPhase() = delete;

    enum class Look { Neutral, Healthy, Failing };

    static Look look();
    // The text that goes with the neutral look: "No Nerolan server found at <root>",
    // "Waiting for the server's processes" after a tolerated failing check, else "Checking…".
    static QString neutralText();

    static bool isInstallMissing() { return s_installMissing; }
    // Records whether the install tree is there. Answers true when the server has just
    // appeared (it was missing before): the caller then starts the cycle afresh.
    static bool noteInstallPresence(bool present, const QString &root);

    // After every process check: settles on the first real state.
    static void noteCheckFinished();
    // The server is looked at anew (another root, or its install tree came back): neutral
    // until the next real state.
    static void restart();

    // In the operator's language: these are only shown, never logged.
    static QString checkingText();
    static QString waitingText();
    static QString missingText(const QString &root);

    static void resetForTests();
    // As after a first real state: the look follows the monitor's result (tests of the views).
    static void settleForTests();

private:
    static bool s_installMissing;
    static QString s_root;
    static bool s_settled;
    static bool s_lastCheckFailed;
    static quint64 s_repliesAtStart;
};
