/*
 * Starts the command-line program as a child process, feeds it standard input and collects its
 * exit code and both output streams. A run that cannot start or does not end within 30 seconds
 * gives back a default CtlRun, whose exit code is -1 and whose streams are empty.
 */
#include "CtlRunner.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QProcess>

QJsonObject CtlRun::json(QString *error) const {
    if (!out.endsWith('\n') || out.count('\n') != 1) {
        *error = QStringLiteral("not exactly one line: ") + QString::fromUtf8(out);
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(out, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = parseError.errorString() + QStringLiteral(": ") + QString::fromUtf8(out);
        return {};
    }
    return document.object();
}

CtlRun runCtl(const QStringList &arguments, const QByteArray &standardInput) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these, a run passes only if the program needs no display, even on a developer's
    // desktop.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(NEROLANCTL_PROGRAM), arguments);
    if (!process.waitForStarted(10000))
        return {};
    process.write(standardInput);
    // Ends the input, so a program that reads to the end does not wait forever.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Reaps the killed child before QProcess is destroyed.
        process.waitForFinished();
        return {};
    }
    CtlRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString makeServerRoot(const QString &parent) {
    const QString root = parent + QStringLiteral("/server");
    QDir().mkpath(root + QStringLiteral("/Contents/nerolan/conf"));
    return root;
}
