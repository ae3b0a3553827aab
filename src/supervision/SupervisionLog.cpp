/*
 * Defines the logging category that the supervision code's diagnostics go through.
 */
#include "SupervisionLog.h"

Q_LOGGING_CATEGORY(lcSupervision, "nerolan.supervision")
