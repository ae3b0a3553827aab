#pragma once

// The hidden option that makes the stand-in one of the six server processes.
inline constexpr const char *kServerProcessOption = "--server-process";

// The life of one stand-in server process: its name is on its command line, which is all the
// process monitor looks at, so it only waits until it is told to end or its parent is gone.
int runAsServerProcess();
