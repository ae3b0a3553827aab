#pragma once

#include "Wording.h"

// The system's reason for a failed call (an errno value), as a part of a sentence: the usual
// ones in the operator's language, any other in the system's English words. The English side is
// always the C library's own English, whatever locale the process runs in, so that log lines
// and nerolanctl read the same on every machine.
Wording systemErrorWording(int errorNumber);
