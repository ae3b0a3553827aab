#pragma once

#include <QString>

// Wraps `text` in POSIX single quotes so that /bin/sh hands it to the program as exactly one
// argument, unchanged: spaces, quotes, ';', '$(...)', backticks and newlines lose their meaning.
// Only a NUL character cannot pass, because no argument of a program can hold one.
QString shellQuote(const QString &text);

// Like shellQuote, but leaves a word that holds only characters the shell gives no meaning to
// (letters, digits and _@%+=:,./-) as it is, so that the usual install paths read as plain
// words in the command line and in the log.
QString shellWord(const QString &text);
