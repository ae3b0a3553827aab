#pragma once

#include "CtlOptions.h"
#include "CtlReply.h"

// The commands of nerolanctl. Each one reads and writes through the same core functions as the
// panel; what is here is only the translation between words on a command line and those calls.
CtlReply runCtlCommand(const CtlOptions &options);

// Each group of commands, in a file of its own.
CtlReply getCommand(const CtlOptions &options);
CtlReply setCommand(const CtlOptions &options);
CtlReply folderCommand(const CtlOptions &options);
CtlReply lockCommand(const CtlOptions &options);
CtlReply unlockCommand(const CtlOptions &options);
CtlReply serialCommand(const CtlOptions &options);
CtlReply mailCommand(const CtlOptions &options);
CtlReply smsCommand(const CtlOptions &options);
CtlReply statusCommand(const CtlOptions &options);
CtlReply testMailCommandRun(const CtlOptions &options);
CtlReply testSmsCommand(const CtlOptions &options);
