#include "DecimalText.h"

#include <cstdint>
#include <limits>

namespace {

bool isCSpace(QChar c) {
    // The six characters isspace() accepts in the C locale.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

} // namespace

int leadingDecimalInt32(QStringView text) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();

    qsizetype i = 0;
    while (i < text.size() && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        if (magnitude > kMax + 1)
            magnitude = kMax + 1; // already beyond either limit; stop growing
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > kMax)
        return static_cast<int>(kMax);
    if (value < kMin)
        return static_cast<int>(kMin);
    return static_cast<int>(value);
}
