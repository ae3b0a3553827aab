/*
 * Stores a switch through loadSaveSettings, then lets `tell` decide whether `client` hears of it;
 * the caller gets the store's result either way.
 */
#include "LoggingSwitchChange.h"

#include "loadSaveSettings.h"
#include "stack.h"

// After a successful store with changed == false, Always still sends; WhenChanged does not.
WriteResult switchLogging(stack &client, LoggingSwitch which, bool on, ServerTold told) {
    const auto tell = [told](const WriteResult &stored) {
        return stored && told != ServerTold::Never &&
               (stored.changed || told == ServerTold::Always);
    };
    switch (which) {
    case LoggingSwitch::User: {
        WriteResult stored = loadSaveSettings::setUserLog(on);
        if (tell(stored))
            client.setUserLog(on);
        return stored;
    }
    case LoggingSwitch::Alarm: {
        WriteResult stored = loadSaveSettings::setAlarmLog(on);
        if (tell(stored))
            client.setAlarmLog(on);
        return stored;
    }
    case LoggingSwitch::Datalog: {
        WriteResult stored = loadSaveSettings::setDatalogLog(on);
        if (tell(stored))
            client.setDlgLog(on);
        return stored;
    }
    }
    // Reached only with a value outside the enum; nothing was stored or sent.
    return WriteResult::failure(QStringLiteral("Unknown logging switch."));
}
