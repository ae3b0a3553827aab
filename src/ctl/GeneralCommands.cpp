// SPDX-License-Identifier: Apache-2.0
// get, set and folder: the general settings of the main settings file, with the panel's rules.
#include "CtlCommands.h"

#include "AtomicFile.h"
#include "CtlChecks.h"
#include "GeneralSettingsRules.h"
#include "LoggingSwitchChange.h"
#include "ServerSuite.h"
#include "SettingsLockRules.h"
#include "StorableText.h"
#include "loadSaveSettings.h"
#include "stack.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonValue>
#include <QTimer>

#include <array>
#include <chrono>
#include <limits>

using namespace CtlChecks;

namespace {

// How long a logging switch waits for the server's answer. The panel never waits; a command
// must end, and a server that has not answered by then is reported as not answering.
constexpr std::chrono::milliseconds kSwitchAnswerBound{5000};
constexpr int kHighestPort = 65535;
// Ports and folders are read by the server when it starts, as the panel's notices say.
const QString kRestartNote = QStringLiteral("note: takes effect when the machine is restarted");

struct ReadableKey {
    const char *name;
    QJsonValue (*value)();
    // How a person reads it; the JSON value as text when absent.
    QString (*text)(const QJsonValue &);
};

QString plainText(const QJsonValue &value) {
    if (value.isBool())
        return onOffWord(value.toBool());
    if (value.isDouble())
        return QString::number(value.toInt());
    return value.toString();
}

QString sizeText(const QJsonValue &value) {
    return value.isNull() ? QStringLiteral("off") : QString::number(value.toInt());
}

QString lockedText(const QJsonValue &value) {
    return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
}

QJsonValue storedText(const char *key) {
    return loadSaveSettings::readSettings(QLatin1String(key));
}

const std::array<ReadableKey, 12> kReadableKeys{{
    {"http_port", [] { return QJsonValue(loadSaveSettings::httpPort()); }, &plainText},
    {"https_port", [] { return QJsonValue(loadSaveSettings::httpsPort()); }, &plainText},
    {"lang", [] { return QJsonValue(loadSaveSettings::lang()); }, &plainText},
    // A negative size is the file's word for no limit: null for scripts, as every "off" is.
    {"maxDbSize",
     [] {
         const int size = loadSaveSettings::dataSize();
         return size < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(size);
     },
     &sizeText},
    {"pFolder", [] { return storedText(loadSaveSettings::kProjectFolderKey); }, &plainText},
    {"dbPath", [] { return storedText(loadSaveSettings::kDatalogFolderKey); }, &plainText},
    {"userFtpDir", [] { return storedText(loadSaveSettings::kFtpUserFolderKey); }, &plainText},
    {"projectLock", [] { return QJsonValue(loadSaveSettings::isProjectLocked()); }, &plainText},
    {"logU", [] { return QJsonValue(loadSaveSettings::isUserLog()); }, &plainText},
    {"logA", [] { return QJsonValue(loadSaveSettings::isAlarmLog()); }, &plainText},
    {"logD", [] { return QJsonValue(loadSaveSettings::isDatalogLog()); }, &plainText},
    {"locked",
     [] { return QJsonValue(SettingsLockRules::isLocked(loadSaveSettings::GUIpasswd())); },
     &lockedText},
}};

CtlReply unknownKey(const QString &key, const QString &hint) {
    return CtlReply::refused(QStringLiteral("unknown-key"),
                             QStringLiteral("unknown key \"%1\"%2").arg(key, hint));
}

CtlReply storedOrFailed(const WriteResult &written, const QString &key, const QString &value) {
    if (!written)
        return CtlReply::refused(QStringLiteral("write-failed"), written.error.english);
    CtlReply reply;
    reply.lines << QStringLiteral("%1 %2").arg(key, value);
    reply.fields.insert(QStringLiteral("key"), key);
    // What get answers for the key now, so a script sees the same type from both commands.
    for (const ReadableKey &readable : kReadableKeys) {
        if (key == QLatin1String(readable.name))
            reply.fields.insert(QStringLiteral("value"), readable.value());
    }
    reply.tellChanged(written.changed);
    return reply;
}

// Stores the switch and, once it is stored, tells the running server, as the panel's switch
// does; then waits a bounded time for the server's answer so that the command can say whether
// it took it. A switch that could not be stored is not sent, so there is no answer to wait for;
// nor is one the file held already (a configuration run that finds it in place sends nothing).
CtlReply switchLoggingAndWait(const QString &key, LoggingSwitch which, bool on) {
    stack::setRequestTimeout(kSwitchAnswerBound);
    stack client;
    bool answered = false;
    QEventLoop loop;
    QObject::connect(&client, &stack::replied, &loop, [&] {
        answered = true;
        loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The exchange can also end without an answer (refused, reset): poll for that.
    QTimer ended;
    QObject::connect(&ended, &QTimer::timeout, &loop, [&] {
        if (!client.hasOpenExchange())
            loop.quit();
    });

    // A check run tells the server nothing: it would run with a switch that was never stored.
    const WriteResult stored = switchLogging(
        client, which, on,
        AtomicFile::isPlanOnly() ? ServerTold::Never : ServerTold::WhenChanged);
    if (!stored)
        return storedOrFailed(stored, key, onOffWord(on));
    if (client.hasOpenExchange()) {
        bound.start(kSwitchAnswerBound);
        ended.start(20);
        loop.exec();
    }

    CtlReply reply = storedOrFailed(stored, key, onOffWord(on));
    const bool told = stored.changed && !AtomicFile::isPlanOnly();
    reply.fields.insert(QStringLiteral("serverTold"), told);
    reply.fields.insert(QStringLiteral("serverAnswered"), answered);
    if (told && !answered) {
        const ServerSuite &suite = ServerSuite::current();
        reply.lines << QStringLiteral("note: the server did not answer on %1:%2; it reads the "
                                      "stored switch when it starts")
                           .arg(suite.host())
                           .arg(suite.controlPort());
    }
    return reply;
}

CtlReply setPort(const QString &key, const QString &value, WriteResult (*store)(int)) {
    // The panel's field rule (an integer), but without its "empty is 0": an empty argument is
    // what a script passes from an unset variable, and storing 0 for it would move the web
    // interface to a port nobody chose. An empty secret is refused for the same reason.
    if (value.trimmed().isEmpty())
        return CtlReply::refused(
            QStringLiteral("invalid-value"),
            QStringLiteral("%1: the port given is empty; nothing was written (give 0 to store "
                           "port 0)")
                .arg(key));
    if (!GeneralSettingsRules::isIntegerText(value))
        return invalidValue(key, QStringLiteral("\"%1\" is not a whole number").arg(value));
    const int port = GeneralSettingsRules::integerTextValue(value);
    if (port < 0 || port > kHighestPort)
        return invalidValue(
            key,
            QStringLiteral("%1 is not a port from 0 to %2").arg(value.trimmed()).arg(kHighestPort));
    CtlReply reply = storedOrFailed(store(port), key, QString::number(port));
    if (reply.ok() && reply.fields.value(QStringLiteral("changed")).toBool())
        reply.lines << kRestartNote;
    return reply;
}

CtlReply setDataSize(const QString &key, const QString &value) {
    if (value == QLatin1String("off"))
        return storedOrFailed(
            loadSaveSettings::setDataSize(GeneralSettingsRules::storedDataSize(false, 0)), key,
            value);
    const std::optional<int> size = GeneralSettingsRules::storableIntegerTextValue(value);
    if (!GeneralSettingsRules::isIntegerText(value) ||
        GeneralSettingsRules::integerTextValue(value) < 0)
        return invalidValue(
            key, QStringLiteral("\"%1\" is neither a size of 0 or more nor off").arg(value));
    if (!size)
        return invalidValue(key, QStringLiteral("%1 is larger than the largest size, %2")
                                     .arg(value.trimmed())
                                     .arg(std::numeric_limits<int>::max()));
    return storedOrFailed(
        loadSaveSettings::setDataSize(GeneralSettingsRules::storedDataSize(true, *size)), key,
        QString::number(*size));
}

CtlReply setGeneral(const QString &key, const QString &value) {
    if (key == QLatin1String("http_port"))
        return setPort(key, value, &loadSaveSettings::setHttpPort);
    if (key == QLatin1String("https_port"))
        return setPort(key, value, &loadSaveSettings::setHttpsPort);
    if (key == QLatin1String("maxDbSize"))
        return setDataSize(key, value);
    if (key == QLatin1String("lang")) {
        if (!GeneralSettingsRules::isOfferedLanguage(value)) {
            QStringList offered;
            for (QStringView code : GeneralSettingsRules::kOfferedLanguages)
                offered << code.toString();
            return invalidValue(key, QStringLiteral("\"%1\" is not one of %2")
                                         .arg(value, offered.join(QLatin1Char(' '))));
        }
        return storedOrFailed(loadSaveSettings::setLang(value), key, value);
    }
    const std::optional<bool> on = onOff(value);
    if (!on)
        return invalidValue(key, QStringLiteral("\"%1\" is neither on nor off").arg(value));
    if (key == QLatin1String("projectLock"))
        return storedOrFailed(loadSaveSettings::lockProject(*on), key, value);
    if (key == QLatin1String("logU"))
        return switchLoggingAndWait(key, LoggingSwitch::User, *on);
    if (key == QLatin1String("logA"))
        return switchLoggingAndWait(key, LoggingSwitch::Alarm, *on);
    return switchLoggingAndWait(key, LoggingSwitch::Datalog, *on);
}

bool isSettableKey(const QString &key) {
    static const QStringList settable{QStringLiteral("http_port"),   QStringLiteral("https_port"),
                                      QStringLiteral("lang"),        QStringLiteral("maxDbSize"),
                                      QStringLiteral("projectLock"), QStringLiteral("logU"),
                                      QStringLiteral("logA"),        QStringLiteral("logD")};
    return settable.contains(key);
}

// Refusals every change of a general setting makes first.
std::optional<CtlReply> refuseGeneralChange() {
    if (std::optional<CtlReply> unreadable =
            refuseUnreadable(ServerSuite::current().mainSettingsFile(), false))
        return unreadable;
    return refuseWhileLocked();
}

} // namespace

CtlReply getCommand(const CtlOptions &options) {
    if (options.arguments.size() > 1)
        return CtlReply::usage(QStringLiteral("get takes at most one KEY"));
    if (std::optional<CtlReply> unreadable =
            refuseUnreadable(ServerSuite::current().mainSettingsFile(), false))
        return *unreadable;
    const QString wanted = options.arguments.value(0);
    CtlReply reply;
    QJsonObject settings;
    for (const ReadableKey &key : kReadableKeys) {
        const QString name = QLatin1String(key.name);
        if (!wanted.isEmpty() && wanted != name)
            continue;
        const QJsonValue value = key.value();
        settings.insert(name, value);
        reply.lines << QStringLiteral("%1 %2").arg(name, key.text(value));
    }
    if (settings.isEmpty())
        return unknownKey(wanted, QStringLiteral(" (nerolanctl get lists every key)"));
    reply.fields.insert(QStringLiteral("settings"), settings);
    return reply;
}

CtlReply setCommand(const CtlOptions &options) {
    if (options.arguments.size() != 2)
        return CtlReply::usage(QStringLiteral("set takes KEY VALUE"));
    const QString key = options.arguments[0];
    const QString value = options.arguments[1];
    if (!isSettableKey(key)) {
        if (key == QLatin1String("pFolder"))
            return unknownKey(key, QStringLiteral(": nerolanctl folder project DIR sets it"));
        if (key == QLatin1String("dbPath") || key == QLatin1String("userFtpDir"))
            return unknownKey(key, QStringLiteral(": nerolanctl folder datalog DIR sets it"));
        if (key == QLatin1String("locked"))
            return unknownKey(key, QStringLiteral(": nerolanctl lock and unlock set it"));
        return unknownKey(key, QStringLiteral(" (settable: http_port https_port lang maxDbSize "
                                              "projectLock logU logA logD)"));
    }
    if (std::optional<CtlReply> refusal = refuseGeneralChange())
        return *refusal;
    return setGeneral(key, value);
}

CtlReply folderCommand(const CtlOptions &options) {
    if (options.arguments.size() != 2)
        return CtlReply::usage(QStringLiteral("folder takes project DIR or datalog DIR"));
    const QString which = options.arguments[0];
    if (which != QLatin1String("project") && which != QLatin1String("datalog"))
        return unknownKey(which, QStringLiteral(" (folder project DIR or folder datalog DIR)"));
    if (options.arguments[1].isEmpty())
        return invalidValue(QStringLiteral("folder %1").arg(which),
                            QStringLiteral("the folder is empty"));
    // The server reads the stored path from its own working folder, not ours.
    const QString chosen = QDir::cleanPath(QFileInfo(options.arguments[1]).absoluteFilePath());
    // Checked before the folder is created, so that a refused path leaves nothing behind. The
    // server's file ends a value at a space, so a path with one would be read back cut.
    if (WriteResult storable =
            refuseCharacters(QStringLiteral("The folder %1").arg(which), chosen, u" \n");
        !storable)
        return CtlReply::refused(QStringLiteral("invalid-value"), storable.error.english);
    if (std::optional<CtlReply> refusal = refuseGeneralChange())
        return *refusal;

    const bool project = which == QLatin1String("project");
    const WriteResult written = project ? GeneralSettingsRules::changeProjectFolder(chosen)
                                        : GeneralSettingsRules::changeDatalogFolder(chosen);
    if (!written)
        return CtlReply::refused(QStringLiteral("write-failed"), written.error.english);
    CtlReply reply;
    QJsonObject stored;
    const char *const keys[] = {loadSaveSettings::kProjectFolderKey,
                                loadSaveSettings::kDatalogFolderKey,
                                loadSaveSettings::kFtpUserFolderKey};
    for (const char *key : keys) {
        if (project != (key == keys[0]))
            continue;
        const QString value = loadSaveSettings::readSettings(QLatin1String(key));
        stored.insert(QLatin1String(key), value);
        reply.lines << QStringLiteral("%1 %2").arg(QLatin1String(key), value);
    }
    reply.fields.insert(QStringLiteral("settings"), stored);
    if (written.changed)
        reply.lines << kRestartNote;
    reply.tellChanged(written.changed);
    return reply;
}
