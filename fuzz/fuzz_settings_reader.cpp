// SPDX-License-Identifier: Apache-2.0
// The main settings reader on any bytes: no crash, and for every key the value it reads is the
// one a change of that key reports as the value before.
#include "FuzzCheck.h"
#include "SettingsFileText.h"
#include "SettingsKeys.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const char *key : kSettingsKeys) {
        const QString value = SettingsFileText::valueOf(content, key);
        FUZZ_CHECK(!value.contains(u'\n') && !value.contains(u' '));
        const SettingsFileText::Rewritten rewritten =
            SettingsFileText::withValue(content, key, QStringLiteral("x"));
        FUZZ_CHECK(rewritten.oldValue == value);
        FUZZ_CHECK(rewritten.oldValue.isNull() == value.isNull());
    }
    return 0;
}
