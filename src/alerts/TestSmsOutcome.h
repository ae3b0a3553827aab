#pragma once

#include <QCoreApplication>
#include <QString>

//: Shown after the test SMS request was handed to the server.
inline constexpr char kTestSmsSentNotice[] = QT_TRANSLATE_NOOP("TestSmsOutcome", "SMS has been sent.");

// What the operator is told when the test SMS request did not reach the server's SMS port;
// `reason` is the sender's.
inline QString testSmsFailureMessage(const QString &reason) {
    //: %1 says why (the SMS request port did not answer, refused, ...).
    return QCoreApplication::translate("TestSmsOutcome",
                                       "The test SMS request could not be delivered: %1")
        .arg(reason);
}
