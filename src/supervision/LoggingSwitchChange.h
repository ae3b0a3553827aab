#pragma once

#include "WriteResult.h"

class stack;

enum class LoggingSwitch { User, Alarm, Datalog };

// Turns one of the server's logging switches on or off: stored in the main settings file
// first, then forwarded to the running server through `client`. The server is told whether or
// not the file could be written: the operator's switch takes effect now, and the returned
// outcome says when it will not survive a restart. Nothing waits for the server's answer.
WriteResult switchLogging(stack &client, LoggingSwitch which, bool on);
