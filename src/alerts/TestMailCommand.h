#pragma once

#include "ShellCommand.h"

#include <QString>

// The command line that has the server's alerting tool send a test mail to `address`:
//   <alerting tool> -c <main settings file> -m <mail relay file> -t <address>
// with the paths of ServerSuite::current(). The address is always quoted for the shell, so
// whatever the operator typed reaches the tool as the single value after "-t" and the shell
// runs nothing else. The paths are quoted only when they hold characters the shell would
// interpret, as an install root outside the default can. The line runs the server's alerting
// tool, so root runs it as the tool's owner or not at all (see ServerProgramAccount).
ShellCommand testMailCommand(const QString &address);
