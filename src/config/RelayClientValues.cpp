#include "RelayClientValues.h"

#include <algorithm>

namespace {

// What the client trims from a value, beyond the space and the line feed, which the file cannot
// hold anywhere. A carriage return is dropped only at the end, as part of a CR LF line end;
// vertical tabs and form feeds are kept.
bool trimmedAtTheStart(QChar c) {
    return c == u'\t';
}

bool trimmedAtTheEnd(QChar c) {
    return c == u'\t' || c == u'\r';
}

// Whole sentences for each end and character, so that a language words them its own way.
Wording trimmedRefusal(const Wording &fieldName, bool atTheStart, QChar character) {
    //: %1 names a field as the subject of the sentence, e.g. "The SMTP user".
    if (atTheStart)
        return Wording::translate("ServerConfiguration",
                                  "%1 cannot begin with a tab: the relay client would drop it.")
            .arg(fieldName);
    if (character == u'\t')
        //: %1 names a field as the subject of the sentence, e.g. "The SMTP user".
        return Wording::translate("ServerConfiguration",
                                  "%1 cannot end with a tab: the relay client would drop it.")
            .arg(fieldName);
    //: %1 names a field as the subject of the sentence, e.g. "The SMTP user".
    return Wording::translate("ServerConfiguration", "%1 cannot end with a carriage return: the "
                                                     "relay client would drop it.")
        .arg(fieldName);
}

} // namespace

WriteResult refuseTextTheRelayClientMisreads(const Wording &fieldName, QStringView value) {
    if (value.isEmpty())
        return WriteResult::success();
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return WriteResult::failure(
            //: %1 names a field as the subject of the sentence, e.g. "The SMTP password".
            Wording::translate("ServerConfiguration",
                               "%1 cannot begin and end with a double quote: the relay client "
                               "would take them for quoting and use the text without them.")
                .arg(fieldName));
    if (value.contains(QChar(u'\0')))
        return WriteResult::failure(
            //: %1 names a field as the subject of the sentence, e.g. "The SMTP password".
            Wording::translate("ServerConfiguration", "%1 cannot contain a NUL character: the "
                                                      "relay client would cut the text there.")
                .arg(fieldName));
    if (trimmedAtTheStart(value.front()))
        return WriteResult::failure(trimmedRefusal(fieldName, true, value.front()));
    if (trimmedAtTheEnd(value.back()))
        return WriteResult::failure(trimmedRefusal(fieldName, false, value.back()));
    return WriteResult::success();
}

WriteResult refusePortTheRelayClientMisreads(const Wording &fieldName, QStringView port) {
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
        //: %1 names the port field as the subject of the sentence, e.g. "The SMTP port".
        Wording::translate("ServerConfiguration",
                           "%1 must be a number from 1 to 65535 without a leading zero: the "
                           "relay client rejects any other port and reads a leading zero as "
                           "octal.")
            .arg(fieldName));
}
