#pragma once

#include "CtlOptions.h"
#include "CtlReply.h"

// --dry-run and --diff: set up before the command runs, told in its reply after.
void prepareChangePreview(const CtlOptions &options);
void addChangePreview(const CtlOptions &options, CtlReply &reply);
