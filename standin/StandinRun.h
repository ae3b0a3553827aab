#pragma once

#include "StandinOptions.h"

// One run of the stand-in: lays out the install tree, opens the ports, starts the server
// processes, announces that it is ready, and serves until SIGTERM or SIGINT; SIGHUP starts
// the server processes that are not running. Needs a QCoreApplication. Returns the exit status.
int runStandin(const StandinOptions &options);
