// SPDX-License-Identifier: Apache-2.0
// nerolan-bench: the benchmarks of bench/run.sh, one command each, run in the order given:
//   check 30,1000,5000   process check vs bare ps and pgrep (fills its PID namespace)
//   fill 5000            only fill the process table (for stall without check)
//   instructions 1000    callgrind counts of one check and of ps (fills the namespace)
//   one-check            one warm-up and one measured check (run under callgrind)
//   stall                event-loop stall during a check and a probe to a silent server
//   panel 30 [N]         panel opening, 30 times; N = files opened per refresh, if known
//                        (needs a widgets platform, offscreen is fine)
//   refresh-trace        one refresh between markers, for strace to count its file opens
//   soak 2000            checks and probes against the stand-in, RSS and fds sampled
// Options before the commands: --server-root DIR, --control-port N.
#include "BenchFigures.h"
#include "CallgrindCheckBench.h"
#include "IdleProcesses.h"
#include "PanelOpeningBench.h"
#include "ProcessCheckBench.h"
#include "ServerSuite.h"
#include "SoakBench.h"
#include "StallBench.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const bool needsWidgets =
        args.contains(QStringLiteral("panel")) || args.contains(QStringLiteral("refresh-trace"));
    std::unique_ptr<QCoreApplication> app;
    if (needsWidgets)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);

    IdleProcesses idle; // stopped when main ends, after every benchmark
    int failures = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString command = args[i];
        const QString value = args.value(i + 1);
        if (command == QLatin1String("--server-root")) {
            ServerSuite::current().setInstallRoot(value);
            ++i;
        } else if (command == QLatin1String("--control-port")) {
            ServerSuite::current().setControlPort(quint16(value.toUInt()));
            ++i;
        } else if (command == QLatin1String("check")) {
            QList<int> sizes;
            for (const QString &size : value.split(QLatin1Char(',')))
                sizes.append(size.toInt());
            failures += runProcessCheckBench(sizes, idle);
            ++i;
        } else if (command == QLatin1String("instructions")) {
            failures += runCallgrindCheckBench(value.toInt(), idle, argv[0]);
            ++i;
        } else if (command == QLatin1String("one-check")) {
            runWarmUpCheck();
            failures += benchOneCheckForCallgrind() ? 0 : 1;
        } else if (command == QLatin1String("fill")) {
            fillProcessTable(value.toInt(), idle);
            ++i;
        } else if (command == QLatin1String("stall")) {
            failures += runStallBench(5);
        } else if (command == QLatin1String("panel")) {
            // "panel N FILES": a file count of 0 (strace saw none) is still a number, not the
            // next command.
            bool counted = false;
            const int filesPerRefresh = args.value(i + 2).toInt(&counted);
            failures +=
                runPanelOpeningBench(value.toInt() > 0 ? value.toInt() : 30, filesPerRefresh);
            i += counted ? 2 : 1;
        } else if (command == QLatin1String("refresh-trace")) {
            failures += runOneRefreshForTrace();
        } else if (command == QLatin1String("soak")) {
            failures += runSoakBench(value.toInt());
            ++i;
        } else {
            std::fprintf(stderr, "nerolan-bench: unknown command %s\n", qPrintable(command));
            return 2;
        }
    }
    return failures ? 1 : 0;
}
