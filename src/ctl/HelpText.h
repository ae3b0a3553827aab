#pragma once

#include <QString>

// The text of --help, written so that a man page can be generated from it (help2man): a usage
// line, a description, then sections whose headings end in a colon.
QString ctlHelpText();
