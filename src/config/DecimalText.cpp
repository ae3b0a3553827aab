#include "DecimalText.h"

#include <cstdint>
#include <limits>

namespace {

bool isCSpace(QChar c) {
    // The six characters isspace() accepts in the C locale.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

constexpr std::int64_t kMax = std::numeric_limits<int>::max();
constexpr std::int64_t kMin = std::numeric_limits<int>::min();

// The leading decimal integer; beyond the 32-bit range it stops just past the nearest limit.
std::int64_t leadingDecimal(QStringView text) {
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
        if (magnitude > kMax + 2)
            magnitude = kMax + 2; // already beyond either limit; stop growing
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

int leadingDecimalInt32(QStringView text) {
    const std::int64_t value = leadingDecimal(text);
    if (value > kMax)
        return static_cast<int>(kMax);
    if (value < kMin)
        return static_cast<int>(kMin);
    return static_cast<int>(value);
}

std::optional<int> leadingDecimalInt32InRange(QStringView text) {
    const std::int64_t value = leadingDecimal(text);
    if (value > kMax || value < kMin)
        return std::nullopt;
    return static_cast<int>(value);
}
