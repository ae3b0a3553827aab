#include "LoggingSwitchChange.h"

#include "loadSaveSettings.h"
#include "stack.h"

WriteResult switchLogging(stack &client, LoggingSwitch which, bool on) {
    switch (which) {
    case LoggingSwitch::User: {
        WriteResult stored = loadSaveSettings::setUserLog(on);
        if (stored)
            client.setUserLog(on);
        return stored;
    }
    case LoggingSwitch::Alarm: {
        WriteResult stored = loadSaveSettings::setAlarmLog(on);
        if (stored)
            client.setAlarmLog(on);
        return stored;
    }
    case LoggingSwitch::Datalog: {
        WriteResult stored = loadSaveSettings::setDatalogLog(on);
        if (stored)
            client.setDlgLog(on);
        return stored;
    }
    }
    return WriteResult::failure(QStringLiteral("Unknown logging switch."));
}
