#pragma once

// What the install tree's alerting tool does: appends one "alerting" record holding the vector
// it was run with (tool path first) to the records file, and sends nothing. `arguments` starts
// with the records file; the vector follows it. Returns the exit status: 0, or 1 when the
// record could not be written, so that a lost record does not pass for a recorded call.
int recordAlertingCall(int count, char **arguments);
