#pragma once

#include "WriteResult.h"

class stack;

enum class LoggingSwitch { User, Alarm, Datalog };

// Whom the running server hears from. The panel's switch always tells it, as the operator who
// clicks expects; nerolanctl tells it only when the stored switch changed, so that a
// configuration run that finds everything in place sends nothing.
// A check run (nerolanctl --dry-run) tells it nothing.
enum class ServerTold { Always, WhenChanged, Never };

// Turns one of the server's logging switches on or off: stored in the main settings file
// first, then forwarded to the running server through `client`. A switch whose file could not
// be written is not sent: the server would run with a state that its next start (which reads
// the file) silently takes back, while the operator was told nothing had changed. Nothing
// waits for the server's answer.
WriteResult switchLogging(stack &client, LoggingSwitch which, bool on,
                          ServerTold told = ServerTold::Always);
