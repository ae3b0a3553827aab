#pragma once

#include "MonitoringCheck.h"

#include <QString>

#include <chrono>
#include <optional>

// The one-shot check as both front ends run it (`nerolan-menubar --check` and
// `nerolanctl status`): one pass, its output in the chosen format, on standard output or into a
// file. One implementation, so the timer, a monitoring engine and an operator at a shell read
// the same words, codes and metrics whichever program they call.
enum class MonitoringFormat { Plugin, Prometheus };

// "plugin" or "prometheus"; nothing for any other word.
std::optional<MonitoringFormat> monitoringFormatNamed(const QString &name);

struct MonitoringCheckRequest {
    MonitoringFormat format = MonitoringFormat::Plugin;
    QString outputFile; // empty: the output is for standard output
    std::chrono::milliseconds probeBound{5000};
};

struct MonitoringCheckOutcome {
    MonitoringFindings findings;
    // The monitoring code: the findings' status, or UNKNOWN when the output file could not be
    // written (whoever reads the file would otherwise see an old verdict as today's).
    int exitCode = int(MonitoringFindings::Status::Unknown);
    QString standardOutput; // empty when the output went into the file
    QString error;          // why the file could not be written; empty otherwise
};

MonitoringCheckOutcome runMonitoringCheckCommand(const MonitoringCheckRequest &request);
