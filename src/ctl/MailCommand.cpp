// SPDX-License-Identifier: Apache-2.0
// mail: the mail relay file, with the panel's rules; the password only on standard input.
#include "CtlCommands.h"

#include "ConfigFolderLock.h"
#include "CtlChecks.h"
#include "KeyValueArguments.h"
#include "MailRelaySettings.h"
#include "RelayClientValues.h"
#include "SecretChange.h"
#include "ServerSuite.h"

#include <QJsonArray>

using namespace CtlChecks;

namespace {

// The command line's words for the authentication choice, in the file's index order
// (the file writes "off" for none).
const QStringList kAuthWords{QStringLiteral("none"), QStringLiteral("login"),
                             QStringLiteral("plain")};
const QStringList kMailKeys{QStringLiteral("host"),    QStringLiteral("port"),
                            QStringLiteral("from"),    QStringLiteral("auth"),
                            QStringLiteral("user"),    QStringLiteral("tls"),
                            QStringLiteral("starttls")};

QString authWord(int authIndex) {
    // Any index but none and login means plain, as the file is written.
    return kAuthWords.value(authIndex, kAuthWords.last());
}

// The port as a number for scripts: null while none is set, and null with a warning for a
// stored text the relay client would not read as that number (a hand-edited file).
QJsonValue portValue(const MailRelaySettings &relay, QStringList &warnings) {
    if (relay.port.isEmpty())
        return QJsonValue(QJsonValue::Null);
    if (const WriteResult readable =
            refusePortTheRelayClientMisreads(QStringLiteral("The stored port"), relay.port);
        !readable) {
        warnings << readable.error.english;
        return QJsonValue(QJsonValue::Null);
    }
    return QJsonValue(relay.port.toInt());
}

CtlReply shown(const MailRelaySettings &relay, QStringList warnings = {}) {
    CtlReply reply;
    const QList<QPair<QString, QString>> texts{
        {QStringLiteral("host"), relay.server},
        {QStringLiteral("port"), relay.port},
        {QStringLiteral("from"), relay.mailFrom},
        {QStringLiteral("auth"), authWord(relay.authIndex)},
        {QStringLiteral("user"), relay.user},
        {QStringLiteral("tls"), onOffWord(relay.tls)},
        {QStringLiteral("starttls"), onOffWord(relay.starttls)}};
    for (const auto &[key, value] : texts)
        reply.lines << QStringLiteral("%1 %2").arg(key, value);
    // For scripts, one type per kind of value in every command: texts are strings, the port a
    // number, switches booleans.
    QJsonObject fields{{QStringLiteral("host"), relay.server},
                       {QStringLiteral("port"), portValue(relay, warnings)},
                       {QStringLiteral("from"), relay.mailFrom},
                       {QStringLiteral("auth"), authWord(relay.authIndex)},
                       {QStringLiteral("user"), relay.user},
                       {QStringLiteral("tls"), relay.tls},
                       {QStringLiteral("starttls"), relay.starttls}};
    // Whether there is one, never what it is.
    const bool passwordSet = !relay.password.isEmpty();
    reply.lines << QStringLiteral("password %1")
                       .arg(passwordSet ? QStringLiteral("set") : QStringLiteral("not set"));
    fields.insert(QStringLiteral("passwordSet"), passwordSet);
    reply.fields.insert(QStringLiteral("mail"), fields);
    for (const QString &warning : warnings)
        reply.lines << QStringLiteral("warning: ") + warning;
    reply.fields.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(warnings));
    return reply;
}

std::optional<CtlReply> apply(MailRelaySettings &relay, const QString &key, const QString &value) {
    if (key == QLatin1String("host")) {
        relay.server = value;
    } else if (key == QLatin1String("port")) {
        relay.port = value;
    } else if (key == QLatin1String("from")) {
        relay.mailFrom = value;
    } else if (key == QLatin1String("user")) {
        relay.user = value;
    } else if (key == QLatin1String("auth")) {
        if (!kAuthWords.contains(value))
            return invalidValue(key,
                                QStringLiteral("\"%1\" is not none, plain or login").arg(value));
        relay.authIndex = int(kAuthWords.indexOf(value));
    } else {
        const std::optional<bool> on = onOff(value);
        if (!on)
            return invalidValue(key, QStringLiteral("\"%1\" is neither on nor off").arg(value));
        (key == QLatin1String("tls") ? relay.tls : relay.starttls) = *on;
    }
    return std::nullopt;
}

} // namespace

CtlReply mailCommand(const CtlOptions &options) {
    const QString path = ServerSuite::current().mailRelayFile();
    const QString action = options.arguments.value(0, QStringLiteral("show"));
    if (action != QLatin1String("show") && action != QLatin1String("set"))
        return CtlReply::usage(QStringLiteral("mail takes show or set K=V ..."));
    if (action == QLatin1String("show") &&
        (options.arguments.size() > 1 || options.passwordStdin || options.clearPassword))
        return CtlReply::usage(QStringLiteral("mail show takes nothing more"));
    if (options.pinStdin || options.clearPin)
        return CtlReply::usage(QStringLiteral("--pin-stdin and --clear-pin belong to sms set"));
    // Read before the lock is taken: a prompt on a terminal waits for the operator.
    const SecretChange password =
        secretChange({options.passwordStdin, options.clearPassword, QStringLiteral("password"),
                      QStringLiteral("Relay password"), QStringLiteral("--password-stdin"),
                      QStringLiteral("--clear-password")});
    if (password.refusal)
        return *password.refusal;
    std::optional<ConfigFolderLock> lock;
    if (action == QLatin1String("set")) {
        if (std::optional<CtlReply> refused = takeWriteLock(lock, path))
            return *refused;
    }
    if (std::optional<CtlReply> unreadable = refuseUnreadable(path))
        return *unreadable;
    MailRelaySettings relay = MailRelaySettings::load(path);
    if (action == QLatin1String("show"))
        return shown(relay);

    const KeyValueArguments given =
        parseKeyValueArguments(options.arguments.mid(1), kMailKeys, QStringLiteral("password"),
                               QStringLiteral("--password-stdin"));
    if (given.refusal)
        return *given.refusal;
    if (given.pairs.isEmpty() && !options.passwordStdin && !options.clearPassword)
        return CtlReply::usage(QStringLiteral(
            "mail set needs at least one K=V, --password-stdin or --clear-password"));
    bool tlsGiven = false;
    for (const auto &[key, value] : given.pairs) {
        if (std::optional<CtlReply> refusal = apply(relay, key, value))
            return *refusal;
        tlsGiven = tlsGiven || key == QLatin1String("tls");
        // As the panel's box does, unless TLS is given too: then the pair is checked below.
        if (key == QLatin1String("starttls") && relay.starttls && !tlsGiven)
            relay.setStarttls(true);
    }
    // The rules hold for the file as it will be, not only for the keys given: a relay that has
    // STARTTLS on already must not lose TLS to a later tls=off.
    if (const std::optional<Wording> clearText = relay.starttlsWithoutTls())
        return invalidValue(QStringLiteral("tls"),
                            clearText->english + QStringLiteral(" Give tls=on or starttls=off"));
    if (const WriteResult storable = relay.validate(); !storable)
        return CtlReply::refused(QStringLiteral("invalid-value"), storable.error.english);
    if (password.value) {
        relay.password = *password.value;
        if (const WriteResult storable = relay.validate(); !storable)
            return CtlReply::refused(QStringLiteral("invalid-value"), storable.error.english);
    }
    const WriteResult written = relay.save(path);
    if (!written)
        return CtlReply::refused(QStringLiteral("write-failed"), written.error.english);

    QStringList warnings;
    if (const std::optional<Wording> incomplete = relay.incompleteRelayWarning())
        warnings << incomplete->english;
    CtlReply reply = shown(relay, warnings);
    if (!written.notice.isEmpty())
        reply.lines << QStringLiteral("note: ") + written.notice.english;
    if (written.changed)
        reply.lines << QStringLiteral("note: takes effect when the machine is restarted");
    reply.tellChanged(written.changed);
    return reply;
}
