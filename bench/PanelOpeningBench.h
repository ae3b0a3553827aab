#pragma once

// Time from the toggle to a fully refreshed panel (offscreen, the install tree given through
// the server suite boundary), the refresh alone, and what one file read costs in it.
// `filesPerRefresh` is counted by bench/run.sh with strace around runOneRefreshForTrace().
int runPanelOpeningBench(int openings, int filesPerRefresh);

// Makes the panel, opens it once, then runs one refresh between two marker opens that a
// system-call trace can find ("bench-refresh-begin", "bench-refresh-end").
int runOneRefreshForTrace();
