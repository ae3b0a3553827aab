#pragma once

#include <QString>

// A command line for "/bin/sh -c", and the program of the server tree it runs, if any.
struct ShellCommand {
    QString line;
    // The server's program the line runs, and the server root above it. When this process is
    // root, the whole line runs as the account that accountForServerProgram chooses for that
    // program, or not at all. Empty for a line that runs no program of the server.
    QString serverProgram;
    QString serverRoot;
};
