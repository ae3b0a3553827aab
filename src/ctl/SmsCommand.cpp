// SPDX-License-Identifier: Apache-2.0
// sms: the SMS modem file, with the panel's rules; the PIN only on standard input.
#include "CtlCommands.h"

#include "ConfigFolderLock.h"
#include "CtlChecks.h"
#include "KeyValueArguments.h"
#include "SecretChange.h"
#include "ServerSuite.h"
#include "SmsModemSettings.h"

using namespace CtlChecks;

namespace {

const QStringList kSmsKeys{
    QStringLiteral("smsc"),    QStringLiteral("rate"),   QStringLiteral("port"),
    QStringLiteral("speed"),   QStringLiteral("parity"), QStringLiteral("stopbit"),
    QStringLiteral("databit"), QStringLiteral("flow"),   QStringLiteral("xflow")};

QString *textField(SmsModemSettings &modem, const QString &key) {
    if (key == QLatin1String("smsc"))
        return &modem.smsc;
    if (key == QLatin1String("rate"))
        return &modem.rate;
    if (key == QLatin1String("port"))
        return &modem.port;
    if (key == QLatin1String("speed"))
        return &modem.speed;
    if (key == QLatin1String("stopbit"))
        return &modem.stopBits;
    if (key == QLatin1String("databit"))
        return &modem.dataBits;
    return nullptr;
}

bool isNumberChoice(const QString &key) {
    return key == QLatin1String("speed") || key == QLatin1String("stopbit") ||
           key == QLatin1String("databit");
}

bool *switchField(SmsModemSettings &modem, const QString &key) {
    if (key == QLatin1String("parity"))
        return &modem.parity;
    if (key == QLatin1String("flow"))
        return &modem.flowControl;
    return &modem.xonXoff;
}

CtlReply shown(SmsModemSettings modem) {
    CtlReply reply;
    QJsonObject fields;
    for (const QString &key : kSmsKeys) {
        QString value;
        if (const QString *text = textField(modem, key)) {
            value = *text;
            // For scripts, one type per kind of value in every command: the serial line's
            // numbers (always items of their lists) are numbers, the texts handed to the server
            // as stored are strings, switches booleans.
            if (isNumberChoice(key))
                fields.insert(key, value.toInt());
            else
                fields.insert(key, value);
        } else {
            const bool on = *switchField(modem, key);
            value = onOffWord(on);
            fields.insert(key, on);
        }
        reply.lines << QStringLiteral("%1 %2").arg(key, value);
    }
    // Whether there is one, never what it is.
    const bool pinSet = !modem.pin.isEmpty();
    reply.lines << QStringLiteral("pin %1").arg(pinSet ? QStringLiteral("set")
                                                       : QStringLiteral("not set"));
    fields.insert(QStringLiteral("pinSet"), pinSet);
    reply.fields.insert(QStringLiteral("sms"), fields);
    return reply;
}

} // namespace

CtlReply smsCommand(const CtlOptions &options) {
    const QString path = ServerSuite::current().smsModemFile();
    const QString action = options.arguments.value(0, QStringLiteral("show"));
    if (action != QLatin1String("show") && action != QLatin1String("set"))
        return CtlReply::usage(QStringLiteral("sms takes show or set K=V ..."));
    if (action == QLatin1String("show") &&
        (options.arguments.size() > 1 || options.pinStdin || options.clearPin))
        return CtlReply::usage(QStringLiteral("sms show takes nothing more"));
    if (options.passwordStdin || options.clearPassword)
        return CtlReply::usage(
            QStringLiteral("--password-stdin and --clear-password belong to mail set"));
    // Read before the lock is taken: a prompt on a terminal waits for the operator.
    const SecretChange pin = secretChange(
        {options.pinStdin, options.clearPin, QStringLiteral("PIN"), QStringLiteral("SIM PIN"),
         QStringLiteral("--pin-stdin"), QStringLiteral("--clear-pin")});
    if (pin.refusal)
        return *pin.refusal;
    std::optional<ConfigFolderLock> lock;
    if (action == QLatin1String("set")) {
        if (std::optional<CtlReply> refused = takeWriteLock(lock, path))
            return *refused;
    }
    if (std::optional<CtlReply> unreadable = refuseUnreadable(path))
        return *unreadable;
    // What the panel shows: the presets, then whatever the file says.
    SmsModemSettings modem = SmsModemSettings::load(path);
    if (action == QLatin1String("show"))
        return shown(modem);

    const KeyValueArguments given = parseKeyValueArguments(
        options.arguments.mid(1), kSmsKeys, QStringLiteral("pin"), QStringLiteral("--pin-stdin"));
    if (given.refusal)
        return *given.refusal;
    if (given.pairs.isEmpty() && !options.pinStdin && !options.clearPin)
        return CtlReply::usage(
            QStringLiteral("sms set needs at least one K=V, --pin-stdin or --clear-pin"));
    for (const auto &[key, value] : given.pairs) {
        if (QString *text = textField(modem, key)) {
            *text = value;
            continue;
        }
        const std::optional<bool> on = onOff(value);
        if (!on)
            return invalidValue(key, QStringLiteral("\"%1\" is neither on nor off").arg(value));
        *switchField(modem, key) = *on;
    }
    // Checked on the file as it will be; the choices (speed, stop and data bits) must be items
    // of their lists, as in the panel.
    if (const WriteResult storable = modem.validate(); !storable)
        return CtlReply::refused(QStringLiteral("invalid-value"), storable.error.english);
    if (pin.value) {
        modem.pin = *pin.value;
        if (const WriteResult storable = modem.validate(); !storable)
            return CtlReply::refused(QStringLiteral("invalid-value"), storable.error.english);
    }
    const WriteResult written = modem.save(path);
    if (!written)
        return CtlReply::refused(QStringLiteral("write-failed"), written.error.english);
    CtlReply reply = shown(modem);
    if (written.changed)
        reply.lines << QStringLiteral("note: takes effect when the machine is restarted");
    reply.tellChanged(written.changed);
    return reply;
}
