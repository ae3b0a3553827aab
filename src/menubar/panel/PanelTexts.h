#pragma once

#include <QString>

// Texts the panel shows in more than one place, so that the refresh and the actions agree.
namespace PanelTexts {
inline const QString kProjectLocked = QStringLiteral("Project Locked");
inline const QString kLockProject = QStringLiteral("Lock Project");
} // namespace PanelTexts
