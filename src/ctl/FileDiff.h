#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

// How a change looks to the operator (nerolanctl --diff): a unified diff of one of the server's
// files, with three lines of context, as `diff -u` prints it. The value of a line whose key is
// in `secretKeys` is shown as ******** on both sides: a changed secret shows as a changed line,
// never as itself.
namespace FileDiff {

inline const QString kMask = QStringLiteral("********");

// The file's text with its secrets masked; nothing stays nothing (a missing file).
std::optional<QString> masked(const std::optional<QByteArray> &content,
                              const QSet<QByteArray> &secretKeys);

// Empty when nothing changed.
QString unified(const QString &path, const std::optional<QByteArray> &before,
                const QByteArray &after, const QSet<QByteArray> &secretKeys);

} // namespace FileDiff
