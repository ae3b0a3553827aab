#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// Runs the process lister ("ps -eo etime,command", standard output and error in one pipe)
// for the process monitor. A lister that cannot be started or does not finish in time must
// not freeze the tray, so every run is bounded; a run that fails gives no listing at all.
class ProcessListing {
public:
    ProcessListing() = delete;

    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    static QString program();
    static QStringList arguments();

    // How long one run may take before it is killed and counts as failed.
    static std::chrono::milliseconds timeout();
    static void setTimeout(std::chrono::milliseconds timeout);

    // Runs the lister and waits, at most timeout(), until its output ends.
    static std::optional<QByteArray> readBlocking();

    // Every run reports its outcome here. A failing lister is logged once when it starts
    // failing, not on every check, so a missing ps does not flood the log every 27 seconds.
    static void noteFailure(const QString &why);
    static void noteSuccess();

    static void resetForTests();

private:
    static std::chrono::milliseconds s_timeout;
    static bool s_failing;
};
