// SPDX-License-Identifier: Apache-2.0
// config_write_helper write <path> <content>    replaces the file with <content>
// config_write_helper append <path> <line>      rewrites the file with <line> appended
// config_write_helper plan <path> <content>     checks the write of <content>, writes nothing
// Prints the error and exits with 1 when the write fails.
#include "AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    if (argc != 4)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    const QByteArray text(argv[3]);
    WriteResult result;
    if (std::strcmp(argv[1], "write") == 0 || std::strcmp(argv[1], "plan") == 0) {
        if (std::strcmp(argv[1], "plan") == 0)
            AtomicFile::planOnly();
        result = AtomicFile::writeWhole(path, text, AtomicFile::Access::KeepExisting);
    } else if (std::strcmp(argv[1], "append") == 0) {
        result = AtomicFile::rewrite(
            path,
            [&text](const std::optional<QByteArray> &current) {
                return current.value_or(QByteArray()) + text + '\n';
            },
            AtomicFile::Access::KeepExisting);
    } else {
        return 2;
    }
    if (result)
        return 0;
    std::fputs(result.error.english.toLocal8Bit().constData(), stdout);
    return 1;
}
