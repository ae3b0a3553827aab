// SPDX-License-Identifier: Apache-2.0
// --dry-run and --diff. Both leave the command as it is: the file layer plans instead of writing
// (AtomicFile::planOnly), so every check and every new content comes from the same code as a
// real run, and records what each file held and holds.
#include "ChangePreview.h"

#include "AtomicFile.h"
#include "FileDiff.h"
#include "ServerSuite.h"
#include "loadSaveSettings.h"

#include <QFileInfo>
#include <QJsonValue>

namespace {

// The keys whose values are never shown, by file.
QSet<QByteArray> secretKeysOf(const QString &path) {
    const ServerSuite &suite = ServerSuite::current();
    const QString file = QFileInfo(path).absoluteFilePath();
    if (file == QFileInfo(suite.mainSettingsFile()).absoluteFilePath())
        return {QByteArrayLiteral("GUIpasswd")};
    if (file == QFileInfo(suite.mailRelayFile()).absoluteFilePath())
        return {QByteArrayLiteral("password")};
    if (file == QFileInfo(suite.smsModemFile()).absoluteFilePath())
        return {QByteArrayLiteral("pin")};
    return {};
}

QJsonValue textOrNull(const std::optional<QString> &text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

} // namespace

void prepareChangePreview(const CtlOptions &options) {
    if (options.dryRun)
        AtomicFile::planOnly();
    if (options.diff)
        AtomicFile::recordChanges();
}

void addChangePreview(const CtlOptions &options, CtlReply &reply) {
    if (options.dryRun) {
        reply.fields.insert(QStringLiteral("dryRun"), true);
        if (reply.ok())
            reply.lines.prepend(QStringLiteral("dry run: nothing was changed"));
    }
    if (!options.diff || !reply.ok())
        return;
    QStringList diffLines;
    for (const AtomicFile::FileChange &change : AtomicFile::recordedChanges()) {
        const QSet<QByteArray> secrets = secretKeysOf(change.path);
        // A command writes one file; should it ever write more, the first is the one shown.
        if (!reply.fields.contains(QStringLiteral("before"))) {
            reply.fields.insert(QStringLiteral("file"), change.path);
            reply.fields.insert(QStringLiteral("before"),
                                textOrNull(FileDiff::masked(change.before, secrets)));
            reply.fields.insert(QStringLiteral("after"),
                                textOrNull(FileDiff::masked(change.after, secrets)));
        }
        const QString diff = FileDiff::unified(change.path, change.before, change.after, secrets);
        if (!diff.isEmpty())
            diffLines << diff.chopped(1).split(u'\n');
    }
    // The masked texts cannot show a changed secret (both sides read ********); the diff, made
    // before masking, can. A configuration engine shows this one.
    reply.fields.insert(QStringLiteral("diff"),
                        diffLines.isEmpty() ? QString() : diffLines.join(u'\n') + u'\n');
    reply.lines = diffLines + reply.lines;
}
