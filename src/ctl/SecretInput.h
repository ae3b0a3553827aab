#pragma once

#include <QString>

#include <optional>

// Passwords and PINs never come from the command line, where other users can read them in the
// process list and the shell keeps them in its history. They are read here: from the terminal
// without echo when standard input is one (after `prompt` on standard error), otherwise as the
// first line of standard input, without its line end. Nothing when standard input ends before
// any character or cannot be read, or when the line is not UTF-8 text: then `notUtf8` is set,
// as decoding it anyway would store a different password than the one meant.
std::optional<QString> readSecret(const QString &prompt, bool *notUtf8 = nullptr);
