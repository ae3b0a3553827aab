#pragma once

class IdleProcesses;

// Instruction counts (callgrind) of one process check next to those of the ps it runs, at the
// current process-table size: a figure the machine's load cannot disturb. Counts user-space
// instructions only; the kernel's share (fork, pipe, /proc reads) is not in them.
int runCallgrindCheckBench(int size, IdleProcesses &idle, const char *self);

// One check, not measured (callgrind collects only inside the function below).
bool runWarmUpCheck();

// The measured region of the process run under callgrind: one check, by name so callgrind
// can toggle collection on it.
extern "C" bool benchOneCheckForCallgrind();
