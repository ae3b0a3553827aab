#pragma once

#include "CommandResult.h"
#include "ShellCommand.h"

#include <QString>
#include <atomic>
#include <chrono>

inline constexpr std::chrono::milliseconds kDefaultCommandBound{60'000};

// Runs `commandLine` through "/bin/sh -c" and returns what it wrote to standard output.
//
// - The line "run command: <commandLine>" goes to the diagnostic log before the shell starts.
// - Standard input is inherited from this process. Standard output is collected whole, and it
//   is read to its end of file: until every process holding it (the shell, the command and
//   anything they left running in the background) has closed it. QProcess alone stops reading
//   when the shell exits, which loses the output of background children, so the output goes
//   through a pipe of our own. Standard error goes through another one and is kept apart
//   (`errorBytes`, its start only): tools give their reason for failing there.
// - The shell runs in a session of its own, so its process group holds the whole command.
//   When the output has not ended and the shell has not exited within `bound`, that group is
//   killed and `timedOut` is set. The shell is always reaped before this returns.
// - It blocks the calling thread for at most about `bound` and runs no event loop, so it never
//   re-enters the caller. The panel uses CommandRun, which calls this on a worker thread.
// - `cancel`, when given and set from another thread, ends the run early like a timeout.
//
// A command that runs a program of the server tree (ShellCommand::serverProgram) is, when this
// process is root, run as the account accountForServerProgram chooses, shell included, with
// that account's clean environment, standard input from /dev/null and no other descriptor of
// this process; the log line then reads "run command as <account> (uid <n>): <line>". When it
// refuses, nothing runs: `started` is false, `refusal` says why, and the log says so.
CommandResult runCommand(const ShellCommand &command,
                         std::chrono::milliseconds bound = kDefaultCommandBound,
                         const std::atomic<bool> *cancel = nullptr);
// A line that runs no program of the server: always as this process.
CommandResult runCommand(const QString &commandLine,
                         std::chrono::milliseconds bound = kDefaultCommandBound,
                         const std::atomic<bool> *cancel = nullptr);
