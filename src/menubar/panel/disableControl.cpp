/*
 * Defines the flag once for the program, starting out as false.
 */
#include "disableControl.h"

bool disableControl = false;
