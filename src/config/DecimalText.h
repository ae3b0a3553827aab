#pragma once

#include <QStringView>

#include <optional>

// Reads the leading decimal integer of a text the way the C library's decimal conversion does:
// leading white space skipped, an optional sign, then digits up to the first other character.
// No digits give 0; values beyond the 32-bit range give the nearest 32-bit limit. The server's
// files have always been read this way, so "81\r", " 2" and "abc" keep meaning 81, 2 and 0.
int leadingDecimalInt32(QStringView text);

// The same, for values about to be stored: nothing when the value lies beyond the 32-bit
// range, so that it is refused rather than stored as the nearest limit.
std::optional<int> leadingDecimalInt32InRange(QStringView text);
