#pragma once

// Many process checks and status probes back to back against the running stand-in, with the
// resident memory and the open descriptors sampled along the way: both must stay flat.
int runSoakBench(int rounds);
