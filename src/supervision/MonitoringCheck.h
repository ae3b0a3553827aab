#pragma once

#include "myTask.h"

#include <QString>
#include <chrono>

// One pass of the supervision for monitoring engines (`nerolan-menubar --check`): one process
// listing and one bounded status probe, judged with the tray's matching and error texts but
// without its grace counter (the engines have retry rules of their own).
struct MonitoringFindings {
    enum class Status { Ok = 0, Critical = 2, Unknown = 3 };

    Status status = Status::Unknown;
    QString summary;           // the error text, or what could not be checked
    bool listingRead = false;  // the process lister ran and its output was read
    myTask::Found found{};     // which of the six processes run
    bool probeAnswered = false;
    double probeSeconds = -1;  // round trip of the probe; negative when it got no answer
    double checkSeconds = 0;   // the whole pass

    int runningCount() const;
};

MonitoringFindings runMonitoringCheck(std::chrono::milliseconds probeBound);

// The monitoring-plugin convention: one status line with performance data after "|".
QString formatPluginOutput(const MonitoringFindings &findings);
// The Prometheus text exposition format, for the node exporter's textfile collector.
QString formatPrometheus(const MonitoringFindings &findings);
