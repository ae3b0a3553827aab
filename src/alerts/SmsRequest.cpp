/*
 * Builds the test SMS request as bytes: the number is checked for ASCII before anything is
 * written, then escaped into a fixed JSON frame.
 */
#include "SmsRequest.h"

namespace {

void appendJsonStringContent(QByteArray &out, const QString &text) {
    static const char hexDigits[] = "0123456789abcdef";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"':
            out += "\\\"";
            break;
        case u'\\':
            out += "\\\\";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hexDigits[u >> 4];
                out += hexDigits[u & 0xf];
            } else {
                // Narrowing to one byte loses nothing only because smsRequest has already refused
                // anything above 0x7f.
                out += char(u);
            }
        }
    }
}

} // namespace

std::optional<QByteArray> smsRequest(const QString &number) {
    for (const QChar c : number) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    QByteArray request = R"({"t":50,"number":")";
    appendJsonStringContent(request, number);
    request += R"(","text":")";
    // Appended without escaping, so this text must stay free of quotation marks, backslashes,
    // control characters and non-ASCII.
    request += kTestSmsText;
    request += R"("} )";
    return request;
}
