#include "RunningStandin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// These serve both as text to look for in the listing and as keys of pids(), and the list's size
// feeds the expected counts. No name is part of another, so one process cannot be counted under
// two names.
const QStringList kProcessNames{QStringLiteral("nerolandb"),   QStringLiteral("nerolancom"),
                                QStringLiteral("nerolanhmi"),  QStringLiteral("nerolanbonjour"),
                                QStringLiteral("nerolangate"), QStringLiteral("nerolanscript")};

// Bounds one wait, not a whole test. Polling stops as soon as its condition holds, so a generous
// value costs time only when something fails.
constexpr int kBoundMs = 10000;

// A file that cannot be opened reads as empty, so a caller's content check fails instead of
// needing an error path of its own.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Base64 carries bytes that JSON text might not show faithfully, so requests can be compared byte
// for byte. A missing field decodes to an empty array.
QByteArray fromBase64Field(const QJsonObject &record, const QString &field) {
    return QByteArray::fromBase64(record.value(field).toString().toLatin1());
}

// Single quotes keep every byte literal for /bin/sh.
QString shellQuoted(QString text) {
    // A single quote cannot be escaped inside single quotes, so each one closes the word, adds an
    // escaped quote and opens it again: o'neil becomes 'o'\''neil'. The text is taken by value
    // because replace() changes it in place.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data for
// its namesake's rows instead of running it as a test.
class ServerStandinTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laysOutInstallTreeWithRecordingAlertingTool();
    void keepsPreparedConfigurationUnlessFresh_data();
    void keepsPreparedConfigurationUnlessFresh();
    void serverProcessesShowInProcessListing_data();
    void serverProcessesShowInProcessListing();
    void controlPortAnswersAndRecordsRequests_data();
    void controlPortAnswersAndRecordsRequests();
    void controlPortMisbehavesOnRequest_data();
    void controlPortMisbehavesOnRequest();
    void smsPortRecordsRequests_data();
    void smsPortRecordsRequests();
    void hangupStartsProcessesThatAreNotRunning();
    void stoppingLeavesNoServerProcessBehind_data();
    void stoppingLeavesNoServerProcessBehind();
    void refusesProcessNamesOnItsOwnCommandLine_data();
    void refusesProcessNamesOnItsOwnCommandLine();
};

// Checks the laid-out files first, then runs the alerting tool through a shell and compares the
// recorded arguments with those passed.
void ServerStandinTest::laysOutInstallTreeWithRecordingAlertingTool() {
    QTemporaryDir folder;
    RunningStandin standin(folder.path());
    QVERIFY2(standin.start(), qPrintable(standin.error()));
    // start() waits for the ready file, while this line comes through a pipe and may arrive later.
    // Polling also runs the event loop that lets QProcess read it.
    QTRY_VERIFY_WITH_TIMEOUT(standin.process().canReadLine(), kBoundMs);
    // The blank after the number makes the whole port count: without it, an expected 4100 would
    // also match a printed 41001.
    QVERIFY(standin.process().readLine().startsWith(
        "ready control_port=" + QByteArray::number(standin.controlPort()) + ' '));

    const QString conf = standin.root() + QStringLiteral("/Contents/nerolan/conf/");
    const QList<QByteArray> mailRelay = readFile(conf + QStringLiteral("msmtp.conf")).split('\n');
    QCOMPARE(mailRelay.size(), 14); // thirteen lines, each ending in a line feed
    QCOMPARE(mailRelay.first(), QByteArray("defaults"));
    // Index 12 is the thirteenth and last line; index 13 is the empty piece split() leaves after
    // the final line feed. The size check above keeps this index in range.
    QCOMPARE(mailRelay.at(12), QByteArray("account default : nerolan"));
    const QByteArray smsModem = readFile(conf + QStringLiteral("sms.conf"));
    QVERIFY(smsModem.startsWith("smsc "));
    QCOMPARE(smsModem.count('\n'), 9);
    const QByteArray mainSettings = readFile(conf + QStringLiteral("nerolan.conf"));
    // The leading line feed ties a switch to the start of a line, so a match in the middle of
    // another line does not count.
    for (const char *line : {"\nlogU ", "\nlogA ", "\nlogD ", "http_port "})
        QVERIFY2(mainSettings.contains(line), line);
    QVERIFY(readFile(conf + QStringLiteral("myserials.conf")).startsWith("0,/dev/ttyRS485p1,"));
    // The modes of a real install: the relay client refuses a password file others can read.
    const QFile::Permissions forOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    for (const char *secret : {"msmtp.conf", "sms.conf"}) {
        // One bit for group or others is enough to fail: 0600 passes, 0640 does not. The owner's
        // read bit is asked for too, because a missing file reports no permissions and would pass
        // the second half alone.
        const QFile::Permissions mode = QFile::permissions(conf + QLatin1String(secret));
        QVERIFY2((mode & QFile::ReadOwner) && !(mode & forOthers), secret);
    }
    QVERIFY(QFile::permissions(conf + QStringLiteral("nerolan.conf")) & QFile::ReadOther);

    // The way the test mail runs it: through the shell, the address quoted as one word.
    const QString tool = standin.root() + QStringLiteral("/Contents/nerolan/bin/nerolanalerting");
    QVERIFY(QFileInfo(tool).isExecutable());
    // Pasted unquoted, the semicolon would end the command and the rest would run as touch. The
    // single quote tests the escaping itself, the double quotes and blanks the word boundaries.
    const QString address = QStringLiteral("o'neil \"ops\"; touch injected@example.com");
    // Seven words, the program's path included, since the record is expected to hold argv from its
    // first element on. The paths need quoting as well: the root holds a blank and a quote.
    const QStringList vector{tool,
                             QStringLiteral("-c"),
                             conf + QStringLiteral("nerolan.conf"),
                             QStringLiteral("-m"),
                             conf + QStringLiteral("msmtp.conf"),
                             QStringLiteral("-t"),
                             address};
    QStringList quoted;
    for (const QString &word : vector)
        quoted.append(shellQuoted(word));
    QProcess shell;
    // An injected touch would create its file relative to this folder, which is where the check
    // below looks for it.
    shell.setWorkingDirectory(folder.path());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), quoted.join(QLatin1Char(' '))});
    QVERIFY(shell.waitForFinished(kBoundMs));
    // An exit code means something only after a normal exit, so the status is checked first.
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 0);
    QVERIFY(shell.readAll().isEmpty());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("injected@example.com"))));

    QList<QJsonObject> calls;
    // Filtered by event alone, since recordsWhere() also wants a field with a string value and
    // argv is an array. The tool has ended by now, so its record is expected without further
    // waiting.
    for (const QJsonObject &record : standin.records()) {
        if (record.value(QStringLiteral("event")).toString() == QLatin1String("alerting"))
            calls.append(record);
    }
    QCOMPARE(calls.size(), 1);
    // Comparing the whole list catches a split or altered word: an address broken at its blanks
    // would give more than seven entries.
    QCOMPARE(calls.first().value(QStringLiteral("argv")).toArray().toVariantList(),
             QVariant(vector).toList());
}

// The flag is the expected result of comparing the file's bytes before and after the start.
void ServerStandinTest::keepsPreparedConfigurationUnlessFresh_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("kept");
    QTest::newRow("prepared file kept") << QStringList{} << true;
    QTest::newRow("fresh tree") << QStringList{QStringLiteral("--fresh")} << false;
}

void ServerStandinTest::keepsPreparedConfigurationUnlessFresh() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    RunningStandin standin(folder.path());
    // root() is already known before start(). The file must be written first, because laying out
    // the tree is part of the start being tested.
    const QString conf = standin.root() + QStringLiteral("/Contents/nerolan/conf");
    QVERIFY(QDir().mkpath(conf));
    const QByteArray prepared("lang cs\nlogA 1\n");
    QVERIFY(writeFile(conf + QStringLiteral("/nerolan.conf"), prepared));

    QVERIFY2(standin.start(arguments), qPrintable(standin.error()));
    QCOMPARE(readFile(conf + QStringLiteral("/nerolan.conf")) == prepared, kept);
    // The files the test did not prepare are laid out either way.
    QVERIFY(QFile::exists(conf + QStringLiteral("/sms.conf")));
}

// The option takes short words while the second column holds full process names. In the last row
// hmi is named twice, in two letter cases, yet counts once: two names absent, four processes left.
void ServerStandinTest::serverProcessesShowInProcessListing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("all six") << QStringList{} << QStringList{};
    QTest::newRow("gate missing") << QStringList{QStringLiteral("--missing"),
                                                 QStringLiteral("gate")}
                                  << QStringList{QStringLiteral("nerolangate")};
    QTest::newRow("two missing, any case, repeated option")
        << QStringList{QStringLiteral("--missing"), QStringLiteral("HMI"),
                       QStringLiteral("--missing"), QStringLiteral("database,hmi")}
        << QStringList{QStringLiteral("nerolandb"), QStringLiteral("nerolanhmi")};
}

// The listing is read right after start() without polling, so the processes must already be up
// when the ready file appears.
void ServerStandinTest::serverProcessesShowInProcessListing() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, absent);
    QTemporaryDir folder;
    RunningStandin standin(folder.path());
    QVERIFY2(standin.start(arguments), qPrintable(standin.error()));

    // Exactly one line per running process: a second one would be the stand-in itself, which
    // would keep the monitor green after that process died.
    for (const QString &name : kProcessNames)
        QCOMPARE(standin.listingLinesHolding(name), absent.contains(name) ? 0 : 1);
    // The count catches an unexpected extra entry, which the search by name would miss. With gate
    // missing, 6 - 1 = 5 pids remain.
    QCOMPARE(standin.pids().size(), kProcessNames.size() - absent.size());
    for (const QString &name : absent)
        QVERIFY(!standin.pids().contains(name));
}

// Empty switch and state columns match a record whose field is empty or absent, since toString()
// gives an empty string for both.
void ServerStandinTest::controlPortAnswersAndRecordsRequests_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<QString>("state");
    QTest::newRow("status probe") << QByteArray("t=98") << "probe" << QString() << QString();
    QTest::newRow("alarm log on") << QByteArray("t=99&cmd=logA&a=on&") << "logging"
                                  << "logA"
                                  << "on";
    QTest::newRow("user log off") << QByteArray("t=99&cmd=logU&a=off&") << "logging"
                                  << "logU"
                                  << "off";
    // A client bug that must not pass for the right request.
    QTest::newRow("line end appended")
        << QByteArray("t=99&cmd=logD&a=on&\n") << "other" << QString() << QString();
}

void ServerStandinTest::controlPortAnswersAndRecordsRequests() {
    QFETCH(QByteArray, request);
    QFETCH(QString, kind);
    QFETCH(QString, switchName);
    QFETCH(QString, state);
    QTemporaryDir folder;
    RunningStandin standin(folder.path());
    QVERIFY2(standin.start(), qPrintable(standin.error()));

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, standin.controlPort());
    QVERIFY(client.waitForConnected(kBoundMs));
    client.write(request);
    QVERIFY(client.waitForReadyRead(kBoundMs));
    // What the reply says is left open here; the row is about how the request gets classified and
    // recorded.
    QVERIFY(!client.readAll().isEmpty());
    client.disconnectFromHost();

    // Latin-1 maps each byte to one character, so the appended line feed stays part of the text
    // searched for.
    const QString asText = QString::fromLatin1(request);
    // The record may be written after the reply was sent, hence the polling. Reaching a count of
    // one also guarantees that first() below has an element.
    QTRY_COMPARE_WITH_TIMEOUT(
        standin.recordsWhere(QStringLiteral("control"), QStringLiteral("request"), asText).size(),
        1, kBoundMs);
    const QJsonObject record =
        standin.recordsWhere(QStringLiteral("control"), QStringLiteral("request"), asText).first();
    QCOMPARE(fromBase64Field(record, QStringLiteral("request_base64")), request);
    QCOMPARE(record.value(QStringLiteral("kind")).toString(), kind);
    QCOMPARE(record.value(QStringLiteral("switch")).toString(), switchName);
    QCOMPARE(record.value(QStringLiteral("state")).toString(), state);
}

// Each row pairs a misbehaviour with what a client can observe of it. Where a connection is not
// accepted, the remaining columns play no part, as the test returns early.
void ServerStandinTest::controlPortMisbehavesOnRequest_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<bool>("ends");       // the stand-in ends the connection
    QTest::addColumn<int>("replyLength"); // -1: no reply; 0: any length
    QTest::addColumn<int>("notBeforeMs");

    // Puts the mode before its further options: the garbage row becomes --control-mode garbage
    // --garbage-bytes 7.
    const auto mode = [](const char *name, QStringList more = {}) {
        return QStringList{QStringLiteral("--control-mode"), QString::fromLatin1(name)} + more;
    };
    QTest::newRow("no listener") << mode("absent") << false << false << -1 << 0;
    QTest::newRow("accepts, never replies") << mode("silent") << true << false << -1 << 0;
    QTest::newRow("reset") << mode("reset") << true << true << -1 << 0;
    QTest::newRow("hang up") << mode("hangup") << true << true << -1 << 0;
    QTest::newRow("half close") << mode("half-close") << true << true << -1 << 0;
    QTest::newRow("garbage") << mode("garbage",
                                     {QStringLiteral("--garbage-bytes"), QStringLiteral("7")})
                             << true << false << 7 << 0;
    QTest::newRow("slow reply") << mode("answer",
                                        {QStringLiteral("--reply-delay"), QStringLiteral("400")})
                                << true << false << 0 << 400;
}

void ServerStandinTest::controlPortMisbehavesOnRequest() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepts);
    QFETCH(bool, ends);
    QFETCH(int, replyLength);
    QFETCH(int, notBeforeMs);
    QTemporaryDir folder;
    RunningStandin standin(folder.path());
    QVERIFY2(standin.start(arguments), qPrintable(standin.error()));
    // Even without a listener a port number must be reported, or the client would have nothing
    // definite to be refused on.
    QVERIFY(standin.controlPort() != 0);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, standin.controlPort());
    if (!accepts) {
        QVERIFY(!client.waitForConnected(kBoundMs));
        // A timeout would fail waitForConnected() as well; the error code tells a refusal from
        // mere silence.
        QCOMPARE(client.error(), QAbstractSocket::ConnectionRefusedError);
        return;
    }
    QVERIFY(client.waitForConnected(kBoundMs));
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    client.write("t=98");
    QTRY_COMPARE_WITH_TIMEOUT(standin
                                  .recordsWhere(QStringLiteral("control"),
                                                QStringLiteral("request"), QStringLiteral("t=98"))
                                  .size(),
                              1, kBoundMs);

    if (replyLength >= 0) {
        // For "any length" the bound is max(0, 1) = 1 byte; a bound of 0 would hold at once,
        // before a reply came. The garbage row waits for 7.
        QTRY_VERIFY_WITH_TIMEOUT(client.bytesAvailable() >= qMax(replyLength, 1), kBoundMs);
        QVERIFY(sinceRequest.elapsed() >= notBeforeMs);
        const QByteArray reply = client.readAll();
        if (replyLength > 0) {
            QCOMPARE(reply.size(), replyLength);
            QVERIFY(reply.contains('\0')); // garbage, not a text reply
        }
    } else if (ends) {
        // Reset, hang-up and half close look alike here: QTcpSocket also closes its own side once
        // the peer has finished sending.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, kBoundMs);
        QVERIFY(client.readAll().isEmpty());
    } else {
        // Nothing happening cannot be polled for, so this watches for a fixed time. qWait() keeps
        // the event loop running; otherwise the socket would not notice a late reply or close.
        QTest::qWait(300);
        QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(client.bytesAvailable(), 0);
    }
}

// The raw string keeps the backslashes, so the JSON number decodes to one with quotes in it. The
// blank after the closing brace belongs to the request and must be recorded too.
void ServerStandinTest::smsPortRecordsRequests_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("jsonValid");
    QTest::addColumn<bool>("standinCloses");
    const QByteArray testRequest(
        R"({"t":50,"number":"+1 555 \"0100\"","text":"Testing SMS from Nerolan system."} )");
    QTest::newRow("test request") << QStringList{} << testRequest << true << true;
    QTest::newRow("not JSON") << QStringList{} << QByteArray("t=50&number=1") << false << true;
    QTest::newRow("kept open") << QStringList{QStringLiteral("--sms-mode"),
                                              QStringLiteral("keep-open")}
                               << testRequest << true << false;
}

void ServerStandinTest::smsPortRecordsRequests() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, request);
    QFETCH(bool, jsonValid);
    QFETCH(bool, standinCloses);
    QTemporaryDir folder;
    RunningStandin standin(folder.path());
    QVERIFY2(standin.start(arguments), qPrintable(standin.error()));

    // Like the test SMS: send and read nothing, leave the closing to the server.
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, standin.smsPort());
    QVERIFY(client.waitForConnected(kBoundMs));
    client.write(request);
    // The emptiness check comes first because last() must not be called on an empty list.
    QTRY_VERIFY_WITH_TIMEOUT(!standin.records().isEmpty() &&
                                 standin.records().last().value(QStringLiteral("event")) ==
                                     QLatin1String("sms"),
                             kBoundMs);
    const QJsonObject record = standin.records().last();
    QCOMPARE(fromBase64Field(record, QStringLiteral("request_base64")), request);
    QCOMPARE(record.value(QStringLiteral("json_valid")).toBool(), jsonValid);
    if (jsonValid)
        QCOMPARE(record.value(QStringLiteral("json"))[QStringLiteral("number")].toString(),
                 QStringLiteral("+1 555 \"0100\""));

    if (standinCloses) {
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, kBoundMs);
    } else {
        QTest::qWait(300);
        QCOMPARE(client.state(), QAbstractSocket::ConnectedState);
    }
}

// Goes from five processes to four by killing one, then expects SIGHUP to bring back both that one
// and the one left out at the start.
void ServerStandinTest::hangupStartsProcessesThatAreNotRunning() {
    QTemporaryDir folder;
    RunningStandin standin(folder.path());
    QVERIFY2(standin.start({QStringLiteral("--missing"), QStringLiteral("gate")}),
             qPrintable(standin.error()));
    const qint64 killedPid = standin.pids().value(QStringLiteral("nerolanhmi"));
    // A name not in the file yields 0, and kill() with pid 0 would hit the test's own process
    // group.
    QVERIFY(killedPid > 0);

    QCOMPARE(::kill(static_cast<pid_t>(killedPid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!standin.pids().contains(QStringLiteral("nerolanhmi")), kBoundMs);
    // It stays away: a monitor must get the chance to see it missing.
    QCOMPARE(standin.listingLinesHolding(QStringLiteral("nerolanhmi")), 0);

    QCOMPARE(::kill(static_cast<pid_t>(standin.process().processId()), SIGHUP), 0);
    QTRY_COMPARE_WITH_TIMEOUT(standin.pids().size(), kProcessNames.size(), kBoundMs);
    // A different pid proves a new process rather than an old entry written back.
    QVERIFY(standin.pids().value(QStringLiteral("nerolanhmi")) != killedPid);
    QCOMPARE(standin.listingLinesHolding(QStringLiteral("nerolanhmi")), 1);
    QCOMPARE(standin.listingLinesHolding(QStringLiteral("nerolangate")), 1);
    // SIGHUP ends a process that does not handle it, so surviving is part of the expected
    // behaviour.
    QCOMPARE(standin.process().state(), QProcess::Running);
}

void ServerStandinTest::stoppingLeavesNoServerProcessBehind_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    // No chance to clean up: the children must notice their parent's death themselves.
    QTest::newRow("SIGKILL") << int(SIGKILL);
}

void ServerStandinTest::stoppingLeavesNoServerProcessBehind() {
    QFETCH(int, signalNumber);
    QTemporaryDir folder;
    RunningStandin standin(folder.path());
    QVERIFY2(standin.start(), qPrintable(standin.error()));
    QCOMPARE(standin.listingLines().size(), 1 + kProcessNames.size());

    QVERIFY(standin.signalAndWait(signalNumber));
    QTRY_VERIFY_WITH_TIMEOUT(standin.listingLines().isEmpty(), kBoundMs);
    // SIGKILL cannot be caught, so neither an exit code nor removed files can be expected after
    // it.
    if (signalNumber != SIGKILL) {
        QCOMPARE(standin.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(standin.process().exitCode(), 0);
        // Stale pids could name unrelated processes later; a stale ready file a later run.
        QVERIFY(!QFile::exists(standin.pidsFile()));
        QVERIFY(!QFile::exists(standin.readyFile()));
        QCOMPARE(standin.records().last().value(QStringLiteral("event")).toString(),
                 QStringLiteral("stopped"));
    }
}

void ServerStandinTest::refusesProcessNamesOnItsOwnCommandLine_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::newRow("root") << "--root"
                          << "NerolanGate copy";
    QTest::newRow("ready file") << "--ready-file"
                                << "nerolandb.json";
    QTest::newRow("process name for a word") << "--missing"
                                             << "nerolanhmi";
}

void ServerStandinTest::refusesProcessNamesOnItsOwnCommandLine() {
    QFETCH(QString, option);
    QFETCH(QString, value);
    QTemporaryDir folder;
    // Runs the program directly, because RunningStandin::start() waits for a ready file that a
    // refused start is not expected to write.
    QStringList arguments{QStringLiteral("--root"),         folder.filePath(QStringLiteral("root")),
                          QStringLiteral("--control-port"), QStringLiteral("0"),
                          QStringLiteral("--sms-port"),     QStringLiteral("0")};
    // In the first row --root thus appears twice, first with an acceptable path and then with the
    // one to refuse.
    arguments << option << folder.filePath(value);
    // This option takes a word, not a path, so the bare value replaces the path just appended.
    if (option == QLatin1String("--missing"))
        arguments.last() = value;

    QProcess standin;
    // With both channels merged, the message is found whichever stream it was written to.
    standin.setProcessChannelMode(QProcess::MergedChannels);
    standin.start(QStringLiteral(NEROLAN_STANDIN_PROGRAM), arguments);
    // Had the arguments been accepted, the program would keep running and this wait would time
    // out.
    QVERIFY(standin.waitForFinished(kBoundMs));
    QCOMPARE(standin.exitCode(), 2);
    QVERIFY(standin.readAll().contains("refusing"));
    QVERIFY(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

QTEST_GUILESS_MAIN(ServerStandinTest)
#include "tst_server_standin.moc"
