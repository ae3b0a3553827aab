// SPDX-License-Identifier: Apache-2.0
// The mail relay reader on any bytes: no crash, and whatever it reads, once it passes the
// checks a save makes, is written and read back equal.
#include "FuzzCheck.h"
#include "MailRelaySettings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const MailRelaySettings settings = MailRelaySettings::fromFileContent(content);
    if (!settings.validate())
        return 0;
    const QByteArray written = settings.toFileContent();
    const MailRelaySettings readBack = MailRelaySettings::fromFileContent(written);
    FUZZ_CHECK(readBack == settings);
    FUZZ_CHECK(readBack.toFileContent() == written);
    return 0;
}
