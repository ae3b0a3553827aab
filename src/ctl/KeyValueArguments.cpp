/*
 * Turns KEY=VALUE arguments into pairs in one pass and stops at the first bad one with a refusal;
 * pairs accepted before it stay in the result, so callers must test refusal before using them.
 */
#include "KeyValueArguments.h"

#include "CtlChecks.h"

KeyValueArguments parseKeyValueArguments(const QStringList &arguments, const QStringList &keys,
                                         const QString &secretKey, const QString &secretOption) {
    KeyValueArguments parsed;
    QStringList seen;
    for (const QString &argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        // Covers both -1, no "=" at all, and 0, an empty key as in "=587".
        if (equals <= 0) {
            parsed.refusal = CtlReply::usage(QStringLiteral("\"%1\" is not KEY=VALUE (keys: %2)")
                                                 .arg(argument, keys.join(u' ')));
            return parsed;
        }
        const QString key = argument.left(equals);
        // Tested before the key list: mail set's list has no password, so the answer would
        // otherwise be unknown-key, without the pointer to standard input.
        if (key == secretKey) {
            parsed.refusal = CtlReply::refused(
                QStringLiteral("invalid-value"),
                QStringLiteral("the %1 is never taken from the arguments, where other users can "
                               "read it: give it on standard input with %2; nothing was written")
                    .arg(secretKey, secretOption));
            return parsed;
        }
        if (!keys.contains(key)) {
            parsed.refusal = CtlReply::refused(
                QStringLiteral("unknown-key"),
                QStringLiteral("unknown key \"%1\" (keys: %2)").arg(key, keys.join(u' ')));
            return parsed;
        }
        if (seen.contains(key)) {
            parsed.refusal = CtlReply::usage(QStringLiteral("%1 is given twice").arg(key));
            return parsed;
        }
        seen << key;
        // "user=" gives an empty value, which is passed on.
        parsed.pairs.append({key, argument.mid(equals + 1)});
    }
    return parsed;
}
