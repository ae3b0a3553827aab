// SPDX-License-Identifier: Apache-2.0
// `nerolan-menubar --check` and `nerolanctl status` as a monitoring engine and the timer run
// them: the real binaries, no display, against the server stand-in in each state the engines
// must tell apart.
#include "StandInServer.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class MonitoringCheckTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportsEachState_data();
    void reportsEachState();
    void usageErrorsAreUnknown_data();
    void usageErrorsAreUnknown();
    void nodeExporterServesTheOutputFile();
    void outputFileRefusesWhatItCannotSafelyWrite_data();
    void outputFileRefusesWhatItCannotSafelyWrite();
    void rootThisAccountCannotSearchIsSaid();
    void helpAndVersionNeedNoDisplay();
};

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
    qint64 ms = 0;
};

// Runs a program as a monitoring engine does: no display, nothing on standard input. The
// wait is only a safety net against a hang (a minute); the bounds under test are the
// program's own.
Run runProgram(const QString &program, const QStringList &arguments,
               const QStringList &wrapper = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    const QStringList command = wrapper + QStringList{program} + arguments;
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()), clock.elapsed()};
}

Run runCheck(const QStringList &arguments, const QStringList &wrapper = {}) {
    return runProgram(QStringLiteral(NEROLAN_APP),
                      QStringList{QStringLiteral("--check")} + arguments, wrapper);
}

QString parsePrometheus(const QString &text, QMap<QString, double> &samples);

// The real node exporter with only its textfile collector, on a free loopback port, stopped
// when the test ends.
class NodeExporter {
public:
    NodeExporter(QString program, QString textfileFolder)
        : m_program(std::move(program))
        , m_folder(std::move(textfileFolder)) {}
    ~NodeExporter() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    bool start() {
        QTcpServer free;
        if (!free.listen(QHostAddress::LocalHost, 0))
            return fail(QStringLiteral("no free port"));
        m_port = free.serverPort();
        free.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(m_program,
                        {QStringLiteral("--collector.disable-defaults"),
                         QStringLiteral("--collector.textfile"),
                         QStringLiteral("--collector.textfile.directory=") + m_folder,
                         QStringLiteral("--web.listen-address=127.0.0.1:%1").arg(m_port)});
        if (!m_process.waitForStarted(10000))
            return fail(m_process.errorString());
        // Up when it answers; generous, it only has to start.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            if (m_process.state() == QProcess::NotRunning)
                return fail(QStringLiteral("the node exporter ended: ") +
                            QString::fromUtf8(m_process.readAll()));
            QMap<QString, double> ignored;
            if (scrape(ignored).isEmpty())
                return true;
            QTest::qWait(100);
        }
        return fail(QStringLiteral("the node exporter did not answer within 60 s"));
    }

    // One scrape of /metrics, read with the same strict parser as our own output.
    QString scrape(QMap<QString, double> &samples) {
        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/metrics").arg(m_port)));
        request.setTransferTimeout(30000);
        QNetworkReply *reply = network.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return reply->errorString();
        samples.clear();
        // The exporter's own families carry exponents and labels of every kind; only the
        // lines that matter here are taken apart.
        QString ours;
        for (const QString &line : QString::fromUtf8(reply->readAll()).split(QLatin1Char('\n'))) {
            if (line.contains(QLatin1String("nerolan_")) ||
                line.contains(QLatin1String("node_textfile_scrape_error")))
                ours += line + QLatin1Char('\n');
        }
        return parsePrometheus(ours, samples);
    }

    QString error() const { return m_error; }

private:
    bool fail(const QString &why) {
        m_error = why;
        return false;
    }

    QString m_program;
    QString m_folder;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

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

bool canUseMountNamespace() {
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")});
    return probe.waitForFinished(5000) && probe.exitCode() == 0;
}

// Runs the command in a mount namespace of its own where the process lister is broken the
// way a monitoring host can break it. Only ps is broken: the checked program itself keeps
// /proc (a sanitizer build reads its options and, at the end, its threads there).
QStringList brokenPsWrapper(const QString &how, const QString &scratch) {
    QString mount;
    if (how == QLatin1String("psCannotRun")) {
        // /bin/ps is there but cannot be run, as on a broken install.
        mount = QStringLiteral("mount --bind /dev/null \"$(readlink -f /bin/ps)\"");
    } else {
        // /proc cannot be read by ps: the real ps runs, says so and exits with a failure.
        const QString realPs = scratch + QStringLiteral("/ps");
        const QString script = scratch + QStringLiteral("/ps-where-proc-is-empty");
        QFile::copy(QFileInfo(QStringLiteral("/bin/ps")).canonicalFilePath(), realPs);
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QStringLiteral("#!/bin/sh\nexec unshare --mount sh -c 'mount -t tmpfs none "
                                      "/proc && exec \"$0\" \"$@\"' '%1' \"$@\"\n")
                           .arg(realPs)
                           .toUtf8());
            file.close();
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
        mount = QStringLiteral("mount --bind '%1' \"$(readlink -f /bin/ps)\"").arg(script);
    }
    return {QStringLiteral("unshare"),
            QStringLiteral("--mount"),
            QStringLiteral("sh"),
            QStringLiteral("-c"),
            mount + QStringLiteral(" && exec \"$@\""),
            QStringLiteral("sh")};
}

} // namespace

// Each state a monitoring engine must tell apart, through `--check` (both formats) and
// `nerolanctl status`: exit status, status line, and what the metrics say.
void MonitoringCheckTest::reportsEachState_data()
{
    QTest::addColumn<QStringList>("standinArguments");
    QTest::addColumn<QString>("setting"); // normal, noInstall, psCannotRun, psFails
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("statusLine"); // a prefix of the part before " | "
    QTest::addColumn<int>("running");        // -1: no process list
    QTest::addColumn<int>("portUp");         // -1: not probed

    const QString normal = QStringLiteral("normal");
    QTest::newRow("healthy") << QStringList{} << normal << 0
                             << QStringLiteral("NEROLAN OK - all six processes running, control "
                                               "port answering")
                             << 6 << 1;
    QTest::newRow("process missing")
        << QStringList{QStringLiteral("--missing"), QStringLiteral("gate")} << normal << 2
        << QStringLiteral("NEROLAN CRITICAL - Process: gate  is not running. Please restart PC")
        << 5 << 1;
    const QString silentText =
        QStringLiteral("NEROLAN CRITICAL - Communication module is not responding. Please "
                       "restart PC.");
    QTest::newRow("control port closed")
        << QStringList{QStringLiteral("--control-mode"), QStringLiteral("absent")} << normal << 2
        << silentText << 6 << 0;
    QTest::newRow("control port silent")
        << QStringList{QStringLiteral("--control-mode"), QStringLiteral("silent")} << normal << 2
        << silentText << 6 << 0;
    QTest::newRow("no install tree")
        << QStringList{} << QStringLiteral("noInstall") << 3
        << QStringLiteral("NEROLAN UNKNOWN - No Nerolan server found at ") << -1 << -1;
    QTest::newRow("ps cannot be run")
        << QStringList{} << QStringLiteral("psCannotRun") << 3
        << QStringLiteral("NEROLAN UNKNOWN - The process list could not be read: /bin/ps could "
                          "not be started: ")
        << -1 << 1;
    QTest::newRow("ps fails") << QStringList{} << QStringLiteral("psFails") << 3
                              << QStringLiteral("NEROLAN UNKNOWN - The process list could not be "
                                                "read: /bin/ps exited with status ")
                              << -1 << 1;
}

void MonitoringCheckTest::reportsEachState()
{
    QFETCH(QStringList, standinArguments);
    QFETCH(QString, setting);
    QFETCH(int, exitCode);
    QFETCH(QString, statusLine);
    QFETCH(int, running);
    QFETCH(int, portUp);

    // The test runs in a PID namespace of its own (tests/CMakeLists.txt): ps sees this
    // stand-in's processes and no other server's, so a process left out here is missing.
    StandInServer server;
    QVERIFY2(server.start(standinArguments), qPrintable(server.error()));
    QStringList wrapper;
    QTemporaryDir scratch;
    if (setting.startsWith(QLatin1String("ps"))) {
        if (!canUseMountNamespace())
            QSKIP("needs a mount namespace (run as root) to break /bin/ps");
        wrapper = brokenPsWrapper(setting, scratch.path());
    }
    QTemporaryDir empty;
    const QString root = setting == QLatin1String("noInstall") ? empty.path() : server.root();
    if (setting == QLatin1String("noInstall"))
        statusLine += root;
    const QStringList serverArguments = {QStringLiteral("--server-root"), root,
                                         QStringLiteral("--control-port"),
                                         QString::number(server.controlPort())};
    const QStringList arguments =
        serverArguments + QStringList{QStringLiteral("--probe-timeout"), QStringLiteral("2")};
    const auto statusOf = [](const QString &line) {
        return line.section(QStringLiteral(" | "), 0, 0);
    };

    const Run plugin = runCheck(arguments, wrapper);
    QCOMPARE(plugin.exitCode, exitCode);
    const QStringList lines = plugin.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(statusOf(lines.first()).startsWith(statusLine), qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(QRegularExpression(QStringLiteral(
                 R"( \| processes=(\d|U);;;0;6 probe=(U|[0-9.]+s;;;0) check=[0-9.]+s;;;0$)"))),
             qPrintable(lines.first()));
    QCOMPARE(lines.first().contains(QLatin1String("processes=U")), running < 0);
    // The probe is bounded: a silent port costs the bound, not the tray's 100 s. (Seconds of
    // margin: this tells the bound from 100 s, not a fast machine from a slow one.)
    QVERIFY(plugin.ms < 60000);

    // nerolanctl's status is the same pass with the same words and codes.
    const Run ctl = runProgram(QStringLiteral(NEROLAN_CTL),
                               serverArguments + QStringList{QStringLiteral("status")}, wrapper);
    QCOMPARE(ctl.exitCode, exitCode);
    QVERIFY2(statusOf(ctl.out).startsWith(statusLine), qPrintable(ctl.out));

    const Run prometheus =
        runCheck(arguments + QStringList{QStringLiteral("--format=prometheus")}, wrapper);
    QCOMPARE(prometheus.exitCode, exitCode);
    QMap<QString, double> samples;
    const QString error = parsePrometheus(prometheus.out, samples);
    QVERIFY2(error.isEmpty(), qPrintable(error + QStringLiteral("\n") + prometheus.out));
    // "Cannot tell" is a metric of its own; nerolan_up is left out then, so a rule on it never
    // takes a broken monitoring host for a server that is down.
    const bool unknown = exitCode == 3;
    QCOMPARE(samples.value(QStringLiteral("nerolan_check_unknown"), -1), unknown ? 1.0 : 0.0);
    if (unknown)
        QVERIFY(!samples.contains(QStringLiteral("nerolan_up")));
    else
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

    // The timer runs nerolanctl: the same series with the same values, the durations aside.
    const Run ctlPrometheus = runProgram(
        QStringLiteral(NEROLAN_CTL),
        arguments + QStringList{QStringLiteral("--format=prometheus"), QStringLiteral("status")},
        wrapper);
    QCOMPARE(ctlPrometheus.exitCode, exitCode);
    QMap<QString, double> ctlSamples;
    QCOMPARE(parsePrometheus(ctlPrometheus.out, ctlSamples), QString());
    const auto durationsAside = [](QMap<QString, double> measured) {
        for (auto it = measured.begin(); it != measured.end(); ++it) {
            if (it.key().endsWith(QLatin1String("_seconds")))
                it.value() = 0;
        }
        return measured;
    };
    QCOMPARE(durationsAside(ctlSamples), durationsAside(samples));
}

// A command line that cannot be used is UNKNOWN for a monitoring engine, said on standard
// error, with nothing on standard output that could pass for a verdict.
void MonitoringCheckTest::usageErrorsAreUnknown_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    const QString app = QStringLiteral(NEROLAN_APP);
    const QString ctl = QStringLiteral(NEROLAN_CTL);
    const QString check = QStringLiteral("--check");
    QTest::newRow("unknown option") << app << QStringList{check, QStringLiteral("--bogus")}
                                    << QStringLiteral("nerolan-menubar: Unknown option 'bogus'.");
    QTest::newRow("unknown format")
        << app << QStringList{check, QStringLiteral("--format=xml")}
        << QStringLiteral("nerolan-menubar: --format is plugin or prometheus");
    QTest::newRow("bad probe timeout")
        << app << QStringList{check, QStringLiteral("--probe-timeout"), QStringLiteral("soon")}
        << QStringLiteral("nerolan-menubar: --probe-timeout needs a number of seconds");
    QTest::newRow("bad port") << app
                              << QStringList{check, QStringLiteral("--control-port"),
                                             QStringLiteral("70000")}
                              << QStringLiteral("nerolan-menubar: --control-port needs a port "
                                                "number from 1 to 65535");
    QTest::newRow("stray argument")
        << app << QStringList{check, QStringLiteral("/opt/nerolan")}
        << QStringLiteral("nerolan-menubar: --check takes no arguments besides options, not "
                          "\"/opt/nerolan\"");
    QTest::newRow("option value missing")
        << app << QStringList{check, QStringLiteral("--output")}
        << QStringLiteral("nerolan-menubar: Missing value after '--output'.");
    QTest::newRow("nerolanctl status with an argument")
        << ctl << QStringList{QStringLiteral("status"), QStringLiteral("now")}
        << QStringLiteral("nerolanctl: status takes no arguments");
    QTest::newRow("nerolanctl status with an unknown option")
        << ctl << QStringList{QStringLiteral("--bogus"), QStringLiteral("status")}
        << QStringLiteral("nerolanctl: unknown option --bogus");
    QTest::newRow("nerolanctl status, unknown format")
        << ctl << QStringList{QStringLiteral("--format=xml"), QStringLiteral("status")}
        << QStringLiteral("nerolanctl: --format is plugin or prometheus");
}

void MonitoringCheckTest::usageErrorsAreUnknown() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    const Run run = runProgram(program, arguments);
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), firstLine);
}

// The file for the node exporter's textfile collector, written with --output and read by the
// real node exporter on a loopback port: every sample arrives unchanged, the file is replaced
// in one step, and a failing write is UNKNOWN with the reason.
void MonitoringCheckTest::nodeExporterServesTheOutputFile() {
    const QString exporter =
        QStandardPaths::findExecutable(QStringLiteral("prometheus-node-exporter"));
    if (exporter.isEmpty())
        QSKIP("prometheus-node-exporter is not installed (scripts/setup-debian.sh tests)");
    StandInServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    QTemporaryDir textfiles;
    const QString file = textfiles.filePath(QStringLiteral("nerolan.prom"));
    // A control port nobody listens on makes the server CRITICAL whatever else runs on the
    // machine (another server's processes would hide a missing one from ps).
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    // The tray app's --check as existing monitoring set-ups call it, and nerolanctl status as
    // the timer does: one writer, two front ends.
    const auto checkInto = [&](const QString &path, quint16 controlPort, bool asTheTimer = false) {
        const QStringList arguments = {QStringLiteral("--format=prometheus"),
                                       QStringLiteral("--server-root"),
                                       server.root(),
                                       QStringLiteral("--control-port"),
                                       QString::number(controlPort),
                                       QStringLiteral("--output"),
                                       path};
        return asTheTimer ? runProgram(QStringLiteral(NEROLAN_CTL),
                                       arguments + QStringList{QStringLiteral("status")})
                          : runCheck(arguments);
    };
    const QStringList onlyTheFile{QStringLiteral("nerolan.prom")};

    const Run written = checkInto(file, closedPort);
    QCOMPARE(written.exitCode, 2);
    QCOMPARE(written.out, QString()); // everything went into the file
    QCOMPARE(QDir(textfiles.path()).entryList(QDir::Files | QDir::Hidden), onlyTheFile);
    QFile output(file);
    QVERIFY(output.open(QIODevice::ReadOnly));
    QMap<QString, double> writtenSamples;
    QCOMPARE(parsePrometheus(QString::fromUtf8(output.readAll()), writtenSamples), QString());
    output.close();
    // Readable by the exporter's own user.
    QVERIFY(output.permissions() & QFileDevice::ReadOther);

    NodeExporter node(exporter, textfiles.path());
    QVERIFY2(node.start(), qPrintable(node.error()));
    QMap<QString, double> scraped;
    QString scrapeError = node.scrape(scraped);
    QVERIFY2(scrapeError.isEmpty(), qPrintable(scrapeError));
    for (auto it = writtenSamples.cbegin(); it != writtenSamples.cend(); ++it) {
        // The exporter may print a number differently; every sample of ours arrives unchanged.
        QVERIFY2(scraped.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(scraped.value(it.key()), it.value());
    }
    QCOMPARE(scraped.value(QStringLiteral("node_textfile_scrape_error"), -1), 0.0);
    QCOMPARE(scraped.value(QStringLiteral("nerolan_up"), -1), 0.0);
    QCOMPARE(scraped.value(QStringLiteral("nerolan_control_port_up"), -1), 0.0);

    // The next pass replaces the file: the server answers now.
    QCOMPARE(checkInto(file, server.controlPort(), true).exitCode, 0);
    scrapeError = node.scrape(scraped);
    QVERIFY2(scrapeError.isEmpty(), qPrintable(scrapeError));
    QCOMPARE(scraped.value(QStringLiteral("nerolan_up"), -1), 1.0);
    QCOMPARE(scraped.value(QStringLiteral("nerolan_check_unknown"), -1), 0.0);
    QCOMPARE(QDir(textfiles.path()).entryList(QDir::Files | QDir::Hidden), onlyTheFile);

    // A folder that cannot take the file: UNKNOWN with the reason on standard error; the file
    // the exporter serves stays the last one written.
    const QString unwritable = textfiles.filePath(QStringLiteral("missing/nerolan.prom"));
    const Run failed = checkInto(unwritable, closedPort);
    QCOMPARE(failed.exitCode, 3);
    QVERIFY2(failed.err.startsWith(QStringLiteral("nerolan-menubar: ")) &&
                 failed.err.contains(unwritable),
             qPrintable(failed.err));
    QCOMPARE(node.scrape(scraped), QString());
    QCOMPARE(scraped.value(QStringLiteral("nerolan_up"), -1), 1.0);
}

// The unprivileged account (nobody) that the timer's own account stands for here.
constexpr int kOtherAccount = 65534;

QStringList asOtherAccount() {
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kOtherAccount),
            QStringLiteral("--regid=%1").arg(kOtherAccount), QStringLiteral("--clear-groups")};
}

// Where the textfile folder is not ours to write, or a link waits at the file's name, the check
// says so, fails as UNKNOWN and changes nothing: neither the link's target nor the folder. The
// timer runs nerolanctl; the tray app's --check writes through the same code.
void MonitoringCheckTest::outputFileRefusesWhatItCannotSafelyWrite_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("trap");   // link, otherAccountsFolder, readOnlyMount
    QTest::addColumn<QString>("saying"); // in the error; %1 the file, %2 its folder

    const QString ctl = QStringLiteral(NEROLAN_CTL);
    const QString app = QStringLiteral(NEROLAN_APP);
    // What the link is called differs between messages; the file's name and "link" are in all.
    QTest::newRow("link at the file (nerolanctl)")
        << ctl << QStringLiteral("link") << QStringLiteral("%1");
    QTest::newRow("link at the file (--check)")
        << app << QStringLiteral("link") << QStringLiteral("%1");
    QTest::newRow("folder of another account")
        << ctl << QStringLiteral("otherAccountsFolder")
        << QStringLiteral("cannot write %1: the folder %2 is not writable for the account nobody");
    QTest::newRow("read-only mount, as a sandbox leaves it")
        << ctl << QStringLiteral("readOnlyMount")
        << QStringLiteral("cannot write %1: the folder %2 is read-only here");
}

void MonitoringCheckTest::outputFileRefusesWhatItCannotSafelyWrite() {
    QFETCH(QString, program);
    QFETCH(QString, trap);
    QFETCH(QString, saying);

    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("needs root and setpriv, to plant as one account and check as another");
    if (trap == QLatin1String("readOnlyMount") && !canUseMountNamespace())
        QSKIP("needs a mount namespace (run as root) for a read-only mount");
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Every account may pass through to the folder; what it may do there is the folder's own.
    QVERIFY(QFile::setPermissions(
        scratch.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString folder = scratch.filePath(QStringLiteral("textfiles"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/nerolan.prom");
    const QString outside = scratch.filePath(QStringLiteral("outside"));
    QFile target(outside);
    QVERIFY(target.open(QIODevice::WriteOnly) && target.write("not metrics\n") > 0);
    target.close();

    QStringList wrapper;
    if (trap == QLatin1String("link")) {
        QVERIFY(QFile::link(outside, file));
    } else if (trap == QLatin1String("otherAccountsFolder")) {
        wrapper = asOtherAccount();
    } else {
        wrapper = {QStringLiteral("unshare"),
                   QStringLiteral("--mount"),
                   QStringLiteral("sh"),
                   QStringLiteral("-c"),
                   QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" "
                                  "\"$0\" && shift && exec \"$@\""),
                   folder,
                   QStringLiteral("--")};
    }
    // No server at the root: the verdict (UNKNOWN) is beside the point, the file is not.
    QTemporaryDir noServer;
    const QStringList common = {QStringLiteral("--server-root"), noServer.path(),
                                QStringLiteral("--format=prometheus"), QStringLiteral("--output"),
                                file};
    const Run run =
        program == QLatin1String(NEROLAN_APP)
            ? runCheck(common, wrapper)
            : runProgram(program, common + QStringList{QStringLiteral("status")}, wrapper);

    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QString());
    const QString said =
        QString(saying).replace(QLatin1String("%1"), file).replace(QLatin1String("%2"), folder);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    if (trap == QLatin1String("link"))
        QVERIFY2(run.err.contains(QLatin1String("link"), Qt::CaseInsensitive), qPrintable(run.err));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("not metrics\n"));
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                    QDir::NoDotAndDotDot);
    QCOMPARE(left, trap == QLatin1String("link") ? QStringList{QStringLiteral("nerolan.prom")}
                                                 : QStringList{});
    QCOMPARE(QFileInfo(file).isSymLink(), trap == QLatin1String("link"));
}

// A server root the checking account may not look into is not a missing server: the timer's
// own account would otherwise report "No Nerolan server found" for an install that is there.
void MonitoringCheckTest::rootThisAccountCannotSearchIsSaid() {
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("needs root and setpriv, to check as another account");
    QTemporaryDir closed; // 0700, root's
    QVERIFY(closed.isValid());
    const QString root = closed.filePath(QStringLiteral("nerolan"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Contents/nerolan")));

    const Run run = runProgram(QStringLiteral(NEROLAN_CTL),
                               {QStringLiteral("--server-root"), root, QStringLiteral("status")},
                               asOtherAccount());
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.out.startsWith(QStringLiteral("NEROLAN UNKNOWN - The Nerolan server at %1 cannot "
                                               "be looked into by the account nobody")
                                    .arg(root)),
             qPrintable(run.out + run.err));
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
