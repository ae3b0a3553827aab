#include "ShellQuote.h"

#include <algorithm>

QString shellQuote(const QString &text) {
    // Inside single quotes the shell interprets nothing, so the only character that needs care
    // is the single quote itself: close the quoting, add an escaped quote, reopen.
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'\'';
    for (const QChar c : text) {
        if (c == u'\'')
            quoted += QStringLiteral("'\\''");
        else
            quoted += c;
    }
    quoted += u'\'';
    return quoted;
}

QString shellWord(const QString &text) {
    static const QString plainCharacters = QStringLiteral("_@%+=:,./-");
    const bool plain = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               plainCharacters.contains(c);
    });
    return plain ? text : shellQuote(text);
}
