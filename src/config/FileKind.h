#pragma once

#include "Wording.h"

#include <sys/types.h>

// What a directory entry is, in the words a refusal uses: "a symbolic link", "a named pipe",
// "a character device", ... Only regular files are read and written in the server's folders.
Wording describeFileKind(mode_t mode);
