/*
 * Defines the logging category under the name that filter rules match.
 */
#include "AlertsLog.h"

Q_LOGGING_CATEGORY(alertsLog, "nerolan.alerts")
