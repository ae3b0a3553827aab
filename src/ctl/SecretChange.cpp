/*
 * Turns the read and clear options into one of three outcomes: a value to store, a refusal to
 * report, or neither, which leaves the stored secret as it is.
 */
#include "SecretChange.h"

#include "SecretInput.h"

SecretChange secretChange(const SecretOptions &options) {
    SecretChange change;
    if (options.fromStdin && options.clear) {
        change.refusal = CtlReply::usage(QStringLiteral("%1 and %2 exclude each other")
                                             .arg(options.stdinOption, options.clearOption));
        return change;
    }
    if (options.clear) {
        // An empty string, not an unset optional: smsCommand stores whatever value is present, so
        // this wipes the stored PIN while an unset value would keep it.
        change.value = QString();
        return change;
    }
    if (!options.fromStdin)
        return change;
    const std::optional<QString> secret = readSecret(options.prompt);
    if (!secret) {
        change.refusal = CtlReply::usage(
            QStringLiteral("%1: nothing on standard input").arg(options.stdinOption));
        return change;
    }
    if (secret->isEmpty()) {
        change.refusal = CtlReply::refused(
            QStringLiteral("invalid-value"),
            QStringLiteral("%1: the %2 read is empty; nothing was written (%3 clears the stored "
                           "one)")
                .arg(options.stdinOption, options.what, options.clearOption));
        return change;
    }
    change.value = *secret;
    return change;
}
