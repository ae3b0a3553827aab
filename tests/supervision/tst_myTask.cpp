/*
 * Runs the process monitor against a fake ps and checks what it reports: the counter of tolerated
 * failures, the error texts, the matching of process names and the handling of a lister that fails
 * or hangs. Environment variables tell the fake ps what to print, how to exit and whether to hang,
 * so a test prepares a step first, then calls myTask::getRunning() or starts a ProcessCheck, and
 * then reads the result back from static state. That state outlives a test function, so init()
 * resets it and cleanup() removes the variables and restores a default ServerSuite.
 */
#include "ProcessCheck.h"
#include "ProcessListing.h"
#include "ServerSuite.h"
#include "myTask.h"
#include "stack.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The texts are compared exactly, so the two blanks before "is" count, as does the order of the
// names.
const QString kAllSixMissing = QStringLiteral(
    "Process: database communications hmi bonjour gate script  is not running. Please restart PC");
const QString kGateMissing = QStringLiteral("Process: gate  is not running. Please restart PC");
const QString kCommunicationsSilent =
    QStringLiteral("Communication module is not responding. Please restart PC.");
// Only the start of the message; listerFailure() appends the lister's path and the reason.
const QString kUnreadable = QStringLiteral("The process list could not be read: ");

// Only where a hang is the case is the lister's bound short, and there the lister never ends;
// everywhere else the default bound (seconds) holds, so a busy machine never turns a healthy
// listing into a hang.
constexpr std::chrono::milliseconds kHangBound = 500ms;

// Drops whole lines, because the monitor also finds a name inside another program's arguments. The
// match here is case-sensitive.
QByteArray withoutProcess(const QByteArray &listing, const QByteArray &name) {
    QByteArray out;
    for (const QByteArray &line : listing.split('\n')) {
        if (!line.contains(name))
            out += line + '\n';
    }
    // Every kept line got a newline back, one more than the input had. Chopping it keeps the
    // original ending: "a\nb\n" without "b" is built as "a\n\n" and returned as "a\n".
    out.chop(1);
    return out;
}

// Counts the warnings of the supervision log (and keeps them out of the test output) for
// as long as it lives.
class SupervisionWarnings {
public:
    // A message handler is a plain function pointer, so count and previous handler are static.
    // Only one object may live at a time: a second would store handle() as its own predecessor,
    // and forwarding a message would then recurse without end.
    SupervisionWarnings() {
        s_count = 0;
        s_previous = qInstallMessageHandler(&SupervisionWarnings::handle);
    }
    ~SupervisionWarnings() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        // All three conditions must hold for a message to be counted and swallowed. Other
        // messages, including other warnings of the same category, go on to the previous handler
        // and stay visible.
        if (type == QtWarningMsg && qstrcmp(context.category, "nerolan.supervision") == 0 &&
            text.contains(QLatin1String("process listing failed"))) {
            ++s_count;
            return;
        }
        s_previous(type, context, text);
    }
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

// A killed process keeps its /proc entry until its parent has waited for it, so a false result
// means reaped, not merely dead.
bool processExists(qint64 pid) {
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Everything one check leaves behind, in one value, so that a blocking and an asynchronous check
// can be compared with a single QCOMPARE.
struct CheckOutcome {
    bool result;
    qint32 counter;
    QString errDesc;
    QString finding;
    // QString treats a null and an empty string as equal, but here null means "no error", so the
    // null state of errDesc is compared separately.
    bool operator==(const CheckOutcome &o) const {
        return result == o.result && counter == o.counter && errDesc == o.errDesc &&
               errDesc.isNull() == o.errDesc.isNull() && finding == o.finding;
    }
};

// QCOMPARE finds this overload by argument type and prints both values when they differ. The last
// two texts go into one arg() call, so a percent sign followed by a digit in the error text is not
// taken for a placeholder.
char *toString(const CheckOutcome &o) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3, %4)")
            .arg(o.result)
            .arg(o.counter)
            .arg(o.errDesc.isNull() ? QStringLiteral("<absent>") : o.errDesc, o.finding));
}

// The argument is evaluated before the body runs, so in currentOutcome(myTask::getRunning()) the
// static values read here already belong to that check.
CheckOutcome currentOutcome(bool result) {
    return {result, myTask::getLowerProcessesOK(), myTask::getErrDesc(),
            myTask::lastCheckFinding()};
}

} // namespace

class TestMyTask : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Read once in initTestCase(); the tests derive their faulty listings from copies and leave
    // this one as it is.
    QByteArray m_healthy;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Both variables are cleared before one is set, so the fake ps has a single source and a
    // listing meant for standard error is not also printed on standard output.
    void useListing(const QByteArray &bytes, bool onStderr = false) {
        QFile file(path(QStringLiteral("listing.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        // Closing flushes the data, which the child process reads through its own handle.
        file.close();
        qunsetenv("FAKE_PS_LISTING");
        qunsetenv("FAKE_PS_STDERR");
        qputenv(onStderr ? "FAKE_PS_STDERR" : "FAKE_PS_LISTING", file.fileName().toLocal8Bit());
    }

    // The monitor only consults the control client's record; make it true or false the way
    // the running program does: a probe that nobody answers clears it.
    static void setServerAnswers(bool answers) {
        // The reset alone is enough, since it leaves the record saying that the server is online;
        // no real server has to answer.
        if (answers) {
            stack::resetForTests();
            return;
        }
        // Listening on port 0 makes the system pick a free port; closing it again gives a port
        // number on which nobody listens, so the probe cannot be answered. The record is already
        // cleared when getStatusInfo() returns, so no event loop has to run before the check
        // below.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        ServerSuite::current().setControlPort(closed.serverPort());
        closed.close();
        stack probe;
        probe.getStatusInfo();
        QVERIFY(!stack::isStackOnline());
    }

    // One step of a scenario, named in the data tables.
    void prepareStep(const QString &step) {
        // The lister's path, hang, exit status and time limit are set anew for every step, since
        // steps follow one another within a test: a "good" after "psHangs" must not hang as well.
        ServerSuite::current().setPsProgram(QStringLiteral(NEROLAN_FAKE_PS));
        qunsetenv("FAKE_PS_HANG");
        qunsetenv("FAKE_PS_EXIT");
        ProcessListing::setTimeout(
            step == QLatin1String("psHangs") ? kHangBound : ProcessListing::kDefaultTimeout);
        setServerAnswers(step != QLatin1String("silent"));
        if (step == QLatin1String("good") || step == QLatin1String("silent"))
            useListing(m_healthy);
        else if (step == QLatin1String("noGate"))
            useListing(withoutProcess(m_healthy, "nerolangate"));
        else if (step == QLatin1String("empty"))
            useListing({});
        else if (step == QLatin1String("psMissing"))
            ServerSuite::current().setPsProgram(path(QStringLiteral("no-such-ps")));
        else if (step == QLatin1String("psHangs"))
            qputenv("FAKE_PS_HANG", "1");
        else if (step == QLatin1String("psFails")) {
            // What procps says where /proc cannot be read.
            useListing("Error, do this: mount -t proc proc /proc\n", true);
            qputenv("FAKE_PS_EXIT", "1");
        } else if (step == QLatin1String("psFailsChatty")) {
            // Nearly 24 KB of warnings with tabs and escape sequences, followed by a complete
            // healthy listing. The step shows that a failing exit status outweighs a usable table,
            // and gives listerFailure() something to be shortened and stripped of control
            // characters.
            QByteArray lines;
            for (int i = 0; i < 200; ++i)
                lines += "warning " + QByteArray::number(i) + ": " + QByteArray(100, 'x') +
                         "\t\x1b[31m\n";
            useListing(lines + m_healthy);
            qputenv("FAKE_PS_EXIT", "1");
        } else if (step == QLatin1String("noTable"))
            useListing("ps: unknown output format: etime\n");
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

private Q_SLOTS:
    // Qt Test calls this before the first init(), so it is the one place where the initial static
    // values can be seen before a reset has touched them.
    void initTestCase() {
        // The state as the program starts, before any check or reset.
        QVERIFY(myTask::getProcessesOK());
        QVERIFY(myTask::getErrDesc().isNull());
        QCOMPARE(myTask::getLowerProcessesOK(), 2);

        QVERIFY(m_dir.isValid());
        QFile healthy(QStringLiteral(NEROLAN_TEST_DATA "/healthy.txt"));
        QVERIFY(healthy.open(QIODevice::ReadOnly));
        m_healthy = healthy.readAll();
    }

    // Runs before every data row too, not just once per test function, so each row starts with the
    // counter at 2 and no outage on record.
    void init() {
        myTask::resetForTests();
        ProcessListing::resetForTests();
        stack::resetForTests();
        ServerSuite::current().setPsProgram(QStringLiteral(NEROLAN_FAKE_PS));
        useListing(m_healthy);
    }

    // Environment variables belong to the whole test process and are inherited by each ps it
    // starts, so a leftover FAKE_PS_HANG would stall the following tests.
    void cleanup() {
        qunsetenv("FAKE_PS_LISTING");
        qunsetenv("FAKE_PS_STDERR");
        qunsetenv("FAKE_PS_HANG");
        qunsetenv("FAKE_PS_EXIT");
        qunsetenv("FAKE_PS_PIDFILE");
        ServerSuite::current() = ServerSuite();
        stack::resetForTests();
    }

    // The counter starts at 2, a failing check takes one off, and the result stays true while it
    // is above 0. Four failures give 1, 0, -1, -2 and true, false, false, false; one good check
    // then sets it straight back to 2. The kind of failure makes no difference to the count.
    void graceCounter_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("counters");
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QString>("lastError");

        QTest::newRow("one failure between good checks passes")
            << QStringList{"good", "noGate", "good"} << QList<int>{2, 1, 2}
            << QList<bool>{true, true, true} << QString();
        QTest::newRow("second failure in a row is reported")
            << QStringList{"noGate", "noGate"} << QList<int>{1, 0} << QList<bool>{true, false}
            << kGateMissing;
        QTest::newRow("counter goes negative, one good check restores it")
            << QStringList{"noGate", "noGate", "noGate", "noGate", "good"}
            << QList<int>{1, 0, -1, -2, 2} << QList<bool>{true, false, false, false, true}
            << QString();
        QTest::newRow("silent server then missing process count together")
            << QStringList{"silent", "noGate"} << QList<int>{1, 0} << QList<bool>{true, false}
            << kGateMissing;
        QTest::newRow("missing process then silent server count together")
            << QStringList{"noGate", "silent"} << QList<int>{1, 0} << QList<bool>{true, false}
            << kCommunicationsSilent;
        QTest::newRow("error text follows the latest failing check")
            << QStringList{"silent", "silent", "noGate"} << QList<int>{1, 0, -1}
            << QList<bool>{true, false, false} << kGateMissing;
    }

    void graceCounter() {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, counters);
        QFETCH(QList<bool>, results);
        QFETCH(QString, lastError);

        // Nothing is reset between the steps, as the counter carried from one check to the next is
        // what is being tested.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            prepareStep(steps[i]);
            const bool result = myTask::getRunning();
            QCOMPARE(result, results[i]);
            QCOMPARE(myTask::getProcessesOK(), result);
            QCOMPARE(myTask::getLowerProcessesOK(), counters[i]);
            // The error text is there exactly when the result is false.
            QCOMPARE(myTask::getErrDesc().isNull(), result);
        }
        // Rows that end on a passing check leave lastError null; the loop has already checked that
        // no error text is present then.
        if (!lastError.isNull())
            QCOMPARE(myTask::getErrDesc(), lastError);
    }

    void errorTexts_data() {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<bool>("serverAnswers");
        QTest::addColumn<QString>("expected");

        // Silence is blamed on the communications module only while its process is listed. Here
        // the process is gone and the server is silent too, yet the missing process is what gets
        // reported.
        QTest::newRow("communications missing: server flag not consulted")
            << withoutProcess(m_healthy, "nerolancom") << false
            << QStringLiteral("Process: communications  is not running. Please restart PC");
        QTest::newRow("missing processes listed in table order")
            << withoutProcess(withoutProcess(m_healthy, "nerolanscript"), "nerolandb") << true
            << QStringLiteral("Process: database script  is not running. Please restart PC");
        // A header without processes is still a readable table, so all six count as missing.
        // Output with no bytes at all is a lister failure instead, covered in listerFailure().
        QTest::newRow("header line only lists all six")
            << QByteArray("    ELAPSED COMMAND\n") << true << kAllSixMissing;
        QTest::newRow("silent server wins over missing processes")
            << withoutProcess(m_healthy, "nerolanhmi") << false << kCommunicationsSilent;
    }

    void errorTexts() {
        QFETCH(QByteArray, listing);
        QFETCH(bool, serverAnswers);
        QFETCH(QString, expected);

        useListing(listing);
        setServerAnswers(serverAnswers);
        // The first failing check is tolerated and leaves the error text null, so a second one is
        // needed before the text can be compared.
        QVERIFY(myTask::getRunning());
        QVERIFY(myTask::getErrDesc().isNull());
        QVERIFY(!myTask::getRunning());
        QCOMPARE(myTask::getErrDesc(), expected);
    }

    // Each row replaces the database process's line of a healthy listing.
    void nameMatching_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("onStderr");
        QTest::addColumn<bool>("found");

        // An intact database line for the rows whose odd bytes sit in another process's line: a
        // hit shows that those bytes do not spoil the rest of the listing.
        const QByteArray dbLine =
            "  01:00 /Applications/Nerolan.app/Contents/nerolan/bin/nerolandb";
        QTest::newRow("capitals") << QByteArray("  01:00 /OPT/NEROLAN/BIN/NEROLANDB") << false
                                  << true;
        QTest::newRow("inside a longer word")
            << QByteArray("  01:00 /opt/nerolan/bin/nerolandb2 --fast") << false << true;
        QTest::newRow("only in another program's arguments")
            << QByteArray("  01:00 less /var/log/NeroLanDB.log") << false << true;
        QTest::newRow("name broken by a blank")
            << QByteArray("  01:00 /opt/nerolan/bin/nerolan db") << false << false;
        QTest::newRow("name broken across lines")
            << QByteArray("  01:00 nerolan\ndb") << false << false;
        QTest::newRow("accented path in the server's own line")
            << QByteArray("  01:00 /Users/Zo\xc3\xab/nerolan/bin/nerolandb -c /tmp/\xe9t\xe9")
            << false << true;
        QTest::newRow("latin-1 file name in an unrelated process")
            << dbLine + "\n  00:02 vim /home/op/r\xe9sum\xe9.txt" << false << true;
        // QByteArrayLiteral takes the length from the literal itself; the plain constructor would
        // stop at the NUL byte and lose the rest of the line.
        QTest::newRow("broken UTF-8 and a NUL byte elsewhere")
            << dbLine + QByteArrayLiteral("\n  00:02 cat \xff\xfe\x00\x80 end") << false << true;
        QTest::newRow("listing on standard error") << dbLine << true << true;
    }

    void nameMatching() {
        QFETCH(QByteArray, lines);
        QFETCH(bool, onStderr);
        QFETCH(bool, found);

        QByteArray listing = withoutProcess(m_healthy, "nerolandb");
        listing += '\n' + lines + '\n';
        useListing(listing, onStderr);
        // The result is true whether or not the name was found, because a first failure is
        // tolerated, so only the counter can tell the two apart.
        QVERIFY(myTask::getRunning());
        // A fully good check resets the counter to 2; a failing one takes it to 1.
        QCOMPARE(myTask::getLowerProcessesOK(), found ? 2 : 1);
    }

    void strContains_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("contains");

        QTest::newRow("other case") << "/opt/NEROLANDB2"
                                    << "nerolandb" << true;
        QTest::newRow("non-ASCII letters") << "Zoë"
                                           << "ZOË" << true;
        QTest::newRow("absent") << "nerolan db"
                                << "nerolandb" << false;
        // QString::contains() says yes to an empty part, so strContains() has to treat this case
        // differently.
        QTest::newRow("empty part matches nothing") << "anything"
                                                    << "" << false;
        QTest::newRow("empty text") << ""
                                    << "a" << false;
    }

    void strContains() {
        QFETCH(QString, text);
        QFETCH(QString, part);
        QFETCH(bool, contains);
        QCOMPARE(myTask::strContains(text, part), contains);
    }

    // A lister that cannot run, fails, prints no process table or never ends gives no news
    // about the server: a failing check (the grace counter as for any other) whose text says
    // the process list could not be read and why, in the lister's own words; logged once per
    // outage, and never holding the caller beyond the bound.
    void listerFailure_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("why"); // after the program's path; a prefix
        QTest::newRow("ps missing")
            << QStringLiteral("psMissing") << QStringLiteral(" could not be started: ");
        QTest::newRow("ps exits with a failure")
            << QStringLiteral("psFails")
            << QStringLiteral(" exited with status 1: Error, do this: mount -t proc proc /proc");
        QTest::newRow("ps fails at length: first lines, bounded")
            << QStringLiteral("psFailsChatty")
            << QStringLiteral(" exited with status 1: warning 0: xxxx");
        QTest::newRow("no process table") << QStringLiteral("noTable")
                                          << QStringLiteral(" printed no process table: ps: "
                                                            "unknown output format: etime");
        QTest::newRow("empty output")
            << QStringLiteral("empty") << QStringLiteral(" printed nothing");
        // The 500 is kHangBound written out; the two must be changed together.
        QTest::newRow("ps hangs") << QStringLiteral("psHangs")
                                  << QStringLiteral(" did not finish within 500 ms and was killed");
    }

    void listerFailure() {
        QFETCH(QString, step);
        QFETCH(QString, why);
        const QString pidFile = path(QStringLiteral("ps.pid"));
        // The rows share one directory and file name, so a process id left by an earlier row must
        // not be mistaken for this one's.
        QFile::remove(pidFile);
        qputenv("FAKE_PS_PIDFILE", pidFile.toLocal8Bit());

        SupervisionWarnings warnings;
        prepareStep(step);
        // Built after prepareStep(), because the "psMissing" step changes the program path that
        // appears in the message.
        const QString expected = kUnreadable + ServerSuite::current().psProgram() + why;
        // After a tolerated failure the reason is available from lastCheckFinding() alone;
        // getErrDesc() stays null until the second failure in a row.
        QVERIFY(myTask::getRunning());
        QCOMPARE(myTask::getLowerProcessesOK(), 1);
        QVERIFY(myTask::getErrDesc().isNull());
        QVERIFY2(myTask::lastCheckFinding().startsWith(expected),
                 qPrintable(myTask::lastCheckFinding()));
        QVERIFY(!myTask::getRunning());
        const QString error = myTask::getErrDesc();
        QVERIFY2(error.startsWith(expected), qPrintable(error));
        // One line of bounded length, whatever the lister printed.
        QVERIFY2(error.size() < expected.size() + 220, qPrintable(error));
        QVERIFY(!error.contains(QLatin1Char('\n')) && !error.contains(QLatin1Char('\x1b')));
        // Two checks have failed by now, but they belong to one outage and so give one warning.
        // The good check further down ends the outage, which is why the next failure raises the
        // count to 2.
        QCOMPARE(warnings.count(), 1);

        if (step == QLatin1String("psHangs")) {
            QFile pid(pidFile);
            QVERIFY(pid.open(QIODevice::ReadOnly));
            // Looked up without waiting: the blocking check must have killed and reaped the lister
            // by the time it returns.
            QVERIFY(!processExists(pid.readAll().trimmed().toLongLong()));
        }

        prepareStep(QStringLiteral("good"));
        QVERIFY(myTask::getRunning());
        QCOMPARE(myTask::getLowerProcessesOK(), 2);
        QVERIFY(myTask::lastCheckFinding().isNull());

        // A new outage is logged again.
        prepareStep(step);
        QVERIFY(myTask::getRunning());
        QCOMPARE(myTask::getLowerProcessesOK(), 1);
        QCOMPARE(warnings.count(), 2);
    }

    void asyncCheckAgreesWithGetRunning_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("healthy, gate lost, back")
            << QStringList{"good", "noGate", "noGate", "good"};
        QTest::newRow("silent server") << QStringList{"silent", "silent", "good"};
        QTest::newRow("empty output") << QStringList{"empty", "empty", "empty"};
        QTest::newRow("ps missing") << QStringList{"psMissing", "psMissing", "good"};
        QTest::newRow("ps fails") << QStringList{"psFails", "psFails", "good"};
        QTest::newRow("no process table") << QStringList{"noTable", "noTable", "good"};
        QTest::newRow("ps hangs") << QStringList{"psHangs", "psHangs", "good"};
    }

    void asyncCheckAgreesWithGetRunning() {
        QFETCH(QStringList, steps);
        // Judged by the first step alone, so a row about a failing lister has to begin with the
        // failing step.
        const bool listerFails =
            steps.first() != QLatin1String("good") && steps.first() != QLatin1String("silent");

        SupervisionWarnings warnings;
        QList<CheckOutcome> blocking;
        for (const QString &step : steps) {
            prepareStep(step);
            blocking.append(currentOutcome(myTask::getRunning()));
        }

        // The asynchronous pass must start from the same counter and the same outage record as the
        // blocking one, or the outcomes would differ and the second warning would not be logged.
        myTask::resetForTests();
        ProcessListing::resetForTests();
        ProcessCheck check;
        QSignalSpy finished(&check, &ProcessCheck::finished);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            prepareStep(steps[i]);
            QVERIFY(check.start());
            QVERIFY(finished.wait(10000));
            QCOMPARE(finished.size(), 1);
            // Taking the entry out empties the spy, so the size check in the next round again
            // expects exactly one signal.
            const bool result = finished.takeFirst().at(0).toBool();
            QCOMPARE(myTask::getProcessesOK(), result);
            QCOMPARE(currentOutcome(result), blocking[i]);
        }
        // Each way of checking logs the outage once.
        QCOMPARE(warnings.count(), listerFails ? 2 : 0);
    }

    void asyncCheckRunsOneAtATimeWithoutBlocking() {
        // The fake ps hangs for good, so this limit is what ends the check, well within the ten
        // seconds waited below.
        ProcessListing::setTimeout(1s);
        const QString pidFile = path(QStringLiteral("async.pid"));
        QFile::remove(pidFile);
        qputenv("FAKE_PS_PIDFILE", pidFile.toLocal8Bit());
        qputenv("FAKE_PS_HANG", "1");

        ProcessCheck check;
        QSignalSpy finished(&check, &ProcessCheck::finished);
        bool eventLoopRanFirst = false;
        // A zero timer fires only once the event loop runs. It finds the spy still empty only if
        // start() returned without waiting for ps, so a blocking start() would leave the flag
        // false.
        QTimer::singleShot(0, this, [&] { eventLoopRanFirst = finished.isEmpty(); });
        SupervisionWarnings warnings;
        QVERIFY(check.start());
        // A second start is refused while the first is under way, and the refused call adds no
        // further finished signal.
        QVERIFY(!check.start());
        QVERIFY(check.isRunning());
        QVERIFY(finished.wait(10000));
        QVERIFY(eventLoopRanFirst);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!check.isRunning());

        // The killed lister is reaped, not left behind.
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 psPid = pid.readAll().trimmed().toLongLong();
        QTRY_VERIFY_WITH_TIMEOUT(!processExists(psPid), 5000);
    }

    void destroyingARunningCheckStopsPs() {
        const QString pidFile = path(QStringLiteral("destroyed.pid"));
        QFile::remove(pidFile);
        qputenv("FAKE_PS_PIDFILE", pidFile.toLocal8Bit());
        qputenv("FAKE_PS_HANG", "1");

        auto check = std::make_unique<ProcessCheck>();
        QVERIFY(check->start());
        // Waits for content, not just for the file: an empty one would be read as process id 0,
        // which has no /proc entry, and the test would fail before reaching the destruction.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 5000);
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 psPid = pid.readAll().trimmed().toLongLong();
        QVERIFY(processExists(psPid));
        check.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!processExists(psPid), 5000);
    }
};

// Creates a QCoreApplication, which supplies the event loop for the spies and timers without
// needing a display.
QTEST_GUILESS_MAIN(TestMyTask)
#include "tst_myTask.moc"
