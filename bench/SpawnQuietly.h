#pragma once

#include <QByteArrayList>

// Runs a program with its output thrown away and waits for it, as a shell runs
// `program args >/dev/null`: the floor the process check is compared against.
// Returns the exit status, or -1 when it could not be started.
int spawnQuietly(const QByteArrayList &argv);
