/*
 * Picks the language code for a run and loads the catalogs for it. The choice comes from the given
 * option, the stored setting or the desktop's list; the last two go through the same matcher, so
 * differently written names end as one supported code. That code is what the install step expects,
 * and text translated before that step stays as it was until it is looked up again.
 */
#include "UiLanguage.h"

#include "AppSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled catalogs (see src/menubar/CMakeLists.txt).
const QString kCatalogFolder = QStringLiteral(":/i18n");
const QString kCatalogBase = QStringLiteral("nerolan-menubar_");

} // namespace

QStringList UiLanguage::codes() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ja"), QStringLiteral("cs"),
            QStringLiteral("zh_CN")};
}

std::optional<QString> UiLanguage::match(const QString &written) {
    // POSIX ("zh_CN.UTF-8@mod") and BCP 47 ("zh-Hans-CN") forms alike: the parts before any
    // encoding or modifier, split on '_' or '-'.
    QString text = written.trimmed();
    text.truncate(text.indexOf(u'.') < 0 ? text.size() : text.indexOf(u'.'));
    // Needed for names with a modifier but no encoding: "de_DE@euro" has no dot, so only this cut
    // leaves "de_DE".
    text.truncate(text.indexOf(u'@') < 0 ? text.size() : text.indexOf(u'@'));
    text.replace(u'-', u'_');
    const QStringList parts = text.split(u'_', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    const QString language = parts.constFirst().toLower();
    if (language == QLatin1String("zh")) {
        // Script or region may stand anywhere after the language: "zh_TW" and "zh-Hant-HK" are
        // turned down here, while plain "zh" or "zh_SG" falls through to Simplified.
        for (const QString &part : parts.mid(1)) {
            const QString p = part.toLower();
            if (p == QLatin1String("hant") || p == QLatin1String("tw") ||
                p == QLatin1String("hk") || p == QLatin1String("mo"))
                return std::nullopt;
        }
        return QStringLiteral("zh_CN");
    }
    // The region is ignored, so "de_AT" gives "de"; the locale "C" becomes "c" and matches
    // nothing.
    if (codes().contains(language))
        return language;
    return std::nullopt;
}

QString UiLanguage::fromPreferences(const QStringList &preferences) {
    for (const QString &preference : preferences) {
        if (const std::optional<QString> code = match(preference))
            return *code;
    }
    return QStringLiteral("en");
}

UiLanguage::Choice UiLanguage::choose(const std::optional<QString> &option,
                                      const std::optional<QString> &remembered,
                                      const QStringList &desktopPreferences) {
    Choice choice;
    if (option) {
        choice.code = *option;
        return choice;
    }
    // A blank setting counts as none and is passed over without a problem entry.
    if (remembered && !remembered->trimmed().isEmpty()) {
        if (const std::optional<QString> code = match(*remembered)) {
            choice.code = *code;
            return choice;
        }
        // Both values go into one arg() call, so a "%2" inside the stored text is not itself
        // replaced.
        choice.problems << QStringLiteral("the remembered language \"%1\" is not one of %2; "
                                          "following the desktop's language instead")
                               .arg(*remembered, codes().join(QStringLiteral(", ")));
    }
    choice.code = fromPreferences(desktopPreferences);
    return choice;
}

UiLanguage::Choice UiLanguage::chooseForThisRun(const std::optional<QString> &option,
                                                const QString &settingsFile) {
    return choose(option, AppSettings::storedLanguage(settingsFile),
                  QLocale::system().uiLanguages());
}

bool UiLanguage::install(const QString &code) {
    if (code == QLatin1String("en"))
        return true;
    auto *app = QCoreApplication::instance();
    auto *own = new QTranslator(app);
    if (!own->load(kCatalogBase + code, kCatalogFolder)) {
        delete own;
        return false;
    }
    // Installing does not pass ownership to Qt; the application as parent keeps the translator
    // alive while it is in use.
    QCoreApplication::installTranslator(own);
    // Qt's own texts; a system without Qt's catalogs shows those in English.
    auto *qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}
