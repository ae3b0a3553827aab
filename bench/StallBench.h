#pragma once

// How long the event loop stalls while a process check runs (at the current process-table
// size) and while a status probe waits on a server that accepts and never replies.
int runStallBench(int checks);
