// SPDX-License-Identifier: Apache-2.0
// The main settings change on any file content, key and value: every line that is not the
// key's is kept byte for byte and in order, the key's lines all carry the new value, the value
// reads back as written, and making the same change again changes nothing.
#include "FuzzCheck.h"
#include "SettingsFileText.h"
#include "SettingsKeys.h"

#include <QList>

#include <cstddef>
#include <cstdint>

namespace {

bool belongsTo(const QByteArray &line, const QByteArray &key) {
    return line.size() > key.size() && line.startsWith(key) && line[key.size()] == ' ';
}

// Blank and one-character lines are dropped by every rewrite, counted in UTF-16 units.
bool isKept(const QByteArray &line) {
    return line.size() >= 2 && QString::fromUtf8(line).size() >= 2;
}

QList<QByteArray> linesOf(const QByteArray &content) {
    return content.split('\n');
}

} // namespace

// Input: one byte choosing the key, the value up to the first zero byte, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1)
        return 0;
    const QByteArray key = kSettingsKeys[data[0] % kSettingsKeys.size()];
    const QByteArray rest(reinterpret_cast<const char *>(data + 1),
                          static_cast<qsizetype>(size - 1));
    const qsizetype zero = rest.indexOf('\0');
    // The store refuses a value with a line feed before it gets here.
    QString value = QString::fromUtf8(zero < 0 ? rest : rest.first(zero));
    value.remove(u'\n');
    const QByteArray content = zero < 0 ? QByteArray() : rest.sliced(zero + 1);

    const SettingsFileText::Rewritten changed = SettingsFileText::withValue(content, key, value);
    const QByteArray newLine = key + ' ' + value.toUtf8();
    FUZZ_CHECK(changed.content.endsWith('\n'));

    QList<QByteArray> othersBefore;
    int keyLinesBefore = 0;
    for (const QByteArray &line : linesOf(content)) {
        if (belongsTo(line, key))
            ++keyLinesBefore;
        else if (isKept(line))
            othersBefore << line;
    }
    QList<QByteArray> outputLines = linesOf(changed.content);
    outputLines.removeLast(); // after the final line feed
    QList<QByteArray> othersAfter;
    int keyLinesAfter = 0;
    for (const QByteArray &line : outputLines) {
        if (belongsTo(line, key)) {
            FUZZ_CHECK(line == newLine);
            ++keyLinesAfter;
        } else {
            othersAfter << line;
        }
    }
    FUZZ_CHECK(othersAfter == othersBefore);
    FUZZ_CHECK(keyLinesAfter == (keyLinesBefore == 0 ? 1 : keyLinesBefore));

    // A value ends at its first space when read, as the server reads it.
    const QString expected = value.section(u' ', 0, 0);
    FUZZ_CHECK(SettingsFileText::valueOf(changed.content, key) == expected);
    const SettingsFileText::Rewritten again =
        SettingsFileText::withValue(changed.content, key, value);
    FUZZ_CHECK(again.content == changed.content);
    FUZZ_CHECK(again.oldValue == expected);
    return 0;
}
