#pragma once

// Sends this program's own log lines (the "nerolan.*" logging categories) to the system log
// (syslog, which the journal collects) as well as to standard error, so an operator finds
// "run command: ..." and the other diagnostics where the desktop keeps them. Everything else
// Qt logs keeps going to standard error only.
namespace SystemLog {
void install();
}
