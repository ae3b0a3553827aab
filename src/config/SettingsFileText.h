#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The line rules of the server's main settings file, on the file's bytes.
//
// A setting line is the key, one space and the value; the value ends at the next space or at
// the end of the line (a carriage return stays part of it). A line belongs to a key only when
// the key is followed by a space: the server has keys that begin with one of ours ("logUser"
// next to "logU"), and those lines are not ours to read or replace.
//
// The file is handled line by line as bytes, so a line that is not valid UTF-8 (a hand edit, an
// old encoding) is skipped when reading and kept byte for byte when another line changes.
namespace SettingsFileText {

// The value of the last readable line of `key`; a null string when there is none.
QString valueOf(QByteArrayView content, QByteArrayView key);

struct Rewritten {
    QByteArray content;
    QString oldValue; // as valueOf() on the content before; null when none
};

// Every line of `key` set to `value` in its place, or one line appended when the key has none.
// Lines shorter than two characters (blank lines) are dropped; every line ends with a line feed.
// `key` must not contain a space or a line feed and `value` no line feed.
Rewritten withValue(QByteArrayView content, QByteArrayView key, const QString &value);

} // namespace SettingsFileText
