// SPDX-License-Identifier: Apache-2.0
// The serial port map reader on any bytes: no crash, and whatever it reads, once it passes the
// checks a save makes, is written and read back equal.
#include "FuzzCheck.h"
#include "SerialPortMap.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SerialPortMap map = SerialPortMap::fromFileContent(content);
    if (!map.validate())
        return 0;
    const QByteArray written = map.toFileContent();
    const SerialPortMap readBack = SerialPortMap::fromFileContent(written);
    FUZZ_CHECK(readBack == map);
    FUZZ_CHECK(readBack.toFileContent() == written);
    return 0;
}
