#include "StorableText.h"

#include <QStringDecoder>

namespace {

// One whole sentence for each character a file's format reserves, so that a language can put
// the character where its grammar wants it.
Wording cannotContain(const Wording &fieldName, QChar character) {
    switch (character.unicode()) {
    case u' ':
        //: %1 names a field as the subject of the sentence, e.g. "The SMTP server".
        return Wording::translate("ServerConfiguration",
                                  "%1 cannot contain a space: it could not be read back from "
                                  "the file.")
            .arg(fieldName);
    case u',':
        //: %1 names a field as the subject of the sentence, e.g. "The text for /dev/ttyS0".
        return Wording::translate("ServerConfiguration",
                                  "%1 cannot contain a comma: it could not be read back from "
                                  "the file.")
            .arg(fieldName);
    case u'\n':
        //: %1 names a field as the subject of the sentence, e.g. "The SMTP server".
        return Wording::translate("ServerConfiguration",
                                  "%1 cannot contain a line feed: it could not be read back "
                                  "from the file.")
            .arg(fieldName);
    default:
        //: %1 names a field as the subject of the sentence, %2 is one character.
        return Wording::translate("ServerConfiguration",
                                  "%1 cannot contain the character \"%2\": it could not be read "
                                  "back from the file.")
            .arg(fieldName, QString(character));
    }
}

} // namespace

WriteResult refuseCharacters(const Wording &fieldName, QStringView value, QStringView forbidden) {
    for (const QChar c : value) {
        if (forbidden.contains(c))
            return WriteResult::failure(cannotContain(fieldName, c));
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
