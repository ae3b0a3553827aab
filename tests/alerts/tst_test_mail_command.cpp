/*
 * Runs the command from testMailCommand() through runCommand() and checks that an address full of
 * shell syntax arrives as one unchanged argument. initTestCase() points the shared ServerSuite at
 * a temporary install root and puts a recording script in the tool's place. Each row then runs the
 * command and compares the script's record with the expected list. Several addresses also try to
 * create a marker file, which would exist only if the shell had interpreted them.
 */
#include "ServerSuite.h"
#include "ShellCommandRunner.h"
#include "ShellQuote.h"
#include "TestMailCommand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

// The alerting tool replaced by a script that records its arguments, in an install root whose
// path itself holds characters the shell would interpret.
class TestMailCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void defaultInstallReadsAsPlainWords();
    void addressReachesTheToolAsOneArgument_data();
    void addressReachesTheToolAsOneArgument();

private:
    QStringList recordedArguments() const;

    QTemporaryDir m_dir;
    // The script rewrites this file on each run.
    QString m_record;
    QString m_marker;
};

void TestMailCommandTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Spaces, both kinds of quotes, a command substitution and backticks, so the paths in the
    // command need quoting as much as the address does.
    const QString root = m_dir.filePath(QStringLiteral("install root's \"copy\" $(x) `y`"));
    ServerSuite::current().setInstallRoot(root);
    const QString tool = ServerSuite::current().alertingTool();
    QVERIFY(QDir().mkpath(QFileInfo(tool).path()));

    m_record = m_dir.filePath(QStringLiteral("arguments"));
    m_marker = m_dir.filePath(QStringLiteral("injected"));
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // A NUL ends each argument because no argument can contain one, whereas a newline may be part
    // of an address.
    script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > " + shellQuote(m_record).toUtf8() + "\n");
    script.close();
    // The script is started by its path, so it needs the execute bit.
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestMailCommandTest::cleanupTestCase() {
    ServerSuite::current() = ServerSuite();
}

void TestMailCommandTest::defaultInstallReadsAsPlainWords() {
    const ServerSuite saved = ServerSuite::current();
    ServerSuite::current() = ServerSuite();
    const QString line = testMailCommand(QStringLiteral("ops@example.com")).line;
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave the
    // later tests without their install root.
    ServerSuite::current() = saved;

    QCOMPARE(line, QStringLiteral("/Applications/Nerolan.app/Contents/nerolan/bin/nerolanalerting"
                                  " -c /Applications/Nerolan.app/Contents/nerolan/conf/nerolan.conf"
                                  " -m /Applications/Nerolan.app/Contents/nerolan/conf/msmtp.conf"
                                  " -t 'ops@example.com'"));
}

void TestMailCommandTest::addressReachesTheToolAsOneArgument_data() {
    QTest::addColumn<QString>("address");
    const QString touch = QStringLiteral("touch ") + m_marker;

    QTest::newRow("plain") << QStringLiteral("ops@example.com");
    QTest::newRow("spaces and angle brackets") << QStringLiteral("Jane Doe <jane@example.com>");
    QTest::newRow("quotation marks") << QStringLiteral(R"("o'neil"@example.com 'x' \")");
    QTest::newRow("semicolon") << QStringLiteral("a@example.com; ") + touch;
    QTest::newRow("command substitution") << QStringLiteral("$(%1)@example.com").arg(touch);
    QTest::newRow("backticks") << QStringLiteral("`%1`@example.com").arg(touch);
    QTest::newRow("newline") << QStringLiteral("a@example.com\n") + touch;
    QTest::newRow("variables, globs, redirection")
        << QStringLiteral("$HOME * ~ > %1 & | \\n").arg(m_marker);
    QTest::newRow("looks like an option") << QStringLiteral("-c");
    // An empty address must still arrive as a sixth argument; unquoted, it would vanish and leave
    // -t without a value.
    QTest::newRow("empty") << QString();
}

void TestMailCommandTest::addressReachesTheToolAsOneArgument() {
    QFETCH(QString, address);
    // Without this, a command that never reached the script could pass on the record of the row
    // before.
    QFile::remove(m_record);
    const ServerSuite &suite = ServerSuite::current();

    const CommandResult result = runCommand(testMailCommand(address), 30s);

    QVERIFY(result.succeeded());
    QCOMPARE(recordedArguments(),
             QStringList({QStringLiteral("-c"), suite.mainSettingsFile(), QStringLiteral("-m"),
                          suite.mailRelayFile(), QStringLiteral("-t"), address}));
    QVERIFY(!QFile::exists(m_marker));
}

QStringList TestMailCommandTest::recordedArguments() const {
    QFile file(m_record);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<the tool did not run>")};
    // Splitting leaves one empty piece after the last NUL. For an empty address the record ends in
    // "-t", NUL, NUL, which splits into "-t", "" and ""; dropping the last piece keeps the real
    // empty argument.
    QStringList arguments;
    for (const QByteArray &argument : file.readAll().split('\0'))
        arguments << QString::fromUtf8(argument);
    arguments.removeLast(); // every argument ends in NUL
    return arguments;
}

QTEST_GUILESS_MAIN(TestMailCommandTest)
#include "tst_test_mail_command.moc"
