#include "ConfigTestFiles.h"
#include "MailRelaySettings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ConfigTestFiles;

char *toString(const MailRelaySettings &s) {
    return QTest::toString(QStringLiteral("host=%1 port=%2 from=%3 auth=%4 user=%5 password=%6 "
                                          "tls=%7 starttls=%8")
                               .arg(s.server, s.port, s.mailFrom, QString::number(s.authIndex),
                                    s.user, s.password, QString::number(s.tls),
                                    QString::number(s.starttls)));
}

namespace {

MailRelaySettings relay(QString server, QString port, QString from, int auth, QString user,
                        QString password, bool tls, bool starttls) {
    MailRelaySettings s;
    s.server = std::move(server);
    s.port = std::move(port);
    s.mailFrom = std::move(from);
    s.authIndex = auth;
    s.user = std::move(user);
    s.password = std::move(password);
    s.tls = tls;
    s.starttls = starttls;
    return s;
}

} // namespace

class MailRelaySettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void writesTheThirteenLines_data();
    void writesTheThirteenLines();
    void readsFile_data();
    void readsFile();
    void refusesValuesTheFileCannotHold_data();
    void refusesValuesTheFileCannotHold();
    void savedSettingsLoadBackUnchanged();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void MailRelaySettingsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("msmtp.conf"));
}

void MailRelaySettingsTest::writesTheThirteenLines_data() {
    QTest::addColumn<MailRelaySettings>("settings");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("defaults, no file yet")
        << MailRelaySettings() << false
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost \nport \nfrom \n"
                      "auth off\nuser \npassword \ntls_starttls off\ntls off\ntls_certcheck on\n"
                      "account default : nerolan\n");
    QTest::newRow("login with STARTTLS over a readable file")
        << relay("smtp.example.org", "587", "plc@example.org", 1, "plc", "s3cr%1t", true, true)
        << true
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost smtp.example.org\n"
                      "port 587\nfrom plc@example.org\nauth login\nuser plc\npassword s3cr%1t\n"
                      "tls_starttls on\ntls on\ntls_certcheck on\naccount default : nerolan\n");
    QTest::newRow("any index past login is plain")
        << relay("h", "25", "f", 7, "", "", false, false) << true
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost h\nport 25\nfrom f\n"
                      "auth plain\nuser \npassword \ntls_starttls off\ntls off\ntls_certcheck on\n"
                      "account default : nerolan\n");
}

void MailRelaySettingsTest::writesTheThirteenLines() {
    QFETCH(MailRelaySettings, settings);
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, expected);

    if (fileExists) {
        QVERIFY(writeFile(m_path, "host old\n"));
        QVERIFY(setMode(m_path, 0644));
    }
    const WriteResult result = settings.save(m_path);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(readFile(m_path), expected);
    // Holds the relay password: a new file is the owner's alone, an existing one keeps the
    // bits the operator gave it (the server may read it under another account).
    QCOMPARE(modeOf(m_path), fileExists ? 0644 : 0600);
}

void MailRelaySettingsTest::readsFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<MailRelaySettings>("expected");

    QTest::newRow("no file") << QByteArray() << MailRelaySettings();
    QTest::newRow("the file we write")
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost mx\nport 465\nfrom a@b\n"
                      "auth login\nuser u\npassword p\ntls_starttls off\ntls on\ntls_certcheck on\n"
                      "account default : nerolan\n")
        << relay("mx", "465", "a@b", 1, "u", "p", true, false);
    QTest::newRow("auth in capitals is plain")
        << QByteArray("auth LOGIN\n") << relay("", "", "", 2, "", "", false, false);
    QTest::newRow("unknown auth is plain")
        << QByteArray("auth on\n") << relay("", "", "", 2, "", "", false, false);
    QTest::newRow("tls yes is off, only on is on")
        << QByteArray("tls yes\ntls_starttls on\n") << relay("", "", "", 0, "", "", false, true);
    QTest::newRow("STARTTLS without TLS loads as stored")
        << QByteArray("tls_starttls on\ntls off\n") << relay("", "", "", 0, "", "", false, true);
    QTest::newRow("key with one space: empty value")
        << QByteArray("host mx\nhost \n") << MailRelaySettings();
    QTest::newRow("lines without exactly one space skipped")
        << QByteArray("host\nhost\tmx\n  host mx\nhost a b\nuser u\n")
        << relay("", "", "", 0, "u", "", false, false);
    QTest::newRow("later line wins")
        << QByteArray("port 25\nport 587\n") << relay("", "587", "", 0, "", "", false, false);
    QTest::newRow("keys are case-sensitive")
        << QByteArray("Host mx\nPASSWORD p\n") << MailRelaySettings();
    QTest::newRow("CR LF: the carriage return stays in the value")
        << QByteArray("host mx\r\ntls on\r\n") << relay("mx\r", "", "", 0, "", "", false, false);
    QTest::newRow("not UTF-8: defaults")
        << QByteArray("host mx\npassword \xff\n") << MailRelaySettings();
}

void MailRelaySettingsTest::readsFile() {
    QFETCH(QByteArray, content);
    QFETCH(MailRelaySettings, expected);

    if (!content.isNull())
        QVERIFY(writeFile(m_path, content));
    QCOMPARE(MailRelaySettings::load(m_path), expected);
}

void MailRelaySettingsTest::refusesValuesTheFileCannotHold_data() {
    QTest::addColumn<MailRelaySettings>("settings");
    QTest::addColumn<QStringList>("errorParts");

    QTest::newRow("space in password")
        << relay("mx", "25", "a@b", 1, "u", "two words", false, false)
        << QStringList{"password", "a space"};
    QTest::newRow("line feed in server")
        << relay("mx\nauth off", "25", "a@b", 1, "u", "p", false, false)
        << QStringList{"server", "a line feed"};
    QTest::newRow("space in sender") << relay("mx", "25", "Alarm <a@b>", 0, "", "", false, false)
                                     << QStringList{"sender", "a space"};
}

void MailRelaySettingsTest::refusesValuesTheFileCannotHold() {
    QFETCH(MailRelaySettings, settings);
    QFETCH(QStringList, errorParts);

    QVERIFY(writeFile(m_path, "host old\n"));
    const WriteResult result = settings.save(m_path);

    QVERIFY(!result.ok);
    for (const QString &part : errorParts)
        QVERIFY2(result.error.contains(part), qPrintable(result.error));
    QVERIFY2(!result.error.contains(u"two words"), qPrintable(result.error)); // no secret shown
    QCOMPARE(readFile(m_path), QByteArray("host old\n"));
}

void MailRelaySettingsTest::savedSettingsLoadBackUnchanged() {
    QRandomGenerator random = seededGenerator();
    for (int round = 0; round < 200; ++round) {
        const MailRelaySettings settings =
            relay(randomText(random, u" \n"), randomText(random, u" \n"),
                  randomText(random, u" \n"), random.bounded(3), randomText(random, u" \n"),
                  randomText(random, u" \n"), random.bounded(2) == 1, random.bounded(2) == 1);
        const WriteResult result = settings.save(m_path);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(MailRelaySettings::load(m_path), settings);
    }
}

QTEST_GUILESS_MAIN(MailRelaySettingsTest)
#include "tst_mailRelaySettings.moc"
