#pragma once

#include <QString>

// Replaces `path` with `text` in one step, as the node exporter's textfile collector needs: it
// never reads half a file. Written through the server files' own file layer, so a link, a pipe
// or a device planted at `path` is refused rather than written through; a new file gets the
// usual mode (0666 less the umask), an existing one keeps its mode. Answers an error message,
// empty on success; a folder this account cannot write into is said as such, naming the
// account.
QString writeMonitoringOutput(const QString &path, const QString &text);
