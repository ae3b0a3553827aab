#pragma once

#include "PanelCorner.h"
#include "Wording.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class ServerSuite;

// The app's own remembered settings: which server it looks after (install root, control port,
// SMS port). They live in the user's configuration folder, never in the server's files:
// $XDG_CONFIG_HOME/nerolan/nerolan-menubar.conf (INI). For each value a command-line option
// wins for that one run, then the stored value, then the built-in default. A stored value that
// cannot be used is never used and never rewritten: it is reported, naming the file and the
// key, and the default stands in for it. QtCore only, so a headless front end can share it.
class AppSettings {
public:
    AppSettings() = delete;

    static constexpr const char *kServerRootKey = "serverRoot";
    static constexpr const char *kControlPortKey = "controlPort";
    static constexpr const char *kSmsPortKey = "smsPort";
    static constexpr const char *kPanelCornerKey = "panelCorner";
    // The language of the tray app ("de", "ja", ...); absent: the desktop's.
    static constexpr const char *kLanguageKey = "language";

    // Where the file is for this user.
    static QString filePath();

    // What the command line gave for this run; nothing for an option not given.
    struct Overrides {
        std::optional<QString> serverRoot;
        std::optional<quint16> controlPort;
        std::optional<quint16> smsPort;
    };

    // The values to use and, for every stored value that was refused, one message.
    struct Resolved {
        QString serverRoot;
        quint16 controlPort = 0;
        quint16 smsPort = 0;
        QStringList problems;
    };

    static Resolved resolve(const Overrides &given, const QString &file = filePath());

    // The one call for a front end: resolves, points `suite` at the result and answers the
    // messages about refused stored values (the caller shows or logs them).
    static QStringList applyTo(ServerSuite &suite, const Overrides &given,
                               const QString &file = filePath());

    // Remembers the server root for the next runs. Other keys in the file stay as they are.
    // On failure answers false with `error` saying why (shown to the operator, logged in
    // English).
    static bool storeServerRoot(const QString &root, Wording *error,
                                const QString &file = filePath());

    // The corner the panel opens at when the tray item's place is unknown. A missing, unreadable
    // or unknown stored value gives the default (top right) and is left in the file as it is.
    static PanelCorner panelCorner(const QString &file = filePath());
    // Remembers the corner; the same rules as storeServerRoot.
    static bool storePanelCorner(PanelCorner corner, Wording *error,
                                 const QString &file = filePath());
    // The remembered language as stored, without any check; nothing when the key is absent or
    // the file cannot be read (the other values' reading says so).
    static std::optional<QString> storedLanguage(const QString &file = filePath());

    // A port as the operator writes it: a whole number from 1 to 65535.
    static std::optional<quint16> portFromText(const QString &text);
};
