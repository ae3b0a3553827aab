#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The six processes of the server suite: the name the process monitor looks for in the
// process listing, and the word an operator knows the process by. The stand-in's own options
// use only the words, because its own command line must never hold one of the names.
struct ServerProcessName {
    const char *processName;
    const char *displayWord;
};

inline constexpr std::array<ServerProcessName, 6> kServerProcessNames{{
    {"nerolandb", "database"},
    {"nerolancom", "communications"},
    {"nerolanhmi", "hmi"},
    {"nerolanbonjour", "bonjour"},
    {"nerolangate", "gate"},
    {"nerolanscript", "script"},
}};

// The process name for a display word ("gate" -> "nerolangate"), any letter case.
std::optional<QString> processNameForWord(const QString &word);

// The first of the six process names that occurs in `text`, compared without regard to case
// the way the monitor compares; none when the text is safe to show in a process listing.
std::optional<QString> serverProcessNameIn(const QString &text);
