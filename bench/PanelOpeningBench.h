#pragma once

// Time from the toggle to a fully refreshed panel (offscreen, the install tree given through
// the server suite boundary), the refresh alone, and what one file read costs in it.
int runPanelOpeningBench(int openings);
