#include "AppSettings.h"

#include "ServerSuite.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <functional>

namespace {

QString refused(const QString &file, const char *key, const QString &why, const QString &used) {
    // One arg() call fills all the markers in a single pass, so a "%3" inside a path or a stored
    // value stays as it is.
    return QStringLiteral("%1: the stored %2 %3; using %4 instead (the file was left as it is)")
        .arg(QDir::toNativeSeparators(file), QLatin1String(key), why, used);
}

// A root the operator stored must be an absolute path that is not something other than a
// folder. A folder that is missing right now stays in use: the tray then says that no server
// is found there, which is more honest than quietly looking somewhere else.
std::optional<QString> rootProblem(const QString &root) {
    if (root.isEmpty())
        return QStringLiteral("is empty");
    if (QDir::isRelativePath(root))
        return QStringLiteral("\"%1\" is not an absolute path").arg(root);
    const QFileInfo info(root);
    if (info.exists() && !info.isDir())
        return QStringLiteral("\"%1\" is not a folder").arg(root);
    return std::nullopt;
}

using StoredValue = std::function<std::optional<QString>(const char *key)>;

// Settles one port. `into` gets the fallback first, so every early return leaves a port in it. A
// given port ends the matter before the stored text is looked at, so a bad stored value behind it
// is not reported. A missing key is silent, while a stored control port of "70000" leaves 11010
// and adds a problem.
void resolvePort(const StoredValue &stored, const QString &file, const char *key,
                 std::optional<quint16> given, quint16 fallback, quint16 &into,
                 QStringList &problems) {
    into = fallback;
    if (given) {
        into = *given;
        return;
    }
    const std::optional<QString> text = stored(key);
    if (!text)
        return;
    if (const std::optional<quint16> port = AppSettings::portFromText(*text))
        into = *port;
    else
        problems << refused(file, key,
                            QStringLiteral("\"%1\" is not a port from 1 to 65535").arg(*text),
                            QString::number(fallback));
}

} // namespace

QString AppSettings::filePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/nerolan/nerolan-menubar.conf");
}

// Accepts decimal text with blanks around it: " 11017 " gives 11017, while "0", "65536", "-1" and
// "11017x" give nothing.
std::optional<quint16> AppSettings::portFromText(const QString &text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    // The range is checked before the cast, which would turn 65536 into 0.
    if (!ok || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<quint16>(value);
}

// Fills every field whatever state the file is in, and never writes to the file. Problems come in
// a fixed order: the file itself, then root, control port and SMS port.
AppSettings::Resolved AppSettings::resolve(const Overrides &given, const QString &file) {
    Resolved out;
    const QString defaultRoot = QString::fromLatin1(ServerSuite::kDefaultRoot);

    const QFileInfo info(file);
    // QSettings would read an unreadable file as empty without a word; say so instead.
    const bool unreadable = info.exists() && (!info.isFile() || !info.isReadable());
    // With all three options given nothing would be taken from the file, so its being unreadable
    // is not worth a message.
    if (unreadable && !(given.serverRoot && given.controlPort && given.smsPort))
        out.problems << QStringLiteral("%1 cannot be read; using the defaults for the values "
                                       "no option gives (the file was left as it is)")
                            .arg(QDir::toNativeSeparators(file));
    const QSettings settings(file, QSettings::IniFormat);
    // A missing file counts as usable: QSettings reports no error for it and has no keys, so a
    // first start gets the defaults without a problem.
    const bool usable = !unreadable && settings.status() == QSettings::NoError;
    if (!unreadable && !usable)
        out.problems << QStringLiteral("%1 is not a valid settings file; using the defaults "
                                       "(the file was left as it is)")
                            .arg(QDir::toNativeSeparators(file));
    // An unusable file looks the same as a missing key here, so the file's own message is not
    // followed by one for each value. The lambda captures locals by reference and must not outlive
    // this call.
    const StoredValue stored = [&](const char *key) -> std::optional<QString> {
        if (!usable || !settings.contains(QLatin1String(key)))
            return std::nullopt;
        return settings.value(QLatin1String(key)).toString();
    };

    out.serverRoot = defaultRoot;
    // A given root is taken as it stands; rootProblem() and cleanPath() apply to a stored one,
    // where "/opt/nerolan/" becomes "/opt/nerolan" and the paths joined to it get no double slash.
    if (given.serverRoot) {
        out.serverRoot = *given.serverRoot;
    } else if (const std::optional<QString> root = stored(kServerRootKey)) {
        if (const std::optional<QString> problem = rootProblem(*root))
            out.problems << refused(file, kServerRootKey, *problem, defaultRoot);
        else
            out.serverRoot = QDir::cleanPath(*root);
    }
    resolvePort(stored, file, kControlPortKey, given.controlPort, ServerSuite::kDefaultControlPort,
                out.controlPort, out.problems);
    resolvePort(stored, file, kSmsPortKey, given.smsPort, ServerSuite::kDefaultSmsPort, out.smsPort,
                out.problems);
    return out;
}

// Sets root and ports even when there are problems, since resolve() has already put defaults in
// place of bad values. The caller gets the problems back to report.
QStringList AppSettings::applyTo(ServerSuite &suite, const Overrides &given, const QString &file) {
    const Resolved resolved = resolve(given, file);
    suite.setInstallRoot(resolved.serverRoot);
    suite.setControlPort(resolved.controlPort);
    suite.setSmsPort(resolved.smsPort);
    return resolved.problems;
}

// Nothing means that no language could be read. A stored text is returned unchecked, so the caller
// must cope with one it does not know.
std::optional<QString> AppSettings::storedLanguage(const QString &file) {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return std::nullopt;
    const QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError || !settings.contains(QLatin1String(kLanguageKey)))
        return std::nullopt;
    return settings.value(QLatin1String(kLanguageKey)).toString();
}

namespace {
// Writes one key and keeps every other line of the file.
// The reasons complete a sentence of the tray ("... could not be remembered: %1").
bool storeValue(const char *key, const QString &value, Wording *error, const QString &file) {
    const QFileInfo info(file);
    const QString shown = QDir::toNativeSeparators(file);
    // Written through QSettings, an unreadable file would come back holding only this key.
    if (info.exists() && !info.isReadable()) {
        //: Why a choice could not be remembered: %1 is the app's own settings file.
        *error = Wording::translate("AppSettings", "%1 cannot be read, so it was left as it is")
                     .arg(shown);
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        //: Why a choice could not be remembered: %1 is a folder path.
        *error = Wording::translate("AppSettings", "cannot create the folder %1")
                     .arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    QSettings stored(file, QSettings::IniFormat);
    if (stored.status() != QSettings::NoError) {
        //: Why a choice could not be remembered: %1 is the app's own settings file.
        *error = Wording::translate("AppSettings",
                                    "%1 is not a valid settings file, so it was left as it is")
                     .arg(shown);
        return false;
    }
    stored.setValue(QLatin1String(key), value);
    stored.sync();
    if (stored.status() != QSettings::NoError) {
        //: Why a choice could not be remembered: %1 is the app's own settings file.
        *error = Wording::translate("AppSettings", "cannot write %1").arg(shown);
        return false;
    }
    return true;
}
} // namespace

bool AppSettings::storeServerRoot(const QString &root, Wording *error, const QString &file) {
    return storeValue(kServerRootKey, root, error, file);
}

// Falls back to the default corner without a message when the file is missing or unreadable, does
// not parse, or holds a text fromKey() does not accept.
PanelCorner AppSettings::panelCorner(const QString &file) {
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return PanelCorners::kDefault;
    const QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return PanelCorners::kDefault;
    return PanelCorners::fromKey(settings.value(QLatin1String(kPanelCornerKey)).toString())
        .value_or(PanelCorners::kDefault);
}

bool AppSettings::storePanelCorner(PanelCorner corner, Wording *error, const QString &file) {
    return storeValue(kPanelCornerKey, PanelCorners::key(corner), error, file);
}
