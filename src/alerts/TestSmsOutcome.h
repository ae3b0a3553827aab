#pragma once

#include <QString>

inline constexpr char kTestSmsSentNotice[] = "SMS has been sent.";

// What the operator is told when the test SMS request did not reach the server's SMS port;
// `reason` is the sender's.
inline QString testSmsFailureMessage(const QString &reason) {
    return QStringLiteral("The test SMS request could not be delivered: %1").arg(reason);
}
