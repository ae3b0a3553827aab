#include "CommandRun.h"
#include "ShellCommandRunner.h"
#include "ShellQuote.h"

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// What the diagnostic log received, and whether a file the command creates existed at the
// moment the "run command:" line was written.
QMutex logMutex;
QStringList logLines;
QString fileCreatedByCommand;
bool fileExistedWhenLogged = false;

void recordLog(QtMsgType, const QMessageLogContext &context, const QString &message) {
    if (qstrcmp(context.category, "nerolan.alerts") != 0)
        return;
    QMutexLocker lock(&logMutex);
    logLines << message;
    if (message.startsWith(QStringLiteral("run command: ")))
        fileExistedWhenLogged = QFile::exists(fileCreatedByCommand);
}

// True when this process has no child left, running or waiting to be reaped. A zombie would be
// reaped here, so a leak shows up as a failure, not as a hang.
bool noChildLeft() {
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// A process has ended when it is gone, or is a zombie that another parent (the shell's
// reaper) still has to collect.
bool processEnded(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 && fields[0] == "Z" && fields[1].toLongLong() != ::getpid();
}

qint64 pidFrom(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

QString inDir(const QTemporaryDir &dir, const QString &line) {
    return QStringLiteral("cd %1 && { %2; }").arg(shellQuote(dir.path()), line);
}

} // namespace

class ShellCommandRunnerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsStandardOutputAndErrorApart_data();
    void keepsStandardOutputAndErrorApart();
    void logsTheLineBeforeTheCommandRuns();
    void worksWhileOwnStandardOutputIsClosed();
    void boundEndsTheWholeProcessGroup_data();
    void boundEndsTheWholeProcessGroup();
    void runInBackgroundKeepsTheEventLoopRunning();
    void destroyingARunEndsTheCommand();
};

void ShellCommandRunnerTest::keepsStandardOutputAndErrorApart_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("output"); // null: no text expected
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errorHas"); // empty: nothing on standard error

    QTest::newRow("nothing written") << "true" << QStringLiteral("") << 0 << QByteArray();
    QTest::newRow("UTF-8 decoded")
        << R"(printf 'caf\303\251')" << QStringLiteral("café") << 0 << QByteArray();
    QTest::newRow("not UTF-8") << R"(printf 'ab\377')" << QString() << 0 << QByteArray();
    QTest::newRow("UTF-8 sequence cut off")
        << R"(printf 'caf\303')" << QString() << 0 << QByteArray();
    QTest::newRow("standard error kept apart")
        << "echo out; echo err >&2" << QStringLiteral("out\n") << 0 << QByteArray("err\n");
    QTest::newRow("commands joined by a semicolon")
        << "echo a; false; echo b" << QStringLiteral("a\nb\n") << 0 << QByteArray();
    QTest::newRow("status passed on")
        << "echo partial; exit 3" << QStringLiteral("partial\n") << 3 << QByteArray();
    QTest::newRow("command not found: the shell's complaint")
        << "/nonexistent/program" << QStringLiteral("") << 127
        << QByteArray("/nonexistent/program");
    // The shell exits at once; the rest comes from the child it left behind.
    QTest::newRow("background child writes after the shell exits")
        << "echo first; (sleep 1; echo second >&2; echo third) &"
        << QStringLiteral("first\nthird\n") << 0 << QByteArray("second\n");
    // Much more on standard error than is kept: it is read on (or the command would block on
    // a full pipe) and only its start is kept.
    QTest::newRow("a flood on standard error")
        << "yes error | head -c 1000000 >&2; echo done" << QStringLiteral("done\n") << 0
        << QByteArray("error\nerror\n");
}

void ShellCommandRunnerTest::keepsStandardOutputAndErrorApart() {
    QFETCH(QString, line);
    QFETCH(QString, output);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errorHas);

    const CommandResult result = runCommand(line, 30s);

    QVERIFY(result.started);
    QVERIFY(!result.timedOut);
    QCOMPARE(result.output.isNull(), output.isNull());
    QCOMPARE(result.output, output);
    QCOMPARE(result.exitStatus, QProcess::NormalExit);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.succeeded(), exitCode == 0);
    if (errorHas.isEmpty())
        QCOMPARE(result.errorBytes, QByteArray());
    else
        QVERIFY2(result.errorBytes.contains(errorHas), result.errorBytes.left(200).constData());
    QVERIFY(result.errorBytes.size() <= CommandResult::kErrorBytesKept);
    QVERIFY(noChildLeft());
}

void ShellCommandRunnerTest::logsTheLineBeforeTheCommandRuns() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    fileCreatedByCommand = dir.filePath(QStringLiteral("ran"));
    fileExistedWhenLogged = true;
    logLines.clear();
    const QString line = QStringLiteral("touch %1; exit 3").arg(shellQuote(fileCreatedByCommand));

    const QtMessageHandler previous = qInstallMessageHandler(recordLog);
    const CommandResult result = runCommand(line, 30s);
    qInstallMessageHandler(previous);

    QCOMPARE(result.exitCode, 3);
    QVERIFY(QFile::exists(fileCreatedByCommand));
    QVERIFY(!fileExistedWhenLogged);
    QCOMPARE(logLines.value(0), QStringLiteral("run command: ") + line);
}

void ShellCommandRunnerTest::worksWhileOwnStandardOutputIsClosed() {
    // A desktop session can start the app with its standard descriptors closed; the pipes for
    // the command's output and error then get exactly those numbers (error's write end on 1,
    // output's on 2: the other way round from where they have to go).
    int saved[3];
    for (int fd = 0; fd < 3; ++fd) {
        saved[fd] = ::dup(fd);
        QVERIFY(saved[fd] >= 0);
    }
    for (int fd = 0; fd < 3; ++fd)
        ::close(fd);
    const CommandResult result = runCommand(QStringLiteral("echo hi; echo oops >&2"), 30s);
    for (int fd = 0; fd < 3; ++fd) {
        ::dup2(saved[fd], fd);
        ::close(saved[fd]);
    }

    QVERIFY(result.succeeded());
    QCOMPARE(result.output, QStringLiteral("hi\n"));
    QCOMPARE(result.errorBytes, QByteArray("oops\n"));
}

void ShellCommandRunnerTest::boundEndsTheWholeProcessGroup_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("output");

    QTest::newRow("background child keeps the output open")
        << "echo $$ > shell.pid; sleep 60 & echo $! > child.pid; echo started"
        << QStringLiteral("started\n");
    QTest::newRow("command never ends")
        << "echo $$ > shell.pid; sleep 60 & echo $! > child.pid; echo started; wait"
        << QStringLiteral("started\n");
    QTest::newRow("shell closes its output and stays")
        << "echo $$ > shell.pid; exec >/dev/null; sleep 60 & echo $! > child.pid; wait"
        << QStringLiteral("");
}

void ShellCommandRunnerTest::boundEndsTheWholeProcessGroup() {
    QFETCH(QString, line);
    QFETCH(QString, output);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const CommandResult result = runCommand(inDir(dir, line), 1s);

    QVERIFY(result.started);
    QVERIFY(result.timedOut);
    QVERIFY(!result.succeeded());
    QCOMPARE(result.output, output);
    const qint64 shell = pidFrom(dir.filePath(QStringLiteral("shell.pid")));
    const qint64 child = pidFrom(dir.filePath(QStringLiteral("child.pid")));
    QVERIFY(shell > 0 && child > 0);
    QVERIFY(noChildLeft());
    QTRY_VERIFY_WITH_TIMEOUT(processEnded(shell), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(processEnded(child), 5000);
}

void ShellCommandRunnerTest::runInBackgroundKeepsTheEventLoopRunning() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString go = dir.filePath(QStringLiteral("go"));
    // The command finishes only after the test's event loop has created "go", which it can
    // only do while the command runs if waiting for the command does not block it.
    const QString line =
        QStringLiteral("while [ ! -e %1 ]; do sleep 0.05; done; echo done").arg(shellQuote(go));
    CommandRun run;
    std::optional<CommandResult> result;
    connect(&run, &CommandRun::finished, this, [&](const CommandResult &r) { result = r; });

    QVERIFY(run.start(line, 20s));
    QVERIFY(run.isRunning());
    QVERIFY(!run.start(QStringLiteral("true")));
    QTimer::singleShot(0, this, [&] {
        QFile file(go);
        QVERIFY(file.open(QIODevice::WriteOnly));
    });

    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 25000);
    QVERIFY(!run.isRunning());
    QVERIFY(!result->timedOut);
    QCOMPARE(result->output, QStringLiteral("done\n"));
    QVERIFY(noChildLeft());
}

void ShellCommandRunnerTest::destroyingARunEndsTheCommand() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pidFile = dir.filePath(QStringLiteral("shell.pid"));
    bool finished = false;
    {
        CommandRun run;
        connect(&run, &CommandRun::finished, this, [&] { finished = true; });
        QVERIFY(run.start(inDir(dir, QStringLiteral("echo $$ > shell.pid; sleep 60")), 60s));
        QTRY_VERIFY_WITH_TIMEOUT(pidFrom(pidFile) > 0, 10000);
    }
    QCoreApplication::processEvents();

    QVERIFY(!finished);
    QVERIFY(noChildLeft());
    QTRY_VERIFY_WITH_TIMEOUT(processEnded(pidFrom(pidFile)), 5000);
}

QTEST_GUILESS_MAIN(ShellCommandRunnerTest)
#include "tst_shell_command_runner.moc"
