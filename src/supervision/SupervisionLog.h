#pragma once

#include <QLoggingCategory>

// Diagnostics of the supervision core (process listing trouble and the like). Shown in the
// system log; enable or silence with QT_LOGGING_RULES="nerolan.supervision.*=...".
Q_DECLARE_LOGGING_CATEGORY(lcSupervision)
