// SPDX-License-Identifier: Apache-2.0
// Stands in for /bin/ps in the process monitor's tests: prints a recorded listing instead of
// the real process table, so every check sees exactly the lines the test chose.
//
//   FAKE_PS_LISTING  file whose bytes go to standard output
//   FAKE_PS_STDERR   file whose bytes go to standard error
//   FAKE_PS_PIDFILE  the program writes its process id here first
//   FAKE_PS_EXIT     exit status (default 0)
//   FAKE_PS_HANG     when set, never finishes on its own: the test must kill it
//
// Called with other arguments than a real check uses, it prints nothing to standard output,
// and fails, so a wrong command line shows up as a failing lister.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

void copyFile(const char *path, std::ostream &out) {
    if (!path)
        return;
    std::ifstream in(path, std::ios::binary);
    out << std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    out.flush();
}

} // namespace

int main(int argc, char **argv) {
    if (const char *pidFile = std::getenv("FAKE_PS_PIDFILE")) {
        std::ofstream(pidFile) << getpid() << '\n';
    }
    if (argc != 3 || std::strcmp(argv[1], "-eo") != 0 ||
        std::strcmp(argv[2], "etime,command") != 0) {
        std::cerr << "fake ps: unexpected arguments\n";
        return 1;
    }
    copyFile(std::getenv("FAKE_PS_LISTING"), std::cout);
    copyFile(std::getenv("FAKE_PS_STDERR"), std::cerr);
    if (std::getenv("FAKE_PS_HANG")) {
        // A hang, not a slow lister: no bound in a test can be long enough for this.
        for (;;)
            pause();
    }
    const char *exitStatus = std::getenv("FAKE_PS_EXIT");
    return exitStatus ? std::atoi(exitStatus) : 0;
}
