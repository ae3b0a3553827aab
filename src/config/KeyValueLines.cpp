/*
 * Splits a text into keys and values at a line's single space and builds such lines; the views
 * given to the visitor point into the caller's text.
 */
#include "KeyValueLines.h"

#include <QList>

void forEachKeyValueLine(const QString &text,
                         const std::function<void(QStringView key, QStringView value)> &visit) {
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype space = line.indexOf(u' ');
        if (space < 0 || line.indexOf(u' ', space + 1) >= 0)
            continue;
        visit(line.first(space), line.sliced(space + 1));
    }
}

QString keyValueLine(QStringView key, QStringView value) {
    return key.toString() + u' ' + value.toString() + u'\n';
}
