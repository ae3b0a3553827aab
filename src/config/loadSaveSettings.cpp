#include "loadSaveSettings.h"

#include "AtomicFile.h"
#include "DecimalText.h"
#include "ServerSuite.h"
#include "SettingsFileText.h"
#include "StorableText.h"

#include <QCryptographicHash>

namespace {

// Renaming a key here would leave the stored value under its old name, and the getter would behave
// as if it were missing.
const QString kProjectLock = QStringLiteral("projectLock");
const QString kLang = QStringLiteral("lang");
const QString kMaxDbSize = QStringLiteral("maxDbSize");
const QString kHttpPort = QStringLiteral("http_port");
const QString kHttpsPort = QStringLiteral("https_port");
const QString kGuiPassword = QStringLiteral("GUIpasswd");
const QString kUserLog = QStringLiteral("logU");
const QString kDatalogLog = QStringLiteral("logD");
const QString kAlarmLog = QStringLiteral("logA");

// A key with a space or line feed, or an empty one, could never be found again in the file.
bool isUsableKey(const QString &key) {
    return !key.isEmpty() && !key.contains(u' ') && !key.contains(u'\n');
}

// Integer keys and `lang` fall back to their default only when the value is missing or empty.
int integerOr(const QString &key, int fallback) {
    const QString value = loadSaveSettings::readSettings(key);
    return value.isEmpty() ? fallback : leadingDecimalInt32(value);
}

// The logging switches are on only for exactly "1", as the server reads them.
bool isExactlyOne(const QString &key) {
    // A missing key reads as a null string, which does not equal "1", so the switch is off.
    return loadSaveSettings::readSettings(key) == u"1";
}

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString loadSaveSettings::changeSettingsInt(const QString &key, const QString &value,
                                            WriteResult *writeResult) {
    const QString path = ServerSuite::current().mainSettingsFile();
    const auto report = [writeResult](WriteResult result) {
        if (writeResult)
            *writeResult = std::move(result);
    };
    report(WriteResult::success());
    if (!isUsableKey(key)) {
        if (!value.isNull())
            report(WriteResult::failure(
                //: %1 is a key of the server's settings file.
                Wording::translate("ServerConfiguration", "\"%1\" is not a usable settings key.")
                    .arg(key)));
        return {};
    }
    const QByteArray keyBytes = key.toUtf8();
    if (value.isNull()) {
        const std::optional<QByteArray> content = AtomicFile::readWholeFile(path);
        return content ? SettingsFileText::valueOf(*content, keyBytes) : QString();
    }

    // A line feed in the value would start a line of its own, i.e. set some other key.
    //: The subject of a refusal: %1 is a key of the server's settings file, e.g. http_port.
    WriteResult refused = refuseCharacters(
        Wording::translate("ServerConfiguration", "The value of %1").arg(key), value, u"\n");
    if (!refused) {
        report(std::move(refused));
        return readSettings(key);
    }
    QString oldValue;
    report(AtomicFile::rewrite(
        path,
        [&](const std::optional<QByteArray> &current) {
            SettingsFileText::Rewritten rewritten =
                SettingsFileText::withValue(current.value_or(QByteArray()), keyBytes, value);
            oldValue = rewritten.oldValue;
            return rewritten.content;
        },
        AtomicFile::Access::KeepExisting));
    return oldValue;
}

QString loadSaveSettings::readSettings(const QString &key) {
    return changeSettingsInt(key, QString());
}

WriteResult loadSaveSettings::changeSettings(const QString &key, const QString &value) {
    WriteResult result;
    // A null value passed on as it is would select the read branch and report success without
    // writing anything.
    changeSettingsInt(key, value.isNull() ? QStringLiteral("") : value, &result);
    return result;
}

bool loadSaveSettings::isProjectLocked() {
    // Any number but zero counts as locked, unlike the logging switches: a stored "2" locks the
    // project but would leave a log off.
    return leadingDecimalInt32(readSettings(kProjectLock)) != 0;
}

WriteResult loadSaveSettings::lockProject(bool locked) {
    return changeSettings(kProjectLock, flag(locked));
}

QString loadSaveSettings::lang() {
    const QString value = readSettings(kLang);
    // Empty counts as missing, so after setLang() with an empty text this returns "en".
    return value.isEmpty() ? QStringLiteral("en") : value;
}

WriteResult loadSaveSettings::setLang(const QString &language) {
    return changeSettings(kLang, language);
}

int loadSaveSettings::dataSize() {
    return integerOr(kMaxDbSize, -1);
}

WriteResult loadSaveSettings::setDataSize(int size) {
    return changeSettings(kMaxDbSize, QString::number(size));
}

int loadSaveSettings::httpPort() {
    return integerOr(kHttpPort, 80);
}

WriteResult loadSaveSettings::setHttpPort(int port) {
    return changeSettings(kHttpPort, QString::number(port));
}

int loadSaveSettings::httpsPort() {
    // 80, like http_port: the server's own default for a missing https_port.
    return integerOr(kHttpsPort, 80);
}

WriteResult loadSaveSettings::setHttpsPort(int port) {
    return changeSettings(kHttpsPort, QString::number(port));
}

QString loadSaveSettings::GUIpasswd() {
    // This is what md5() produced, so an entered password has to go through md5() before it is
    // compared.
    return readSettings(kGuiPassword);
}

WriteResult loadSaveSettings::setGUIpasswd(const QString &password) {
    // Only the digest is stored; the empty text means "no password".
    return changeSettings(kGuiPassword, password.isEmpty() ? QStringLiteral("") : md5(password));
}

bool loadSaveSettings::isUserLog() {
    return isExactlyOne(kUserLog);
}

WriteResult loadSaveSettings::setUserLog(bool on) {
    return changeSettings(kUserLog, flag(on));
}

bool loadSaveSettings::isDatalogLog() {
    return isExactlyOne(kDatalogLog);
}

WriteResult loadSaveSettings::setDatalogLog(bool on) {
    return changeSettings(kDatalogLog, flag(on));
}

bool loadSaveSettings::isAlarmLog() {
    return isExactlyOne(kAlarmLog);
}

WriteResult loadSaveSettings::setAlarmLog(bool on) {
    return changeSettings(kAlarmLog, flag(on));
}

QString loadSaveSettings::md5(const QString &text) {
    QByteArray bytes = text.toUtf8();
    // Bytes from the first zero on do not count, so "ab", a zero byte and "cd" give the same
    // digest as "ab" alone.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // toHex() yields lower-case digits; comparing digests as text depends on the upper-casing
    // here.
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}
