/*
 * Searches the process table in order, once for an exact display word and once for a process name
 * anywhere inside a text.
 */
#include "ServerProcessNames.h"

std::optional<QString> processNameForWord(const QString &word) {
    for (const auto &entry : kServerProcessNames) {
        if (word.compare(QLatin1String(entry.displayWord), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.processName);
    }
    return std::nullopt;
}

std::optional<QString> serverProcessNameIn(const QString &text) {
    for (const auto &entry : kServerProcessNames) {
        // The result has the table's spelling: "/tmp/NerolanGate.log" gives "nerolangate".
        const QString name = QString::fromLatin1(entry.processName);
        if (text.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return std::nullopt;
}
