#pragma once

#include <QLoggingCategory>

// Diagnostic log of the alert tests ("run command: ..." and why a test alert went nowhere).
Q_DECLARE_LOGGING_CATEGORY(alertsLog)
