#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Runs the real nerolanctl binary as an operator's shell would, without any display.
struct CtlRun {
    int exitCode = -1; // -1: it crashed or did not end in time
    QByteArray out;
    QByteArray err;

    // stdout as the one JSON object --json promises: exactly one line, parsed strictly.
    // Empty, with `error` set, when it is anything else.
    QJsonObject json(QString *error) const;
};

CtlRun runCtl(const QStringList &arguments, const QByteArray &standardInput = {});

// A server root with an empty configuration folder, under `parent`.
QString makeServerRoot(const QString &parent);
