#pragma once

#include "WriteResult.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Checks made before a value is written into one of the line-based files. A value holding a
// separator of the file's format (a line feed, a space, a comma) would be written but read back
// cut or not at all, so the next save would silently lose it; it is refused up front instead,
// with a message that names the field and the character. `fieldName` is the field as the
// subject of that sentence ("The SMTP server").
WriteResult refuseCharacters(const Wording &fieldName, QStringView value, QStringView forbidden);

// The text of a file that must be UTF-8 as a whole; nothing when any byte sequence is invalid.
std::optional<QString> decodeUtf8Strictly(QByteArrayView bytes);
