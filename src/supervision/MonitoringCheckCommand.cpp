/*
 * Runs one check, formats its findings and hands text or write error back with an exit code,
 * leaving printing and exiting to the caller.
 */
#include "MonitoringCheckCommand.h"

#include "MonitoringOutputFile.h"

// The match is case-sensitive: "Plugin" gives nullopt.
std::optional<MonitoringFormat> monitoringFormatNamed(const QString &name) {
    if (name == QLatin1String("plugin"))
        return MonitoringFormat::Plugin;
    if (name == QLatin1String("prometheus"))
        return MonitoringFormat::Prometheus;
    return std::nullopt;
}

MonitoringCheckOutcome runMonitoringCheckCommand(const MonitoringCheckRequest &request) {
    MonitoringCheckOutcome outcome;
    outcome.findings = runMonitoringCheck(request.probeBound);
    const QString text = request.format == MonitoringFormat::Prometheus
                             ? formatPrometheus(outcome.findings)
                             : formatPluginOutput(outcome.findings);
    if (request.outputFile.isEmpty()) {
        outcome.standardOutput = text;
        outcome.exitCode = int(outcome.findings.status);
        return outcome;
    }
    outcome.error = writeMonitoringOutput(request.outputFile, text);
    // A Critical finding gives 2 once the file is written, but 3 when writing fails;
    // findings.status stays Critical in both cases.
    outcome.exitCode = outcome.error.isEmpty() ? int(outcome.findings.status)
                                               : int(MonitoringFindings::Status::Unknown);
    return outcome;
}
