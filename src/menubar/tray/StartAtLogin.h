#pragma once

#include "WriteResult.h"

#include <QString>
#include <QStringList>

// The user's own switch for starting this program at login: an entry in the user's autostart
// folder, written or removed on request. Its presence is the switch's state, so a change made
// in the desktop's own settings shows up here too.
class StartAtLogin {
public:
    // `entryPath` is where the entry lives (AutostartEntry::path for the real user); `program`
    // and `arguments` are what the entry starts.
    StartAtLogin(QString entryPath, QString program, QStringList arguments);

    // The entry for the user running this program, starting this very program with the options
    // that point it at its server.
    static StartAtLogin forCurrentUser(const QStringList &serverArguments);

    QString entryPath() const { return m_entryPath; }

    // True when the entry exists and is not switched off in it.
    bool isEnabled() const;

    // Writes the entry in one step (a half-written entry never exists), making the folder if
    // needed; or removes it. A failure leaves the previous state and says why.
    WriteResult enable() const;
    WriteResult disable() const;

private:
    QString m_entryPath;
    QString m_program;
    QStringList m_arguments;
};
