// SPDX-License-Identifier: Apache-2.0
// crash_safe_writer settings <install root>   sets "saveCount" to 1, 2, 3, ... in the main
//                                              settings file, through the settings store
// crash_safe_writer mail <file>               saves the mail relay file with the password
//                                              "pw1", "pw2", ... through its file type
// An optional third argument stops it after that many saves (exit status 0).
// Saves in a loop until it is killed, and prints each number once its save has returned
// success. The crash test kills it at random moments and checks what the file holds.
#include "CrashTestSaves.h"
#include "ServerSuite.h"
#include "loadSaveSettings.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool saveSettings(long long n) {
    return static_cast<bool>(
        loadSaveSettings::changeSettings(QStringLiteral("saveCount"), QString::number(n)));
}

bool saveMail(const QString &path, long long n) {
    return static_cast<bool>(crashTestMailSettings(n).save(path));
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3 && argc != 4)
        return 2;
    const long long saves = argc == 4 ? std::atoll(argv[3]) : 0;
    const bool settingsMode = std::strcmp(argv[1], "settings") == 0;
    if (!settingsMode && std::strcmp(argv[1], "mail") != 0)
        return 2;
    const QString target = QString::fromLocal8Bit(argv[2]);
    if (settingsMode)
        ServerSuite::current().setInstallRoot(target);
    for (long long n = 1; saves == 0 || n <= saves; ++n) {
        if (!(settingsMode ? saveSettings(n) : saveMail(target, n)))
            return 1;
        std::printf("%lld\n", n);
        std::fflush(stdout);
    }
    return 0;
}
