#pragma once

#include <QList>

class IdleProcesses;

// The process check against its floor (a bare ps writing to /dev/null) and against what a
// shell script would do (pgrep -f once per server process), at each process-table size.
// Meant to run as the first process of a fresh PID namespace, which it fills through `idle`;
// the processes stay for the benchmarks that follow.
int runProcessCheckBench(const QList<int> &sizes, IdleProcesses &idle);

// Tops the visible process table up to `size` with idle processes.
void fillProcessTable(int size, IdleProcesses &idle);
