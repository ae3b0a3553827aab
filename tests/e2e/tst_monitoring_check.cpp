// `nerolan-menubar --check` as a monitoring engine runs it: the real binary, no display,
// against the server stand-in in each state the engines must tell apart.
#include "StandInServer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

class MonitoringCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportsEachState_data();
    void reportsEachState();
    void helpAndVersionNeedNoDisplay();
};

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    qint64 ms = 0;
};

Run runCheck(const QStringList &arguments, const QStringList &wrapper = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    const QStringList command =
        wrapper + QStringList{QStringLiteral(NEROLAN_APP), QStringLiteral("--check")} + arguments;
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), clock.elapsed()};
}

// A strict reading of the Prometheus text exposition format, as the textfile collector
// applies it: HELP and TYPE before a family's samples, valid names and labels, float values,
// one series once, a line feed after every line. Returns the samples, or an error.
QString parsePrometheus(const QString &text, QMap<QString, double> &samples)
{
    if (!text.endsWith(QLatin1Char('\n')))
        return QStringLiteral("no line feed after the last line");
    static const QRegularExpression name(QStringLiteral("^[a-zA-Z_:][a-zA-Z0-9_:]*$"));
    static const QRegularExpression sample(QStringLiteral(
        R"(^([a-zA-Z_:][a-zA-Z0-9_:]*)(\{([a-zA-Z_][a-zA-Z0-9_]*="(?:[^"\\\n]|\\.)*"(?:,[a-zA-Z_][a-zA-Z0-9_]*="(?:[^"\\\n]|\\.)*")*)?\})? (\S+)$)"));
    QSet<QString> typed;
    QSet<QString> helped;
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("# HELP "))) {
            const QString metric = line.section(QLatin1Char(' '), 2, 2);
            if (!name.match(metric).hasMatch() || helped.contains(metric))
                return QStringLiteral("bad HELP: ") + line;
            helped.insert(metric);
        } else if (line.startsWith(QLatin1String("# TYPE "))) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() != 4 || !name.match(parts[2]).hasMatch() || typed.contains(parts[2])
                || !QStringList{QStringLiteral("gauge"), QStringLiteral("counter"),
                                QStringLiteral("untyped")}
                        .contains(parts[3]))
                return QStringLiteral("bad TYPE: ") + line;
            typed.insert(parts[2]);
        } else {
            const auto match = sample.match(line);
            if (!match.hasMatch())
                return QStringLiteral("bad sample: ") + line;
            if (!typed.contains(match.captured(1)))
                return QStringLiteral("sample before its TYPE: ") + line;
            bool ok = false;
            const double value = match.captured(4).toDouble(&ok);
            if (!ok)
                return QStringLiteral("bad value: ") + line;
            const QString series = match.captured(1) + match.captured(2);
            if (samples.contains(series))
                return QStringLiteral("duplicate series: ") + line;
            samples.insert(series, value);
        }
    }
    return QString();
}

bool canHideProgram()
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")});
    return probe.waitForFinished(5000) && probe.exitCode() == 0;
}

} // namespace

void MonitoringCheckTest::reportsEachState_data()
{
    QTest::addColumn<QStringList>("standinArguments");
    QTest::addColumn<bool>("hidePs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("statusLine");
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("portUp");

    QTest::newRow("healthy") << QStringList{} << false << 0
                             << QStringLiteral("NEROLAN OK - all six processes running, control "
                                               "port answering")
                             << 6 << 1;
    QTest::newRow("process missing")
        << QStringList{QStringLiteral("--missing"), QStringLiteral("gate")} << false << 2
        << QStringLiteral("NEROLAN CRITICAL - Process: gate  is not running. Please restart PC")
        << 5 << 1;
    QTest::newRow("control port silent")
        << QStringList{QStringLiteral("--control-mode"), QStringLiteral("silent")} << false << 2
        << QStringLiteral("NEROLAN CRITICAL - Communication module is not responding. Please "
                          "restart PC.")
        << 6 << 0;
    QTest::newRow("ps unavailable") << QStringList{} << true << 3
                                    << QStringLiteral("NEROLAN UNKNOWN - cannot list the processes "
                                                      "with /bin/ps")
                                    << -1 << 1;
}

void MonitoringCheckTest::reportsEachState()
{
    QFETCH(QStringList, standinArguments);
    QFETCH(bool, hidePs);
    QFETCH(int, exitCode);
    QFETCH(QString, statusLine);
    QFETCH(int, running);
    QFETCH(int, portUp);

    StandInServer server;
    QVERIFY2(server.start(standinArguments), qPrintable(server.error()));
    QStringList wrapper;
    if (hidePs) {
        if (!canHideProgram())
            QSKIP("needs a mount namespace (run as root) to take /bin/ps away");
        // /bin/ps exists but cannot be run, as on a broken install.
        wrapper = {QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("sh"),
                   QStringLiteral("-c"),
                   QStringLiteral("mount --bind /dev/null \"$(readlink -f /bin/ps)\" && exec \"$@\""),
                   QStringLiteral("sh")};
    }
    const QStringList arguments = {QStringLiteral("--server-root"), server.root(),
                                   QStringLiteral("--control-port"),
                                   QString::number(server.controlPort()),
                                   QStringLiteral("--probe-timeout"), QStringLiteral("2")};

    const Run plugin = runCheck(arguments, wrapper);
    QCOMPARE(plugin.exitCode, exitCode);
    const QStringList lines = plugin.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().section(QStringLiteral(" | "), 0, 0), statusLine);
    QVERIFY2(lines.first().contains(QRegularExpression(
                 QStringLiteral(R"( \| processes=\d;;;0;6 probe=(U|[0-9.]+s;;;0) check=[0-9.]+s;;;0$)"))),
             qPrintable(lines.first()));
    // The probe is bounded: a silent port costs the bound, not the tray's 100 s.
    QVERIFY(plugin.ms < 15000);

    const Run prometheus =
        runCheck(arguments + QStringList{QStringLiteral("--format=prometheus")}, wrapper);
    QCOMPARE(prometheus.exitCode, exitCode);
    QMap<QString, double> samples;
    const QString error = parsePrometheus(prometheus.out, samples);
    QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral("\n") + prometheus.out));
    QCOMPARE(samples.value(QStringLiteral("nerolan_up"), -1), exitCode == 0 ? 1.0 : 0.0);
    QCOMPARE(samples.value(QStringLiteral("nerolan_control_port_up"), -1), double(portUp));
    QVERIFY(samples.contains(QStringLiteral("nerolan_check_seconds")));
    QCOMPARE(samples.contains(QStringLiteral("nerolan_probe_seconds")), portUp == 1);
    int runningSeen = 0;
    for (const char *word : {"database", "communications", "hmi", "bonjour", "gate", "script"}) {
        const QString series = QStringLiteral("nerolan_process_running{process=\"%1\"}").arg(QLatin1String(word));
        if (running < 0) {
            QVERIFY(!samples.contains(series));
            continue;
        }
        QVERIFY2(samples.contains(series), qPrintable(series));
        runningSeen += int(samples.value(series));
    }
    if (running >= 0)
        QCOMPARE(runningSeen, running);
}

void MonitoringCheckTest::helpAndVersionNeedNoDisplay()
{
    for (const QString &option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(NEROLAN_APP), {option});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains(
            option == QLatin1String("--version") ? "nerolan-menubar 0." : "--server-root"));
    }
}

QTEST_GUILESS_MAIN(MonitoringCheckTest)
#include "tst_monitoring_check.moc"
