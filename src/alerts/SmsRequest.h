#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

inline constexpr char kTestSmsText[] = "Testing SMS from Nerolan system.";

// The request that asks the server to send the test SMS to `number`, exactly as the SMS
// request port takes it:
//   {"t":50,"number":"<number>","text":"Testing SMS from Nerolan system."}
// followed by one space and nothing else, as 7-bit ASCII. The number is written as JSON string
// content (quotation mark, reverse solidus and control characters escaped, the rest as is).
// Nothing (no request) when the number holds a character outside 7-bit ASCII, which the port
// cannot take.
std::optional<QByteArray> smsRequest(const QString &number);
