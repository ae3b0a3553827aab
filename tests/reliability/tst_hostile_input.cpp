#include "MailRelaySettings.h"
#include "ServerSuite.h"
#include "ShellCommandRunner.h"
#include "ShellQuote.h"
#include "SmsModemSettings.h"
#include "SmsRequest.h"
#include "TestMailCommand.h"
#include "loadSaveSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Every log line of the process while a test runs, from whatever category.
QMutex g_logMutex;
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void recordLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    {
        const QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    // The very long addresses would flood the test output.
    if (g_previousHandler && message.size() < 2000)
        g_previousHandler(type, context, message);
}

QStringList loggedLines() {
    const QMutexLocker lock(&g_logMutex);
    return g_log;
}

// The file as the tool recorded it: one NUL-terminated argument after the other.
QStringList recordedArguments(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<the tool did not run>")};
    QStringList arguments;
    for (const QByteArray &argument : file.readAll().split('\0'))
        arguments << QString::fromUtf8(argument);
    arguments.removeLast();
    return arguments;
}

} // namespace

// What an operator (or someone at the operator's keyboard) can type, taken at its worst: it
// reaches the server's tools as data and never as a command, and secrets stay out of the log.
class HostileInputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void veryLongAddressIsOneArgumentOrAFailure_data();
    void veryLongAddressIsOneArgumentOrAFailure();
    void phoneNumberWithEveryAsciiCharacterStaysIntact();
    void secretsNeverReachTheLog();

private:
    QTemporaryDir m_dir;
    QString m_record;
    QString m_marker;
};

void HostileInputTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    g_previousHandler = qInstallMessageHandler(recordLogLine);
    ServerSuite::current().setInstallRoot(m_dir.filePath(QStringLiteral("root")));
    QVERIFY(QDir().mkpath(ServerSuite::current().configurationFolder()));
    const QString tool = ServerSuite::current().alertingTool();
    QVERIFY(QDir().mkpath(QFileInfo(tool).path()));
    m_record = m_dir.filePath(QStringLiteral("arguments"));
    m_marker = m_dir.filePath(QStringLiteral("injected"));
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > " + shellQuote(m_record).toUtf8() + "\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void HostileInputTest::cleanupTestCase() {
    qInstallMessageHandler(g_previousHandler);
    ServerSuite::current() = ServerSuite();
}

void HostileInputTest::init() {
    const QMutexLocker lock(&g_logMutex);
    g_log.clear();
    QFile::remove(m_record);
}

void HostileInputTest::veryLongAddressIsOneArgumentOrAFailure_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fitsOneArgument");
    // Linux takes at most 128 KiB in one argument; the shell's -c argument holds the address.
    QTest::newRow("10 KiB") << 10 * 1024 << true;
    QTest::newRow("100 KiB") << 100 * 1024 << true;
    QTest::newRow("1 MiB") << 1024 * 1024 << false;
}

void HostileInputTest::veryLongAddressIsOneArgumentOrAFailure() {
    QFETCH(int, length);
    QFETCH(bool, fitsOneArgument);
    // Everything the shell would act on, over and over.
    const QString piece = QStringLiteral("$(touch %1)`touch %1`;'\"\n|&>*").arg(m_marker);
    QString address;
    while (address.size() < length)
        address += piece;
    address.truncate(length);

    const CommandResult result = runCommand(testMailCommand(address), 60s);

    QVERIFY(!QFile::exists(m_marker));
    if (fitsOneArgument) {
        QVERIFY(result.succeeded());
        const QStringList arguments = recordedArguments(m_record);
        QCOMPARE(arguments.size(), 6);
        QVERIFY(arguments.last() == address);
    } else {
        // Too long to pass at all: reported as failed, never as sent.
        QVERIFY(!result.succeeded());
        QVERIFY(!QFile::exists(m_record));
    }
}

void HostileInputTest::phoneNumberWithEveryAsciiCharacterStaysIntact() {
    QString number;
    for (char16_t c = 0; c < 128; ++c)
        number += QChar(c);
    const std::optional<QByteArray> request = smsRequest(number);
    QVERIFY(request);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(*request, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(QStringLiteral("number")).toString(), number);
    QCOMPARE(object.value(QStringLiteral("t")).toInt(), 50);
    // 7-bit only, and the control characters escaped rather than raw on the wire.
    for (const char byte : *request)
        QVERIFY(static_cast<unsigned char>(byte) >= 0x20 &&
                static_cast<unsigned char>(byte) < 0x80);
}

void HostileInputTest::secretsNeverReachTheLog() {
    const QString mailPassword = QStringLiteral("relayS3cret-4711");
    const QString pin = QStringLiteral("9273");
    const QString lockPassword = QStringLiteral("panelLock-0815");
    const ServerSuite &suite = ServerSuite::current();

    MailRelaySettings mail;
    mail.server = QStringLiteral("relay.example.net");
    mail.user = QStringLiteral("plant");
    mail.authIndex = 1;
    mail.password = mailPassword;
    QVERIFY(mail.save(suite.mailRelayFile()));
    SmsModemSettings sms = SmsModemSettings::presets();
    sms.pin = pin;
    QVERIFY(sms.save(suite.smsModemFile()));
    QVERIFY(loadSaveSettings::setGUIpasswd(lockPassword));

    // The refusals and failures are where a careless message would quote the value.
    MailRelaySettings refusedMail = mail;
    refusedMail.password = mailPassword + QStringLiteral(" x");
    const WriteResult mailRefusal = refusedMail.save(suite.mailRelayFile());
    QVERIFY(!mailRefusal);
    SmsModemSettings refusedSms = sms;
    refusedSms.pin = pin + QStringLiteral(" 1");
    const WriteResult smsRefusal = refusedSms.save(suite.smsModemFile());
    QVERIFY(!smsRefusal);
    const WriteResult missingFolder = mail.save(m_dir.filePath(QStringLiteral("gone/msmtp.conf")));
    QVERIFY(!missingFolder);

    // The test mail logs its command line: it names the files, never what is in them.
    QVERIFY(runCommand(testMailCommand(QStringLiteral("ops@example.com")), 30s).succeeded());

    const QStringList shownOrLogged =
        loggedLines() + QStringList{mailRefusal.error.english, smsRefusal.error.english,
                                    missingFolder.error.english};
    QVERIFY(loggedLines().size() >= 1);
    for (const QString &line : shownOrLogged) {
        QVERIFY2(!line.contains(mailPassword), qPrintable(line));
        QVERIFY2(!line.contains(pin), qPrintable(line));
        QVERIFY2(!line.contains(lockPassword), qPrintable(line));
    }
    // The lock password is kept only as its digest; the other two files are the owner's alone.
    QFile settings(suite.mainSettingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(!settings.readAll().contains(lockPassword.toUtf8()));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString &secretFile : {suite.mailRelayFile(), suite.smsModemFile()})
        QCOMPARE(QFile::permissions(secretFile) & others, QFileDevice::Permissions());
}

QTEST_GUILESS_MAIN(HostileInputTest)
#include "tst_hostile_input.moc"
