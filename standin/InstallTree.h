#pragma once

#include "ServerSuite.h"

#include <QString>

// Lays out what a server install holds under the suite's root: the four configuration files
// with demo content, and the alerting tool, a script that hands its argument vector to
// `standinProgram` to be recorded in `recordsFile`.
//
// Configuration files that exist are kept, so a test can prepare its own before starting the
// stand-in; `fresh` rewrites them. The alerting tool is rewritten when it is one of ours
// (it points at this build of the stand-in), and kept when someone put their own there.
bool layOutInstallTree(const ServerSuite &suite, const QString &standinProgram,
                       const QString &recordsFile, bool fresh, QString *error);

// The hidden option of the stand-in that the alerting tool script runs.
inline constexpr const char *kRecordAlertingCallOption = "--record-alerting-call";
