// SPDX-License-Identifier: Apache-2.0
// The SMS modem reader on any bytes: no crash, and whatever it reads, once it passes the checks
// a save makes, is written and read back equal, onto the presets as the panel reads it.
#include "FuzzCheck.h"
#include "SmsModemSettings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SmsModemSettings settings = SmsModemSettings::fromFileContent(content);
    if (!settings.validate())
        return 0;
    const QByteArray written = settings.toFileContent();
    const SmsModemSettings readBack = SmsModemSettings::fromFileContent(written);
    FUZZ_CHECK(readBack == settings);
    FUZZ_CHECK(readBack.toFileContent() == written);
    return 0;
}
