#pragma once

#include <QStringView>

// Reads the leading decimal integer of a text the way the C library's decimal conversion does:
// leading white space skipped, an optional sign, then digits up to the first other character.
// No digits give 0; values beyond the 32-bit range give the nearest 32-bit limit. The server's
// files have always been read this way, so "81\r", " 2" and "abc" keep meaning 81, 2 and 0.
int leadingDecimalInt32(QStringView text);
