#pragma once

#include "Wording.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>

// Runs the process lister ("ps -eo etime,command", standard output and error in one pipe)
// for the process monitor. A lister that cannot be started or does not finish in time must
// not freeze the tray, so every run is bounded. A run that fails, ends with a non-zero status
// or prints no process table gives no listing: a broken lister must never pass for a server
// whose processes are all gone.
class ProcessListing {
public:
    ProcessListing() = delete;

    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    // What one run gave: the process table, or why there is none: in the operator's language
    // for the tray, in English for the log and --check, with what the lister itself printed
    // as it printed it.
    struct Outcome {
        QByteArray listing;
        Wording failure; // empty when `listing` is a process table
        bool readable() const { return failure.isEmpty(); }
    };

    static QString program();
    static QStringList arguments();

    // How long one run may take before it is killed and counts as failed.
    static std::chrono::milliseconds timeout();
    static void setTimeout(std::chrono::milliseconds timeout);

    // Runs the lister and waits, at most timeout(), until its output ends.
    static Outcome readBlocking();

    // Judges a lister that has ended: a crash, a non-zero exit status or output without the
    // table's header line is a failure, described with what the lister itself printed.
    static Outcome judge(QProcess::ExitStatus exitStatus, int exitCode, const QByteArray &output);
    static Wording startFailure(const QString &errorString);
    static Wording timeoutFailure();

    // Every run reports its outcome here. A failing lister is logged once when it starts
    // failing, not on every check, so a missing ps does not flood the log every 27 seconds.
    static void noteOutcome(const Outcome &outcome);

    static void resetForTests();

private:
    static std::chrono::milliseconds s_timeout;
    static bool s_failing;
};
