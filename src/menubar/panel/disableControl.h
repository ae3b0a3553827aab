#pragma once

// Set while the panel fills its settings controls on opening. The settings actions that
// consult it return at once while it is set, so that filling a control never writes a file
// or sends a request. Main thread only.
extern bool disableControl;
