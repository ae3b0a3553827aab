#pragma once

#include "Wording.h"

#include <utility>

// The outcome of writing one of the server's files. The panel shows `error` to the operator in
// their language, nerolanctl and the log in English, so it names the file or the field and the
// reason in plain words. Marked [[nodiscard]] on the type: a write whose outcome nobody looks at
// is how settings got lost before.
struct [[nodiscard]] WriteResult {
    bool ok = true;
    Wording error;
    // Something the operator should know about a write that succeeded (a mode that had to be
    // narrowed); shown with the success message.
    Wording notice;
    // False when the file already held the content, with the mode the write would have given
    // it, and was left untouched (same inode and time stamps). A configuration tool run on
    // many servers reports from this which ones had drifted.
    bool changed = true;

    static WriteResult success() { return {}; }
    static WriteResult unchanged() { return {true, {}, {}, false}; }
    static WriteResult failure(Wording reason) { return {false, std::move(reason), {}, false}; }

    explicit operator bool() const { return ok; }
};
