#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

// The language the tray app speaks to the operator. English is written in the code; German,
// Japanese, Czech and Simplified Chinese come from catalogs built into the program. The choice:
// --language wins, then the language remembered in the app's own settings, then the desktop's
// preferences in their order (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them), then
// English. Files, wire bytes, log lines and --check output never go through this.
class UiLanguage {
public:
    UiLanguage() = delete;

    // The codes the program speaks, English first: "en", "de", "ja", "cs", "zh_CN".
    static QStringList codes();

    // A language as an operator or a desktop writes it ("de", "de_DE.UTF-8", "zh-Hans-CN",
    // "ja-JP") as one of codes(); nothing when the program does not speak it. Traditional
    // Chinese is not Simplified Chinese: "zh_TW" and "zh-Hant" give nothing.
    static std::optional<QString> match(const QString &written);

    // The first of the desktop's preferences the program speaks, else "en".
    static QString fromPreferences(const QStringList &preferences);

    struct Choice {
        QString code;
        // A remembered language the program does not speak is said, never used.
        QStringList problems;
    };
    // `option` must already be a code (see match()); `remembered` is the stored text as is.
    static Choice choose(const std::optional<QString> &option,
                         const std::optional<QString> &remembered,
                         const QStringList &desktopPreferences);

    // The choice for this run: `option` (--language), the language remembered in the app's
    // settings file, the desktop's preferences from the environment.
    static Choice chooseForThisRun(const std::optional<QString> &option,
                                   const QString &settingsFile);

    // Loads the program's catalog for `code` and Qt's own (dialog buttons), where the system has
    // them, into the application. English loads nothing. Answers false when the program's own
    // catalog could not be loaded (it is built in, so that is a broken build).
    static bool install(const QString &code);
};
