#pragma once

#include "CommandResult.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>

inline constexpr char kTestMailSentNotice[] =
    QT_TRANSLATE_NOOP("TestMailOutcome", "Email has been sent, please check your mailbox.");

// What the operator is told when the alerting tool has not sent the test mail: how the run
// ended (exit status, stopped after `bound`, not started, not run by root and why) and what the
// tool printed, so that a wrong relay setting can be told from a missing tool. Only for runs
// that did not succeed.
QString testMailFailureMessage(const CommandResult &result, std::chrono::milliseconds bound);
