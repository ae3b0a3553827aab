#include "StandinRun.h"

#include "ControlPortServer.h"
#include "InstallTree.h"
#include "RecordLog.h"
#include "ServerProcessNames.h"
#include "ServerProcesses.h"
#include "ServerSuite.h"
#include "SignalRelay.h"
#include "SmsPortServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <csignal>
#include <cstdio>

namespace {

int fail(const QString &message) {
    std::fprintf(stderr, "nerolan-standin: %s\n", qPrintable(message));
    return 1;
}

bool writeReadyFile(const QString &path, const QJsonObject &ready, QString *error) {
    // Atomic, so a test polling for the file never reads half of it.
    QSaveFile file(path);
    const QByteArray content = QJsonDocument(ready).toJson(QJsonDocument::Compact) + '\n';
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    *error = QStringLiteral("cannot write the ready file %1: %2").arg(path, file.errorString());
    return false;
}

} // namespace

int runStandin(const StandinOptions &options) {
    // A client that goes away mid-reply, or a reader of our standard output that does, must
    // not end the stand-in.
    ::signal(SIGPIPE, SIG_IGN);
    SignalRelay signalRelay({SIGTERM, SIGINT, SIGHUP});

    const QString root = QDir(options.root).absolutePath();
    const QString program = QCoreApplication::applicationFilePath();
    // Both stand on the command lines of the server processes and of the alerting tool, so a
    // process name in either would make one process look like another to the monitor.
    for (const QString &path : {root, program}) {
        if (const auto name = serverProcessNameIn(path))
            return fail(QStringLiteral("refusing %1: it holds \"%2\", which the process monitor "
                                       "would take for that server process")
                            .arg(path, *name));
    }

    const ServerSuite suite(root);
    const QString recordsFile = root + QStringLiteral("/standin-records.jsonl");
    QString error;
    if (!layOutInstallTree(suite, program, recordsFile, options.fresh, &error))
        return fail(error);
    RecordLog records(recordsFile);
    if (!records.open(options.fresh, &error))
        return fail(error);

    ControlPortServer control({options.controlMode, options.replyDelayMs, options.garbageBytes},
                              records);
    if (!control.start(options.controlPort, &error))
        return fail(error);
    SmsPortServer sms(options.smsMode, records);
    if (!sms.start(options.smsPort, &error))
        return fail(error);
    ServerProcesses processes(program, root, root + QStringLiteral("/standin.pids"), records);
    if (!processes.startAllBut(options.missingProcesses, &error))
        return fail(error);

    const QJsonObject ready{{QStringLiteral("pid"), QCoreApplication::applicationPid()},
                            {QStringLiteral("control_port"), control.port()},
                            {QStringLiteral("sms_port"), sms.port()},
                            {QStringLiteral("control_listening"), control.isListening()},
                            {QStringLiteral("sms_listening"), sms.isListening()},
                            {QStringLiteral("root"), root}};
    records.append(QStringLiteral("started"), ready);
    // The line first: whoever sees the ready file may read the line at once.
    std::printf("ready control_port=%u sms_port=%u pid=%lld root=%s\n", control.port(), sms.port(),
                QCoreApplication::applicationPid(), qPrintable(root));
    std::fflush(stdout);
    if (!options.readyFile.isEmpty() && !writeReadyFile(options.readyFile, ready, &error))
        return fail(error);

    QObject::connect(&signalRelay, &SignalRelay::received, &processes, [&](int signalNumber) {
        if (signalNumber != SIGHUP) {
            QCoreApplication::quit();
            return;
        }
        records.append(QStringLiteral("restart-requested"));
        QString startError;
        if (!processes.startMissing(&startError))
            std::fprintf(stderr, "nerolan-standin: %s\n", qPrintable(startError));
    });
    QCoreApplication::exec();

    records.append(QStringLiteral("stopping"));
    control.stop();
    sms.stop();
    processes.stopAll();
    if (!options.readyFile.isEmpty())
        QFile::remove(options.readyFile);
    records.append(QStringLiteral("stopped"));
    return 0;
}
