#pragma once

#include "myTask.h"

#include <QString>
#include <chrono>

// One pass of the supervision for monitoring engines (`nerolanctl status`, `nerolan-menubar
// --check`; MonitoringCheckCommand runs it for both): one process listing and one bounded status
// probe, judged with the tray's matching and error texts but without its grace counter (the
// engines have retry rules of their own). OK only when both were done and passed; what could not
// be checked is UNKNOWN, never OK and never CRITICAL.
struct MonitoringFindings {
    enum class Status { Ok = 0, Critical = 2, Unknown = 3 };

    Status status = Status::Unknown;
    QString summary;           // the error text, or what could not be checked
    bool serverInstalled = false; // the install tree is there; nothing else is looked at without
    bool probed = false;          // the status probe was sent
    bool listingRead = false;     // the process lister ran and printed a process table
    myTask::Found found{};     // which of the six processes run
    bool probeAnswered = false;
    double probeSeconds = -1;  // round trip of the probe; negative when it got no answer
    double checkSeconds = 0;   // the whole pass

    int runningCount() const;
};

MonitoringFindings runMonitoringCheck(std::chrono::milliseconds probeBound);

// Usage errors of a monitoring plugin are UNKNOWN.
constexpr int kMonitoringUsageExit = int(MonitoringFindings::Status::Unknown);

// The monitoring-plugin convention: one status line with performance data after "|".
QString formatPluginOutput(const MonitoringFindings &findings);
// The Prometheus text exposition format, for the node exporter's textfile collector.
// `nerolan_up` is there only when the pass could tell; `nerolan_check_unknown` says when it
// could not, so an alert rule tells a server that is down from a check that cannot see it.
QString formatPrometheus(const MonitoringFindings &findings);
