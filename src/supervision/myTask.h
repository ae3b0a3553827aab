#pragma once

#include "ProcessListing.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

// The process monitor: decides whether the local Nerolan server is healthy from the process
// listing and the control client's record of whether the server answers. Class-level only;
// the result lives in process-wide state read by the indicator and the panel.
class myTask {
public:
    myTask() = delete;

    // One check: runs the process lister, waits for its output (bounded), decides and
    // stores the result. A lister that fails, hangs or prints no process table is a failing
    // check that says so, never a report of six processes gone.
    static bool getRunning();

    // The decision from one run of the lister, shared by getRunning() and the non-blocking
    // ProcessCheck so both give the same results. Updates the state; returns the result.
    static bool decide(const ProcessListing::Outcome &outcome);
    // The decision from a process table that was read.
    static bool decide(const QByteArray &listing);

    static bool getProcessesOK() { return processesOK; }
    // Null when the last check did not fail. In English, for the log and comparisons.
    static QString getErrDesc() { return errDesc; }
    // The same text in the operator's language, as the tray and the panel show it.
    static QString getShownErrDesc();
    // What the last check found wrong, also when that failure was tolerated (getErrDesc() is
    // null then); null after a fully good check.
    static QString lastCheckFinding() { return lastFinding; }
    // The grace counter: one failing check in a row is tolerated before the error shows.
    static qint32 getLowerProcessesOK() { return lowerProcessesOK; }

    // True when part occurs anywhere in text, letters compared regardless of case. An empty
    // part matches nothing.
    static bool strContains(const QString &text, const QString &part);

    // The six watched processes, in the order the error text lists them.
    static constexpr int kWatchedCount = 6;
    static constexpr int kCommunications = 1;
    using Found = std::array<bool, kWatchedCount>;
    // Which of the six names occur in the listing (matched on each line's bytes, ASCII letters
    // folded). The one matching rule, also used by the one-shot check for monitoring engines.
    static Found findWatchedProcesses(const QByteArray &listing);
    // "database", "communications", ... (without the trailing blank of the error text).
    static QString displayName(int index);
    // The two error texts, exactly as the panel shows them.
    static QString missingProcessesText(const Found &found);
    static QString communicationsText();
    // The text for a check that could not read the process list: a fault of this machine,
    // not a report about the server's processes.
    static QString unreadableListingText(const QString &why);

    // Back to the state at program start (tests only).
    static void resetForTests();

private:
    static bool processesOK;
    static qint32 lowerProcessesOK;
    static QString errDesc;
    // What the last failing check found, for the shown text.
    static Found errFound;
    // Why the process list could not be read, in the operator's language, when that is the
    // shown failure; null otherwise.
    static QString unreadableWhy;
    static QString lastFinding;

    static bool store(const QString &finding, const Found &found);
};
