/*
 * Builds failed replies with exit status, reason and message set together, and turns a finished
 * reply into the JSON object for scripts.
 */
#include "CtlReply.h"

#include <utility>

CtlReply CtlReply::refused(QString reasonCode, QString message) {
    CtlReply reply;
    reply.exitCode = kRefused;
    reply.reason = std::move(reasonCode);
    reply.error = std::move(message);
    return reply;
}

CtlReply CtlReply::usage(QString message) {
    CtlReply reply = refused(QStringLiteral("usage"), std::move(message));
    // Replaces the kRefused set by refused(), so scripts can tell a wrong command line (2) from a
    // refused change (1).
    reply.exitCode = kUsage;
    return reply;
}

void CtlReply::tellChanged(bool changed) {
    fields.insert(QStringLiteral("changed"), changed);
    if (!changed)
        lines << kUnchangedLine;
}

QJsonObject replyObject(const QString &command, const CtlReply &reply) {
    QJsonObject object = reply.fields;
    // Inserted after the reply's own fields, so a field named ok or command cannot hide these.
    object.insert(QStringLiteral("ok"), reply.ok());
    object.insert(QStringLiteral("command"), command);
    if (!reply.reason.isEmpty()) {
        object.insert(QStringLiteral("reason"), reply.reason);
        object.insert(QStringLiteral("error"), reply.error);
    }
    return object;
}
