/*
 * Guards text on its way into and out of the line-based files. One check refuses forbidden
 * characters and words its message through the character description, and a strict decoder accepts
 * or rejects a file's bytes as a whole.
 */
#include "StorableText.h"

#include <QStringDecoder>

QString describeCharacter(QChar character) {
    switch (character.unicode()) {
    case u' ':
        return QStringLiteral("a space");
    case u',':
        return QStringLiteral("a comma");
    case u'\n':
        return QStringLiteral("a line feed");
    case u'\r':
        return QStringLiteral("a carriage return");
    case u'\t':
        return QStringLiteral("a tab");
    case u'\0':
        return QStringLiteral("a NUL character");
    default:
        return QStringLiteral("the character \"%1\"").arg(character);
    }
}

WriteResult refuseCharacters(const QString &fieldName, QStringView value, QStringView forbidden) {
    // The scan stops at the first forbidden character: with a space and a line feed forbidden, "1
    // 2\n" is reported for its space.
    for (const QChar c : value) {
        if (forbidden.contains(c))
            return WriteResult::failure(
                QStringLiteral("%1 cannot contain %2: it could not be read back from the file.")
                    .arg(fieldName, describeCharacter(c)));
    }
    return WriteResult::success();
}

std::optional<QString> decodeUtf8Strictly(QByteArrayView bytes) {
    // Stateless, so a sequence cut off at the end of the file counts as invalid too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion happens while this QString is built, so hasError() can be asked only
    // afterwards.
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
