#pragma once

#include <QCoreApplication>
#include <QString>

// Texts the panel shows in more than one place, so that the refresh and the actions agree.
// Functions, not constants: the text is looked up in the language loaded at the time.
namespace PanelTexts {
//: Button in the state "the server's project is locked".
inline QString projectLocked() { return QCoreApplication::translate("PanelTexts", "Project Locked"); }
//: Button: lock the server's project against changes.
inline QString lockProject() { return QCoreApplication::translate("PanelTexts", "Lock Project"); }
} // namespace PanelTexts
