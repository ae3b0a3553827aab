#pragma once

#include "MailRelaySettings.h"

#include <QString>

// The mail relay settings of save number `n`, made the same way by the writer that saves them
// and by the test that checks which save the file holds, so the two cannot drift apart.
inline MailRelaySettings crashTestMailSettings(long long n) {
    MailRelaySettings settings;
    settings.server = QStringLiteral("relay.example.net");
    settings.port = QStringLiteral("587");
    settings.mailFrom = QStringLiteral("plant@example.net");
    settings.authIndex = 1;
    settings.user = QStringLiteral("plant");
    settings.password = QStringLiteral("pw%1").arg(n);
    settings.starttls = true;
    return settings;
}
