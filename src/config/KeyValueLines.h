#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// The line shape shared by the mail relay and SMS modem files: a key, exactly one space, a
// value. Lines with no space or more than one (comments, section lines, indented lines) are
// skipped; the readers of both files have always skipped them.
void forEachKeyValueLine(const QString &text,
                         const std::function<void(QStringView key, QStringView value)> &visit);

// "key value\n"
QString keyValueLine(QStringView key, QStringView value);
