#include "SettingsFileText.h"

#include "StorableText.h"

#include <QList>

namespace SettingsFileText {
namespace {

bool belongsTo(QByteArrayView line, QByteArrayView key) {
    return line.size() > key.size() && line.startsWith(key) && line[key.size()] == ' ';
}

// The text between the first and the second space of a line that belongs to a key; null when
// the line is not valid UTF-8.
QString valueOfLine(QByteArrayView line, QByteArrayView key) {
    if (!decodeUtf8Strictly(line))
        return {};
    const QByteArrayView rest = line.sliced(key.size() + 1);
    const qsizetype space = rest.indexOf(' ');
    const QString value = QString::fromUtf8(space < 0 ? rest : rest.first(space));
    return value.isNull() ? QStringLiteral("") : value; // an empty value is a value, not none
}

// Blank and one-character lines are dropped on every rewrite. Length counts UTF-16 units as the
// file's other writers always have; an invalid byte counts as one.
bool isTooShortToKeep(QByteArrayView line) {
    return line.size() < 2 || QString::fromUtf8(line).size() < 2;
}

} // namespace

QString valueOf(QByteArrayView content, QByteArrayView key) {
    QString value;
    for (const QByteArrayView line : content.toByteArray().split('\n')) {
        if (!belongsTo(line, key))
            continue;
        const QString lineValue = valueOfLine(line, key);
        if (!lineValue.isNull())
            value = lineValue;
    }
    return value;
}

Rewritten withValue(QByteArrayView content, QByteArrayView key, const QString &value) {
    Rewritten result;
    const QByteArray newLine = key.toByteArray() + ' ' + value.toUtf8() + '\n';
    bool replaced = false;
    for (const QByteArrayView line : content.toByteArray().split('\n')) {
        if (belongsTo(line, key)) {
            const QString lineValue = valueOfLine(line, key);
            if (!lineValue.isNull())
                result.oldValue = lineValue;
            result.content += newLine;
            replaced = true;
        } else if (!isTooShortToKeep(line)) {
            result.content += line;
            result.content += '\n';
        }
    }
    if (!replaced)
        result.content += newLine;
    return result;
}

} // namespace SettingsFileText
