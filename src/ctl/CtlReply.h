#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// What one command of nerolanctl has to say, before it is printed: the lines for a person, the
// fields for a script, and on failure a stable reason code with the message.
struct CtlReply {
    // Exit statuses of the tool; `status` uses the monitoring codes instead.
    static constexpr int kDone = 0;
    static constexpr int kRefused = 1;
    static constexpr int kUsage = 2;

    int exitCode = kDone;
    // Stable, for scripts: usage, unknown-key, invalid-value, locked, no-server, unreadable,
    // write-failed, not-kept, wrong-password, not-sent, not-delivered. Empty on success.
    QString reason;
    // The failure in words, naming the file or the field; goes to standard error.
    QString error;
    // Human output on standard output.
    QStringList lines;
    // The command's own fields of the JSON object.
    QJsonObject fields;

    static CtlReply refused(QString reasonCode, QString message);
    static CtlReply usage(QString message);

    bool ok() const { return exitCode == kDone; }

    // Says whether a write command changed anything: "changed" for scripts and, when nothing
    // was, the last line kUnchangedLine, which a script can look for in the plain output.
    void tellChanged(bool changed);
    static inline const QString kUnchangedLine = QStringLiteral("unchanged: nothing was written");
};

// The one JSON object printed for `command` with --json: "ok" (the exit status is 0),
// "command", the reply's fields, and "reason" and "error" when it was refused or failed.
QJsonObject replyObject(const QString &command, const CtlReply &reply);
