#include "RelayClientValues.h"

#include "StorableText.h"

#include <algorithm>

namespace {

// What the client trims from a value, beyond the space and the line feed, which the file cannot
// hold anywhere. A carriage return is dropped only at the end, as part of a CR LF line end;
// vertical tabs and form feeds are kept.
constexpr QStringView kTrimmedAtTheStart = u"\t";
constexpr QStringView kTrimmedAtTheEnd = u"\t\r";

WriteResult refuseTrimmed(const QString &fieldName, const char *where, QChar character) {
    return WriteResult::failure(
        QStringLiteral("%1 cannot %2 with %3: the relay client would drop it.")
            .arg(fieldName, QString::fromLatin1(where), describeCharacter(character)));
}

} // namespace

WriteResult refuseTextTheRelayClientMisreads(const QString &fieldName, QStringView value) {
    if (value.isEmpty())
        return WriteResult::success();
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return WriteResult::failure(
            QStringLiteral("%1 cannot begin and end with a double quote: the relay client would "
                           "take them for quoting and use the text without them.")
                .arg(fieldName));
    if (value.contains(QChar(u'\0')))
        return WriteResult::failure(
            QStringLiteral("%1 cannot contain %2: the relay client would cut the text there.")
                .arg(fieldName, describeCharacter(QChar(u'\0'))));
    if (kTrimmedAtTheStart.contains(value.front()))
        return refuseTrimmed(fieldName, "begin", value.front());
    if (kTrimmedAtTheEnd.contains(value.back()))
        return refuseTrimmed(fieldName, "end", value.back());
    return WriteResult::success();
}

WriteResult refusePortTheRelayClientMisreads(const QString &fieldName, QStringView port) {
    if (port.isEmpty())
        return WriteResult::success();
    const bool plainDecimal =
        !port.startsWith(u'0') &&
        std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool isNumber = false;
    const uint number = plainDecimal ? port.toUInt(&isNumber) : 0;
    if (isNumber && number >= 1 && number <= 65535)
        return WriteResult::success();
    return WriteResult::failure(
        QStringLiteral("%1 must be a number from 1 to 65535 without a leading zero: the relay "
                       "client rejects any other port and reads a leading zero as octal.")
            .arg(fieldName));
}
