#include "AlertingToolCall.h"
#include "InstallTree.h"
#include "ServerProcessChild.h"
#include "StandinOptions.h"
#include "StandinRun.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    // The two roles the stand-in plays inside the install tree come first: they are started
    // by the stand-in itself or by the alerting tool script, and need no event loop.
    if (argc >= 2 && std::strcmp(argv[1], kServerProcessOption) == 0)
        return runAsServerProcess();
    if (argc >= 2 && std::strcmp(argv[1], kRecordAlertingCallOption) == 0)
        return recordAlertingCall(argc - 2, argv + 2);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nerolan-standin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NEROLAN_VERSION));

    const OptionsOutcome outcome = parseStandinOptions(QCoreApplication::arguments());
    switch (outcome.kind) {
    case OptionsOutcome::Help:
    case OptionsOutcome::Version:
        std::fputs(qPrintable(outcome.message), stdout);
        return 0;
    case OptionsOutcome::Failed:
        std::fprintf(stderr, "nerolan-standin: %s\n(see nerolan-standin --help)\n",
                     qPrintable(outcome.message));
        return 2;
    case OptionsOutcome::Run:
        break;
    }
    return runStandin(outcome.options);
}
