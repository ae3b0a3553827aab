#include "ConfigTestFiles.h"
#include "MailRelaySettings.h"
#include "RelayClientReading.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace ConfigTestFiles;

// QCOMPARE finds this through the type's own namespace, so it has to stay outside the unnamed one
// below. The caller frees the returned array. All eight texts go into a single arg() call, which
// replaces the markers at once: with chained calls, a password such as "s3cr%1t" would have its
// own "%1" filled in.
char *toString(const MailRelaySettings &s) {
    return QTest::toString(QStringLiteral("host=%1 port=%2 from=%3 auth=%4 user=%5 password=%6 "
                                          "tls=%7 starttls=%8")
                               .arg(s.server, s.port, s.mailFrom, QString::number(s.authIndex),
                                    s.user, s.password, QString::number(s.tls),
                                    QString::number(s.starttls)));
}

namespace {

// Builds the settings in one expression, which a data row needs. For the auth index the rows below
// show 0 as off, 1 as login and higher numbers as plain.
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

// QtTest takes the slots ending in "_data" as the source of rows for the test of the same name.
// The two tests without one run once each.
class MailRelaySettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void writesTheThirteenLines_data();
    void writesTheThirteenLines();
    void readsFile_data();
    void readsFile();
    void relayClientReadsWhatIsKept_data();
    void relayClientReadsWhatIsKept();
    void refusesValuesTheFileCannotHold_data();
    void refusesValuesTheFileCannotHold();
    void passwordReachesTheRelayAsStored_data();
    void passwordReachesTheRelayAsStored();
    void savedSettingsLoadBackUnchanged();
    void rootSavesAFileTheServersAccountCanUse();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// The path is only chosen here and no file is created, so a test that needs an existing file must
// write it first.
void MailRelaySettingsTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("msmtp.conf"));
}

// relayClientAccepts does double duty: it says whether the client takes the file, and its opposite
// says whether incompleteRelayWarning() must return something.
void MailRelaySettingsTest::writesTheThirteenLines_data() {
    QTest::addColumn<MailRelaySettings>("settings");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("relayClientAccepts");

    // Empty values are still written as a key and a space, so the file has the same thirteen lines
    // in every state.
    QTest::newRow("defaults, no file yet")
        << MailRelaySettings() << false
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost \nport \nfrom \n"
                      "auth off\nuser \npassword \ntls_starttls off\ntls off\ntls_certcheck on\n"
                      "account default : nerolan\n")
        << false;
    // The "%1" in the password must arrive untouched, which it would not if the content were
    // filled in by successive arg() calls.
    QTest::newRow("login with STARTTLS over a readable file")
        << relay("smtp.example.org", "587", "plc@example.org", 1, "plc", "s3cr%1t", true, true)
        << true
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost smtp.example.org\n"
                      "port 587\nfrom plc@example.org\nauth login\nuser plc\npassword s3cr%1t\n"
                      "tls_starttls on\ntls on\ntls_certcheck on\naccount default : nerolan\n")
        << true;
    // Only 0 and 1 have words of their own, so 7 is written as plain. Loading that word gives
    // index 2, which means such an index would not come back as the same number.
    QTest::newRow("any index past login is plain")
        << relay("h", "25", "f", 7, "", "", false, false) << true
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost h\nport 25\nfrom f\n"
                      "auth plain\nuser \npassword \ntls_starttls off\ntls off\ntls_certcheck on\n"
                      "account default : nerolan\n")
        << true;
    // This row and the next leave out one half of the address each. Either gap is enough for the
    // client to reject the file, though saving works.
    QTest::newRow("server without a port")
        << relay("h", "", "f", 0, "", "", false, false) << true
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost h\nport \nfrom f\n"
                      "auth off\nuser \npassword \ntls_starttls off\ntls off\ntls_certcheck on\n"
                      "account default : nerolan\n")
        << false;
    QTest::newRow("port without a server")
        << relay("", "25", "f", 0, "", "", false, false) << true
        << QByteArray("defaults\n#logfile msmtp.log\naccount nerolan\nhost \nport 25\nfrom f\n"
                      "auth off\nuser \npassword \ntls_starttls off\ntls off\ntls_certcheck on\n"
                      "account default : nerolan\n")
        << false;
}

void MailRelaySettingsTest::writesTheThirteenLines() {
    QFETCH(MailRelaySettings, settings);
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, expected);
    QFETCH(bool, relayClientAccepts);

    if (fileExists) {
        QVERIFY(writeFile(m_path, "host old\n"));
        QVERIFY(setMode(m_path, 0644));
    }
    const WriteResult result = settings.save(m_path);

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QCOMPARE(readFile(m_path), expected);
    // Holds the relay password: the owner's alone, or the relay client refuses the whole file.
    QCOMPARE(modeOf(m_path), 0600);

    // A file the client rejects is saved all the same, and exactly those are warned about.
    const RelayClientReading reading = readWithRelayClient(m_path);
    QVERIFY2(reading.ran, qPrintable(reading.output));
    QVERIFY2(reading.accepted == relayClientAccepts, qPrintable(reading.output));
    if (relayClientAccepts)
        QCOMPARE(reading.settings, relayClientView(settings));
    QCOMPARE(settings.incompleteRelayWarning().has_value(), !relayClientAccepts);
}

void MailRelaySettingsTest::relayClientReadsWhatIsKept_data() {
    QTest::addColumn<MailRelaySettings>("settings");

    // Unusual, but read by the client exactly as stored: refusing them would cost the operator
    // a working relay.
    QTest::newRow("quotes and backslashes inside or at the end")
        << relay("relay\\\"x", "587", "a\"b@x", 1, "dom\\ops\"", "p\\\"w\"", true, true);
    // Quotes at one end only are ordinary characters to the client. It strips them just when they
    // enclose the whole value, and that is the form save() refuses.
    QTest::newRow("a double quote at one end only")
        << relay("\"relay", "25", "\"alarm\"@plant.example", 1, "ops\"", "\"pw", false, false);
    // A number sign makes a comment only at the start of a line. Here it follows the key and its
    // space, so it is part of the value.
    QTest::newRow("number sign, at the start too")
        << relay("#relay", "25", "#a@b", 2, "#ops", "#pw", false, false);
    QTest::newRow("tab and carriage return inside")
        << relay("re\tlay", "25", "a\rb", 1, "o\tps", "p\rw", false, true);
    // Marks the edge of what is refused: a carriage return is harmful only at the end and a tab at
    // either end, while vertical tabs and form feeds pass at both.
    QTest::newRow("carriage return at the start, vertical tab and form feed at the ends")
        << relay("\rrelay", "25", "\va@b\v", 1, "\fops\f", "\rpw", false, false);
    // The no-break space is not trimmed by either reader, unlike the tab, and the last character
    // shows that text outside the basic plane survives as well.
    QTest::newRow("non-ASCII, a no-break space at the end")
        << relay("r\u00e9lais.example", "465", "\u00e4l\u00e4rm@x", 1, "\u4e2d\u00a0",
                 "\u20ac\U0001F600", true, false);
    QTest::newRow("percent signs outside the sender")
        << relay("relay", "25", "a@b", 1, "%U%H", "%U", false, false);
    // The two ends of the permitted range. The refused rows take up the numbers just beyond them,
    // 0 and 65536.
    QTest::newRow("lowest port") << relay("relay", "1", "", 0, "", "", false, false);
    QTest::newRow("highest port") << relay("relay", "65535", "", 0, "", "", false, false);
}

void MailRelaySettingsTest::relayClientReadsWhatIsKept() {
    QFETCH(MailRelaySettings, settings);

    const WriteResult result = settings.save(m_path);

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QCOMPARE(MailRelaySettings::load(m_path), settings);
    const RelayClientReading reading = readWithRelayClient(m_path);
    QVERIFY2(reading.accepted, qPrintable(reading.output));
    QCOMPARE(reading.settings, relayClientView(settings));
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
    // Words are compared exactly, so "LOGIN" is not login. Anything other than the known words
    // counts as plain, index 2, and not as off.
    QTest::newRow("auth in capitals is plain")
        << QByteArray("auth LOGIN\n") << relay("", "", "", 2, "", "", false, false);
    QTest::newRow("unknown auth is plain")
        << QByteArray("auth on\n") << relay("", "", "", 2, "", "", false, false);
    QTest::newRow("tls yes is off, only on is on")
        << QByteArray("tls yes\ntls_starttls on\n") << relay("", "", "", 0, "", "", false, true);
    // Loading does not reconcile the two switches: the stored combination comes back as it is,
    // even if STARTTLS has no effect without TLS.
    QTest::newRow("STARTTLS without TLS loads as stored")
        << QByteArray("tls_starttls on\ntls off\n") << relay("", "", "", 0, "", "", false, true);
    // The later line wins even when it is empty, so "host " clears the "mx" read before it.
    QTest::newRow("key with one space: empty value")
        << QByteArray("host mx\nhost \n") << MailRelaySettings();
    // The four host lines have no space, a tab, three spaces and two spaces. None has exactly one,
    // so only the user line counts.
    QTest::newRow("lines without exactly one space skipped")
        << QByteArray("host\nhost\tmx\n  host mx\nhost a b\nuser u\n")
        << relay("", "", "", 0, "u", "", false, false);
    QTest::newRow("later line wins")
        << QByteArray("port 25\nport 587\n") << relay("", "587", "", 0, "", "", false, false);
    QTest::newRow("keys are case-sensitive")
        << QByteArray("Host mx\nPASSWORD p\n") << MailRelaySettings();
    // The carriage return makes the second line "on\r", which is not "on", so TLS loads as off
    // while the server becomes "mx\r".
    QTest::newRow("CR LF: the carriage return stays in the value")
        << QByteArray("host mx\r\ntls on\r\n") << relay("mx\r", "", "", 0, "", "", false, false);
    // One undecodable byte gives up the whole file: the valid host line before it is not used
    // either.
    QTest::newRow("not UTF-8: defaults")
        << QByteArray("host mx\npassword \xff\n") << MailRelaySettings();
}

void MailRelaySettingsTest::readsFile() {
    QFETCH(QByteArray, content);
    QFETCH(MailRelaySettings, expected);

    // Null content means no file at all, which must load as the defaults.
    if (!content.isNull())
        QVERIFY(writeFile(m_path, content));
    QCOMPARE(MailRelaySettings::load(m_path), expected);
}

void MailRelaySettingsTest::refusesValuesTheFileCannotHold_data() {
    QTest::addColumn<MailRelaySettings>("settings");
    QTest::addColumn<QStringList>("errorParts");
    // Whether the client, given what a save would have written, rejects it or reads another
    // value; not for values the client reads well but this file's reader could not read back,
    // nor for the password, which the client does not show.
    QTest::addColumn<bool>("relayClientMisreads");

    // "password two words" would have two spaces, and the loader skips lines that do not have
    // exactly one. The password would be lost on the next load.
    QTest::newRow("space in password")
        << relay("mx", "25", "a@b", 1, "u", "two words", false, false)
        << QStringList{"password", "a space"} << false;
    // The part after the line feed would become a line of its own, a second auth setting written
    // before the real one.
    QTest::newRow("line feed in server")
        << relay("mx\nauth off", "25", "a@b", 1, "u", "p", false, false)
        << QStringList{"server", "a line feed"} << false;
    QTest::newRow("space in sender") << relay("mx", "25", "Alarm <a@b>", 0, "", "", false, false)
                                     << QStringList{"sender", "a space"} << false;
    // Marked false only because the client's listing omits the password. That it loses these
    // quotes is shown by the test that records a real login.
    QTest::newRow("password in double quotes")
        << relay("mx", "25", "a@b", 1, "u", "\"abc\"", false, false)
        << QStringList{"password", "double quote"} << false;
    QTest::newRow("user in double quotes")
        << relay("mx", "25", "a@b", 1, "\"ops\"", "p", false, false)
        << QStringList{"user", "double quote"} << true;
    QTest::newRow("server ending in a carriage return")
        << relay("mx\r", "25", "a@b", 0, "", "", false, false)
        << QStringList{"server", "end with a carriage return"} << true;
    QTest::newRow("user beginning with a tab")
        << relay("mx", "25", "a@b", 1, "\tops", "p", false, false)
        << QStringList{"user", "begin with a tab"} << true;
    QTest::newRow("sender ending in a tab") << relay("mx", "25", "a@b\t", 0, "", "", false, false)
                                            << QStringList{"sender", "end with a tab"} << true;
    // QStringLiteral keeps all four characters, whereas a plain char literal passed as QString
    // would end at the NUL and leave a harmless "o".
    QTest::newRow("NUL in the user")
        << relay("mx", "25", "a@b", 1, QStringLiteral("o\0ps"), "p", false, false)
        << QStringList{"user", "a NUL character"} << true;
    // Only plain digits from 1 to 65535 are valid: the list has a leading zero, hex, a sign, a
    // service name, both numbers next to the limits and one too large for 32 bits. The message has
    // to name the range each time.
    for (const char *port : {"025", "0x19", "+25", "smtp", "0", "65536", "99999999999"})
        QTest::addRow("port %s", port) << relay("mx", port, "a@b", 0, "", "", false, false)
                                       << QStringList{"port", "1 to 65535"} << true;
}

void MailRelaySettingsTest::refusesValuesTheFileCannotHold() {
    QFETCH(MailRelaySettings, settings);
    QFETCH(QStringList, errorParts);
    QFETCH(bool, relayClientMisreads);

    QVERIFY(writeFile(m_path, "host old\n"));
    const WriteResult result = settings.save(m_path);

    QVERIFY(!result.ok);
    for (const QString &part : errorParts)
        QVERIFY2(result.error.english.contains(part), qPrintable(result.error.english));
    QVERIFY2(!result.error.english.contains(u"two words"),
             qPrintable(result.error.english)); // no secret shown
    QCOMPARE(readFile(m_path), QByteArray("host old\n"));

    if (relayClientMisreads) {
        const QString unchecked = m_dir->filePath(QStringLiteral("unchecked.conf"));
        QVERIFY(writeFile(unchecked, settings.toFileContent()));
        QVERIFY(setMode(unchecked, 0600));
        const RelayClientReading reading = readWithRelayClient(unchecked);
        QVERIFY2(reading.ran, qPrintable(reading.output));
        QVERIFY2(!reading.accepted || reading.settings != relayClientView(settings),
                 qPrintable(reading.output));
    }
}

// Since the client does not show the password in its listing, these rows look at what it sends
// when it logs in.
void MailRelaySettingsTest::passwordReachesTheRelayAsStored_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("sent"); // what a file holding it unchecked makes the client send
    QTest::addColumn<bool>("saved");

    QTest::newRow("quotes and backslashes inside")
        << QStringLiteral("p\\a\"ss\"") << QByteArray("p\\a\"ss\"") << true;
    QTest::newRow("non-ASCII, a tab inside") << QStringLiteral("\u00fcber\tgeheim")
                                             << QByteArray("\xc3\xbc"
                                                           "ber\tgeheim")
                                             << true;
    QTest::newRow("a double quote at the start only")
        << QStringLiteral("\"abc") << QByteArray("\"abc") << true;
    // The client takes the enclosing quotes for its own syntax and sends abc, so a login with the
    // real password would fail. The row above shows that a single quote is sent as it is.
    QTest::newRow("in double quotes") << QStringLiteral("\"abc\"") << QByteArray("abc") << false;
    QTest::newRow("ending in a tab") << QStringLiteral("abc\t") << QByteArray("abc") << false;
}

void MailRelaySettingsTest::passwordReachesTheRelayAsStored() {
    QFETCH(QString, password);
    QFETCH(QByteArray, sent);
    QFETCH(bool, saved);
    RelayLoginRecorder relayServer;
    QVERIFY(relayServer.listen());
    // The recorder must be listening before its port is asked for, because the file has to name
    // that port. Auth index 2 selects plain, and TLS is off for the local connection.
    const MailRelaySettings settings = relay("127.0.0.1", relayServer.port(), "plant@example.org",
                                             2, "plant", password, false, false);

    QCOMPARE(settings.save(m_path).ok, saved);
    // A refused save leaves no file, so the unchecked text is written by hand with the owner-only
    // mode the client insists on.
    if (!saved) {
        QVERIFY(writeFile(m_path, settings.toFileContent()));
        QVERIFY(setMode(m_path, 0600));
    }

    // The comparison is with an optional, so a client that sent no password at all differs from
    // one that sent an empty one.
    QCOMPARE(relayServer.passwordSentWith(m_path), std::optional<QByteArray>(sent));
}

void MailRelaySettingsTest::savedSettingsLoadBackUnchanged() {
    QRandomGenerator random = seededGenerator();
    for (int round = 0; round < 200; ++round) {
        // The client takes a port only as plain digits, so random text would nearly always be
        // refused; texts with a form the client misreads (a leading quote, a tab at an end) are.
        const QString port =
            random.bounded(4) == 0 ? QString() : QString::number(random.bounded(1, 65536));
        const MailRelaySettings settings =
            relay(randomText(random, u" \n"), port, randomText(random, u" \n"), random.bounded(3),
                  randomText(random, u" \n"), randomText(random, u" \n"), random.bounded(2) == 1,
                  random.bounded(2) == 1);
        if (!settings.validate())
            continue;
        const WriteResult result = settings.save(m_path);
        QVERIFY2(result.ok, qPrintable(result.error.english));
        QCOMPARE(MailRelaySettings::load(m_path), settings);
    }
}

void MailRelaySettingsTest::rootSavesAFileTheServersAccountCanUse() {
    // sudo nerolanctl, or a configuration tool with become, saving the relay of a server that
    // runs as nobody: the client, run as nobody, must still take the file. It refuses a file
    // holding a password that is not its own or that others can read.
    constexpr unsigned kServerAccount = 65534;
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("root and setpriv are needed to save as root for another account");
    QTemporaryDir dir(QStringLiteral("/tmp/nerolan-relay-XXXXXX"));
    QVERIFY(dir.isValid());
    QVERIFY(setMode(dir.path(), 0755));
    const QByteArray folder = QFile::encodeName(dir.path());
    QCOMPARE(::chown(folder.constData(), kServerAccount, kServerAccount), 0);
    const QString path = dir.filePath(QStringLiteral("msmtp.conf"));
    QVERIFY(writeFile(path, "host old\n"));
    QVERIFY(setMode(path, 0644)); // as older versions left it
    QCOMPARE(::chown(QFile::encodeName(path).constData(), kServerAccount, kServerAccount), 0);

    const MailRelaySettings settings =
        relay("relay.example.org", "587", "alarm@plant.example", 1, "ops", "secret", true, true);
    const WriteResult result = settings.save(path);

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QVERIFY2(result.notice.english.contains(QLatin1String("0600")),
             qPrintable(result.notice.english));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_uid, uid_t(kServerAccount));
    QCOMPARE(status.st_gid, gid_t(kServerAccount));
    const RelayClientReading reading = readWithRelayClient(path, kServerAccount);
    QVERIFY2(reading.ran && reading.accepted, qPrintable(reading.output));
    QCOMPARE(reading.settings, relayClientView(settings));
}

QTEST_GUILESS_MAIN(MailRelaySettingsTest)
#include "tst_mailRelaySettings.moc"
