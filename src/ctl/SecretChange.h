#pragma once

#include "CtlReply.h"

#include <QString>

#include <optional>

// What `mail set` and `sms set` do with their one secret (the relay password, the SIM PIN).
struct SecretOptions {
    bool fromStdin = false; // --password-stdin / --pin-stdin
    bool clear = false;     // --clear-password / --clear-pin
    QString what;           // "password", "PIN": for the messages
    QString prompt;         // shown on a terminal
    QString stdinOption;
    QString clearOption;
};

struct SecretChange {
    // The new secret; nothing when it stays as stored.
    std::optional<QString> value;
    std::optional<CtlReply> refusal;
};

// Reads the secret when asked to. An empty one is refused, not stored: a script whose variable
// was unset would otherwise wipe a working secret while the relay or SIM still asks for it.
// Clearing is said with its own option, and never together with a read.
SecretChange secretChange(const SecretOptions &options);
