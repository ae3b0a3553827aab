#pragma once

#include <QList>

// The process check against its floor (a bare ps writing to /dev/null) and against what a
// shell script would do (pgrep -f once per server process), at each process-table size.
// Meant to run as the first process of a fresh PID namespace, which it fills itself.
int runProcessCheckBench(const QList<int> &sizes);

// One check of the given kind, timed: used by the other benchmarks too.
bool runOneProcessCheck();
