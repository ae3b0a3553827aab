// SPDX-License-Identifier: Apache-2.0
// nerolanctl against temporary server roots: what each command does to the server's files,
// byte for byte, what it refuses, the settings lock, and its JSON output.
#include "CtlRunner.h"
#include "ForeignFolderLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// These names do more than build paths: Server::write() narrows the permissions of kMail and kSms,
// and the tests compare against kMain to know which kind of message to expect.
const QString kMain = QStringLiteral("nerolan.conf");
const QString kSerial = QStringLiteral("myserials.conf");
const QString kMail = QStringLiteral("msmtp.conf");
const QString kSms = QStringLiteral("sms.conf");
// The digest of "secret", as the lock stores it.
const QByteArray kLockedLine = "GUIpasswd 5EBE2294ECD0E0F08EAB7690D2A6EE69\n";
const QByteArray kMissing; // null: the file is not there

// The relay file as "mail set" writes it from nothing, with the lines nobody asked for included:
// an empty from, tls on and tls_certcheck on. It serves as the starting content as well as the
// expected one, so a change to the written layout shows up in many rows at once.
const QByteArray kRelayFile = "defaults\n#logfile msmtp.log\naccount nerolan\n"
                              "host smtp.example.com\nport 587\nfrom \nauth login\n"
                              "user alerts\npassword pw\ntls_starttls on\ntls on\n"
                              "tls_certcheck on\naccount default : nerolan\n";

// An empty literal stays an argument of its own, which the rows need to pass "" as a value.
QStringList args(std::initializer_list<const char *> words) {
    QStringList list;
    for (const char *word : words)
        list << QString::fromUtf8(word);
    return list;
}

// A throwaway server root with helpers to fill, read and run against it. Each object has its own
// temporary folder, which is deleted with it, so two of them in one test share nothing.
class Server {
public:
    Server()
        : root(makeServerRoot(dir.path())) {
        // A port nothing listens on: the logging switches find no running server.
        QTcpServer probe;
        // Listening without a port number lets the system pick a free one. The probe closes when
        // the constructor ends, which leaves a number that was just free and that nobody answers
        // on.
        probe.listen(QHostAddress::LocalHost);
        closedPort = QString::number(probe.serverPort());
    }
    QString path(const QString &file) const {
        return root + QStringLiteral("/Contents/nerolan/conf/") + file;
    }
    // Null content means that the file shall not exist, while empty content creates an empty file.
    // The QVERIFY macros return only from this helper: a failure is recorded, but the calling test
    // goes on.
    void write(const QString &file, const QByteArray &content) const {
        if (content.isNull())
            return;
        QFile out(path(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        // As the relay client requires of its file; a readable one draws a warning.
        if (file == kMail || file == kSms)
            QVERIFY(out.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    // Gives null when the file cannot be opened. QByteArray treats null and empty as equal, so a
    // test that must tell an absent file from an empty one has to ask for its existence as well.
    QByteArray read(const QString &file) const {
        QFile in(path(file));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Puts the root and the closed port in front of the command. A test that needs a listening
    // control port calls runCtl() itself with its own options.
    CtlRun run(const QStringList &arguments, const QByteArray &input = {}) const {
        return runCtl(QStringList{QStringLiteral("--server-root"), root,
                                  QStringLiteral("--control-port"), closedPort} +
                          arguments,
                      input);
    }

    // The order of these members matters: they are initialised as declared, and root is built from
    // dir.path(), so dir has to come first.
    QTemporaryDir dir;
    QString root;
    QString closedPort;
};

} // namespace

// Has no fields and no init(): each test builds the servers it needs as local objects, so the
// tests can run alone or in any order.
class CtlFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changesFilesByteForByte_data();
    void changesFilesByteForByte();
    void leavesAFileInPlaceUntouched_data();
    void leavesAFileInPlaceUntouched();
    void dryRunAnswersAsTheRealRunAndWritesNothing_data();
    void dryRunAnswersAsTheRealRunAndWritesNothing();
    void diffShowsTheChangeWithSecretsMasked_data();
    void diffShowsTheChangeWithSecretsMasked();
    void emptyValueIsRefusedLikeAnEmptySecret_data();
    void emptyValueIsRefusedLikeAnEmptySecret();
    void switchNotStoredIsNotSent();
    void lockGovernsOnlyGeneralSettings_data();
    void lockGovernsOnlyGeneralSettings();
    void foldersAreCreatedAndStored_data();
    void foldersAreCreatedAndStored();
    void refusesArgumentsThatAreNotUtf8_data();
    void refusesArgumentsThatAreNotUtf8();
    void narrowsALooseRelayFileAndSaysSo();
    void showsNoSecret();
    void jsonIsOneStrictObject_data();
    void jsonIsOneStrictObject();
    void jsonHasOneTypePerKind_data();
    void jsonHasOneTypePerKind();
    void testSmsEndsWhileTheServerKeepsTheConnection();
    void testMailFailureSaysWhatTheToolWrote_data();
    void testMailFailureSaysWhatTheToolWrote();
    void refusesWithoutServerOrReadableFile();
    void needsNoGuiLibraryNorDisplay();
    void helpMakesAManPage();
};

// One row is one command run on one file. A null "after" says that the file must not exist
// afterwards, and an empty "errorHas" says that standard error must stay empty, so successful rows
// also prove the absence of warnings. For refused rows "after" repeats "before".
void CtlFilesTest::changesFilesByteForByte_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("errorHas");

    const QByteArray none;
    // General settings: the panel's rules.
    QTest::newRow("port in place")
        << kMain << QByteArray("http_port 80\nlang en\n") << args({"set", "http_port", "8080"})
        << none << 0 << QByteArray("http_port 8080\nlang en\n") << QString();
    QTest::newRow("language") << kMain << QByteArray("lang en\n") << args({"set", "lang", "jp"})
                              << none << 0 << QByteArray("lang jp\n") << QString();
    // "off" is a word of the command only; the file stores it as -1. A typed negative number is
    // refused further down.
    QTest::newRow("size off") << kMain << QByteArray("maxDbSize 500\n")
                              << args({"set", "maxDbSize", "off"}) << none << 0
                              << QByteArray("maxDbSize -1\n") << QString();
    QTest::newRow("size") << kMain << QByteArray("maxDbSize -1\n")
                          << args({"set", "maxDbSize", "250"}) << none << 0
                          << QByteArray("maxDbSize 250\n") << QString();
    QTest::newRow("project lock appended")
        << kMain << QByteArray("") << args({"set", "projectLock", "on"}) << none << 0
        << QByteArray("projectLock 1\n") << QString();
    // The key is matched whole: logAlarm starts with the same four letters and comes first, so a
    // match by prefix would change the wrong line. The control port is closed here, and the
    // command still exits with 0 because the value was stored.
    QTest::newRow("switch stored, server away, neighbour kept")
        << kMain << QByteArray("logAlarm 1\nlogA 1\n") << args({"set", "logA", "off"}) << none << 0
        << QByteArray("logAlarm 1\nlogA 0\n") << QString();

    const QByteArray ports("http_port 80\n");
    // 65536 is one above the largest TCP port, 65535, and the next row goes below zero. Both must
    // leave the old 80 in place.
    QTest::newRow("port too high") << kMain << ports << args({"set", "http_port", "65536"}) << none
                                   << 1 << ports << QStringLiteral("http_port");
    QTest::newRow("port negative") << kMain << ports << args({"set", "http_port", "-1"}) << none
                                   << 1 << ports << QStringLiteral("http_port");
    // The value ends in the letter o. A parser that stops at the first bad character would store
    // port 8.
    QTest::newRow("port not integer") << kMain << ports << args({"set", "http_port", "8o"}) << none
                                      << 1 << ports << QStringLiteral("not a whole number");
    // Stored as the nearest 32-bit limit it would be another size than the one given.
    QTest::newRow("size beyond the file's range")
        << kMain << QByteArray("maxDbSize 250\n") << args({"set", "maxDbSize", "4294967296"})
        << none << 1 << QByteArray("maxDbSize 250\n") << QStringLiteral("largest size");
    QTest::newRow("port beyond 32 bits")
        << kMain << ports << args({"set", "http_port", "99999999999"}) << none << 1 << ports
        << QStringLiteral("http_port");
    QTest::newRow("language not offered") << kMain << ports << args({"set", "lang", "fr"}) << none
                                          << 1 << ports << QStringLiteral("en ge jp cs zh");
    QTest::newRow("negative size") << kMain << ports << args({"set", "maxDbSize", "-5"}) << none
                                   << 1 << ports << QStringLiteral("maxDbSize");
    QTest::newRow("switch word") << kMain << ports << args({"set", "logU", "yes"}) << none << 1
                                 << ports << QStringLiteral("neither on nor off");
    QTest::newRow("unknown key") << kMain << ports << args({"set", "colour", "red"}) << none << 1
                                 << ports << QStringLiteral("unknown key \"colour\"");
    // pFolder is a real key of the file, but it is set through the folder command, which also
    // creates the folder. The error has to send the user there.
    QTest::newRow("folder key points to folder")
        << kMain << ports << args({"set", "pFolder", "/x"}) << none << 1 << ports
        << QStringLiteral("folder project");
    // Exit status 2 is for a command line that is put together wrongly, 1 for a well-formed one
    // that was refused.
    QTest::newRow("usage") << kMain << ports << args({"set", "http_port"}) << none << 2 << ports
                           << QStringLiteral("set takes KEY VALUE");

    // The settings lock: the digest of the password, never the password.
    QTest::newRow("lock") << kMain << ports << args({"lock"}) << QByteArray("secret\n") << 0
                          << ports + kLockedLine << QString();
    QTest::newRow("lock empty password") << kMain << ports << args({"lock"}) << QByteArray("\n")
                                         << 1 << ports << QStringLiteral("no password");
    QTest::newRow("lock twice") << kMain << kLockedLine << args({"lock"}) << QByteArray("other\n")
                                << 1 << kLockedLine << QStringLiteral("locked already");
    // Unlocking empties the value and keeps the key, so the line ends in a space. Other tests use
    // this same line as the unlocked state.
    QTest::newRow("unlock") << kMain << kLockedLine << args({"unlock"}) << QByteArray("secret\n")
                            << 0 << QByteArray("GUIpasswd \n") << QString();
    // Only the first letter differs from "secret". The digest is compared, so case matters, and a
    // wrong password leaves the lock as it is.
    QTest::newRow("unlock letter case differs")
        << kMain << kLockedLine << args({"unlock"}) << QByteArray("Secret\n") << 1 << kLockedLine
        << QStringLiteral("Wrong Password entered!");
    // No input at all is handled like an empty line: there is no password to compare, and the lock
    // stays.
    QTest::newRow("unlock without input") << kMain << kLockedLine << args({"unlock"}) << none << 1
                                          << kLockedLine << QStringLiteral("no password");

    // Serial ports.
    QTest::newRow("serial new file") << kSerial << kMissing << args({"serial", "3", "PLC"}) << none
                                     << 0 << QByteArray("3,/dev/ttyRS485p2,PLC\n") << QString();
    // The new slot is smaller than the stored one and must come out first, since the file is
    // rewritten in slot order and not appended to.
    QTest::newRow("serial added in slot order")
        << kSerial << QByteArray("4,/dev/ttyHS3,Scale\n") << args({"serial", "1", "Modem"}) << none
        << 0 << QByteArray("1,/dev/ttyS0,Modem\n4,/dev/ttyHS3,Scale\n") << QString();
    const QByteArray oneSlot("1,/dev/ttyS0,Modem\n");
    // Slot 1 is the only one filled, so clearing it would leave no line to write, and a map
    // without texts leaves the file as it is. The command must report that and name the file
    // instead of exiting with 0.
    QTest::newRow("serial last slot not cleared")
        << kSerial << oneSlot << args({"serial", "1", ""}) << none << 1 << oneSlot << kSerial;
    QTest::newRow("serial comma") << kSerial << oneSlot << args({"serial", "2", "a,b"}) << none << 1
                                  << oneSlot << QStringLiteral("a comma");
    QTest::newRow("serial slot 6") << kSerial << oneSlot << args({"serial", "6", "x"}) << none << 1
                                   << oneSlot << QStringLiteral("0 to 5");

    // Mail relay: the password only from standard input.
    QTest::newRow("mail set") << kMail << kMissing
                              << args({"mail", "set", "host=smtp.example.com", "port=587",
                                       "auth=login", "user=alerts", "starttls=on",
                                       "--password-stdin"})
                              << QByteArray("pw\n") << 0 << kRelayFile << QString();
    QTest::newRow("mail space") << kMail << kRelayFile << args({"mail", "set", "host=a b"}) << none
                                << 1 << kRelayFile << QStringLiteral("a space");
    // A password among the arguments could be read in the process list, so the key is refused and
    // the error names the option that reads standard input.
    QTest::newRow("mail password argument")
        << kMail << kRelayFile << args({"mail", "set", "password=x"}) << none << 1 << kRelayFile
        << QStringLiteral("--password-stdin");
    // Decoded anyway, the relay would be logged into with another password.
    QTest::newRow("mail password not UTF-8")
        << kMail << kRelayFile << args({"mail", "set", "--password-stdin"})
        << QByteArray("p\xffw\n") << 1 << kRelayFile << QStringLiteral("not valid UTF-8");
    QTest::newRow("mail auth") << kMail << kRelayFile << args({"mail", "set", "auth=oauth"}) << none
                               << 1 << kRelayFile << QStringLiteral("none, plain or login");
    QTest::newRow("mail unknown key") << kMail << kRelayFile << args({"mail", "set", "hots=x"})
                                      << none << 1 << kRelayFile << QStringLiteral("unknown key");
    // STARTTLS without TLS would send the password in clear text: refused on the file as it
    // would be, whether the pair is given at once or half of it is stored already.
    QTest::newRow("mail tls off under stored starttls")
        << kMail << kRelayFile << args({"mail", "set", "tls=off"}) << none << 1 << kRelayFile
        << QStringLiteral("clear text");
    QTest::newRow("mail tls off and starttls on at once")
        << kMail << kMissing << args({"mail", "set", "tls=off", "starttls=on"}) << none << 1
        << kMissing << QStringLiteral("clear text");
    // The line feed in front of "tls on" is needed: "tls_starttls on" ends in the same letters,
    // and without it the replacement would switch that line off too.
    const QByteArray clearTextRelay = QByteArray(kRelayFile).replace("\ntls on\n", "\ntls off\n");
    // The argument touches neither of the two keys. The rule is applied to the merged file, so any
    // change is held up until the pair is put right.
    QTest::newRow("mail stored pair holds up other changes")
        << kMail << clearTextRelay << args({"mail", "set", "user=ops"}) << none << 1
        << clearTextRelay << QStringLiteral("tls=on or starttls=off");
    // Turning tls on removes the conflict, and the result must equal kRelayFile byte for byte:
    // nothing else moves.
    QTest::newRow("mail stored pair mended")
        << kMail << clearTextRelay << args({"mail", "set", "tls=on"}) << none << 0 << kRelayFile
        << QString();
    // An empty secret on standard input is refused; clearing one takes its own option.
    QTest::newRow("mail empty password")
        << kMail << kRelayFile << args({"--password-stdin", "mail", "set"}) << QByteArray("\n") << 1
        << kRelayFile << QStringLiteral("--clear-password");
    QTest::newRow("mail password cleared")
        << kMail << kRelayFile << args({"mail", "set", "--clear-password"}) << none << 0
        << QByteArray(kRelayFile).replace("password pw\n", "password \n") << QString();
    // Status 2, because the two options contradict each other whatever the input holds. The
    // password sent along must not be stored.
    QTest::newRow("mail clear and read at once")
        << kMail << kRelayFile << args({"mail", "set", "--clear-password", "--password-stdin"})
        << QByteArray("pw2\n") << 2 << kRelayFile << QStringLiteral("exclude each other");

    // SMS modem: the PIN only from standard input; choices from their lists.
    QTest::newRow("sms set")
        << kSms << kMissing
        << args({"sms", "set", "smsc=+4917", "rate=5", "port=/dev/ttyUSB0", "speed=9600",
                 "parity=on", "--pin-stdin"})
        << QByteArray("1234\n") << 0
        << QByteArray("pin 1234\nsmsc +4917\nrate 5\nport /dev/ttyUSB0\nspeed 9600\nparity Yes\n"
                      "stopbit 1\ndatabit 8\nflow Off\nxflow Off\n")
        << QString();
    QTest::newRow("sms PIN not UTF-8")
        << kSms << kMissing << args({"sms", "set", "--pin-stdin"}) << QByteArray("12\xe9\n") << 1
        << kMissing << QStringLiteral("not valid UTF-8");
    QTest::newRow("sms speed not listed") << kSms << kMissing << args({"sms", "set", "speed=12345"})
                                          << none << 1 << kMissing << QStringLiteral("speed");
    // A single argument with a line feed in it. Stored as given, it would become two lines and set
    // the rate as well.
    QTest::newRow("sms line feed") << kSms << kMissing << args({"sms", "set", "smsc=1\nrate 9"})
                                   << none << 1 << kMissing << QStringLiteral("a line feed");
    const QByteArray modem("pin 1234\nsmsc +4917\nrate 5\nport /dev/ttyUSB0\nspeed 9600\n"
                           "parity Yes\nstopbit 1\ndatabit 8\nflow Off\nxflow Off\n");
    QTest::newRow("sms empty PIN")
        << kSms << modem << args({"sms", "set", "--pin-stdin"}) << QByteArray("\n") << 1 << modem
        << QStringLiteral("--clear-pin");
    // Everything after the first line feed is what remains: the PIN line goes away whole, unlike
    // the relay's password line, which stays with an empty value.
    QTest::newRow("sms PIN cleared") << kSms << modem << args({"sms", "set", "--clear-pin"}) << none
                                     << 0 << modem.mid(modem.indexOf('\n') + 1) << QString();
}

void CtlFilesTest::changesFilesByteForByte() {
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, after);
    QFETCH(QString, errorHas);

    Server server;
    server.write(file, before);
    const CtlRun run = server.run(arguments, input);
    // QVERIFY2 and not QCOMPARE, so that a failing row prints what the program wrote to standard
    // error.
    QVERIFY2(run.exitCode == exitCode, run.err.constData());
    QCOMPARE(server.read(file), after);
    // The content check above cannot tell an absent file from an empty one, since both read back
    // as empty. This line makes sure that a refused command created none.
    QCOMPARE(QFileInfo::exists(server.path(file)), !after.isNull());
    if (errorHas.isEmpty())
        QVERIFY2(run.err.isEmpty(), run.err.constData());
    else
        QVERIFY2(QString::fromUtf8(run.err).contains(errorHas), run.err.constData());
    // Secrets given on standard input never come back out.
    if (!input.trimmed().isEmpty())
        QVERIFY(!(run.out + run.err).contains(input.trimmed()));
}

namespace {

// What would tell a rewritten file from an untouched one: a new inode from the rename, new
// time stamps (to the nanosecond), a mode changed in place (the status change time).
struct FileStamp {
    ino_t inode = 0;
    timespec modified{};
    timespec statusChanged{};
    mode_t mode = 0;

    // A file that cannot be looked at gives the default stamp, so two looks at an absent file
    // compare equal and a file that appears in between does not.
    static FileStamp of(const QString &path) {
        struct stat status {};
        FileStamp stamp;
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return stamp;
        stamp.inode = status.st_ino;
        stamp.modified = status.st_mtim;
        stamp.statusChanged = status.st_ctim;
        // Keeps the permission bits and the set-id and sticky bits, and drops the file type.
        stamp.mode = status.st_mode & 07777;
        return stamp;
    }
    // Reading a file changes none of the compared values, as the access time is left out. A test
    // may therefore read the content between two stamps.
    bool operator==(const FileStamp &other) const {
        return inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               statusChanged.tv_sec == other.statusChanged.tv_sec &&
               statusChanged.tv_nsec == other.statusChanged.tv_nsec && mode == other.mode;
    }
};

} // namespace

// "changed" is both the value that the JSON reply must give and what the test must find on disk.
// An empty "existingFolder" means that no folder is made beforehand.
void CtlFilesTest::leavesAFileInPlaceUntouched_data() {
    // "@DIR@" stands for a folder in the test's own temporary folder.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("mode"); // 0: as Server::write leaves it
    QTest::addColumn<QString>("existingFolder");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("changed");

    const QByteArray none;
    const QByteArray ports("http_port 8080\nlang en\n");
    QTest::newRow("port in place") << kMain << ports << 0 << QString()
                                   << args({"set", "http_port", "8080"}) << none << false;
    // "+8080" and the stored "8080" are the same number, and the number is compared, so nothing is
    // written and the text is not normalised either.
    QTest::newRow("port given with a sign") << kMain << ports << 0 << QString()
                                            << args({"set", "http_port", "+8080"}) << none << false;
    QTest::newRow("port moved") << kMain << ports << 0 << QString()
                                << args({"set", "http_port", "8081"}) << none << true;
    QTest::newRow("size off in place") << kMain << QByteArray("maxDbSize -1\n") << 0 << QString()
                                       << args({"set", "maxDbSize", "off"}) << none << false;
    QTest::newRow("project lock in place") << kMain << QByteArray("projectLock 1\n") << 0
                                           << QString() << args({"set", "projectLock", "on"})
                                           << none << false;
    QTest::newRow("key appended") << kMain << ports << 0 << QString()
                                  << args({"set", "projectLock", "on"}) << none << true;
    // The switches: one in place sends nothing to the server; one that changes is sent.
    QTest::newRow("switch in place") << kMain << QByteArray("logA 0\n") << 0 << QString()
                                     << args({"set", "logA", "off"}) << none << false;
    QTest::newRow("switch turned") << kMain << QByteArray("logA 0\n") << 0 << QString()
                                   << args({"set", "logA", "on"}) << none << true;
    // The command is given the parent folder and stores it with "/prj" added. The stored path
    // therefore equals what the command would write, and with the folder present there is nothing
    // to do.
    QTest::newRow("folder in place")
        << kMain << QByteArray("pFolder @DIR@/prj\n") << 0 << QStringLiteral("@DIR@/prj")
        << args({"folder", "project", "@DIR@"}) << none << false;
    // The file holds the path, but the folder had to be made: a change all the same.
    QTest::newRow("folder made, file in place")
        << kMain << QByteArray("pFolder @DIR@/prj\n") << 0 << QString()
        << args({"folder", "project", "@DIR@"}) << none << true;
    // This choice owns two keys. The ftpuser folder does not exist here, and that alone must not
    // count as something to change.
    QTest::newRow("data-log folders in place")
        << kMain << QByteArray("dbPath @DIR@\nuserFtpDir @DIR@/ftpuser\n") << 0
        << QStringLiteral("@DIR@") << args({"folder", "datalog", "@DIR@"}) << none << false;
    // dbPath is right already, but the userFtpDir line is not there yet, so one of the two keys is
    // still to be written.
    QTest::newRow("data-log folder, FTP folder missing")
        << kMain << QByteArray("dbPath @DIR@\n") << 0 << QStringLiteral("@DIR@")
        << args({"folder", "datalog", "@DIR@"}) << none << true;
    // Locking again with the password in force counts as done. With another password it is
    // refused, which the byte-for-byte table covers.
    QTest::newRow("lock in place") << kMain << kLockedLine << 0 << QString() << args({"lock"})
                                   << QByteArray("secret\n") << false;
    QTest::newRow("lock") << kMain << ports << 0 << QString() << args({"lock"})
                          << QByteArray("secret\n") << true;
    // There is no lock, so no password is asked for: the empty input must not lead to an error.
    QTest::newRow("unlock in place") << kMain << ports << 0 << QString() << args({"unlock"}) << none
                                     << false;
    QTest::newRow("serial in place") << kSerial << QByteArray("3,/dev/ttyRS485p2,PLC\n") << 0
                                     << QString() << args({"serial", "3", "PLC"}) << none << false;
    QTest::newRow("serial renamed") << kSerial << QByteArray("3,/dev/ttyRS485p2,PLC\n") << 0
                                    << QString() << args({"serial", "3", "Meter"}) << none << true;
    // The password given equals the stored one, so even a secret read from standard input does not
    // force a write.
    QTest::newRow("mail in place, password given")
        << kMail << kRelayFile << 0 << QString()
        << args({"mail", "set", "host=smtp.example.com", "starttls=on", "--password-stdin"})
        << QByteArray("pw\n") << false;
    QTest::newRow("mail new password") << kMail << kRelayFile << 0 << QString()
                                       << args({"mail", "set", "--password-stdin"})
                                       << QByteArray("pw2\n") << true;
    // Same bytes, but the relay client would refuse a file others can read: narrowed.
    QTest::newRow("mail in place, mode too loose")
        << kMail << kRelayFile << 0644 << QString() << args({"mail", "set", "port=587"}) << none
        << true;
    const QByteArray modem("pin 1234\nsmsc +4917\nrate 5\nport /dev/ttyUSB0\nspeed 9600\n"
                           "parity Yes\nstopbit 1\ndatabit 8\nflow Off\nxflow Off\n");
    // A PIN file keeps the mode the operator gave it.
    QTest::newRow("sms in place, readable by group")
        << kSms << modem << 0640 << QString() << args({"sms", "set", "rate=5", "--pin-stdin"})
        << QByteArray("1234\n") << false;
    QTest::newRow("sms rate") << kSms << modem << 0 << QString() << args({"sms", "set", "rate=6"})
                              << none << true;
}

// Runs a command once and compares three accounts of it: the "changed" field, the traces on disk,
// and what reached the control port. It then runs the same command a second time, when nothing may
// be left to do.
void CtlFilesTest::leavesAFileInPlaceUntouched() {
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(int, mode);
    QFETCH(QString, existingFolder);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, changed);

    Server server;
    const QString folder = server.dir.path() + QStringLiteral("/data");
    // replace() works in place, so it is applied to a copy. The path is encoded as the file system
    // has it, since the file holds bytes.
    server.write(file, QByteArray(before).replace("@DIR@", QFile::encodeName(folder)));
    if (mode != 0)
        QVERIFY(::chmod(QFile::encodeName(server.path(file)).constData(), mode_t(mode)) == 0);
    if (!existingFolder.isEmpty())
        QVERIFY(QDir().mkpath(QString(existingFolder).replace(QStringLiteral("@DIR@"), folder)));
    arguments.replaceInStrings(QStringLiteral("@DIR@"), folder);
    // The content, the folder's entries and the stamp are taken after all preparation and just
    // before the run. A chmod or mkpath after this point would look like the command's doing.
    const QByteArray content = server.read(file);
    const QDir conf(QFileInfo(server.path(file)).absolutePath());
    const QStringList entries = conf.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    const FileStamp stamp = FileStamp::of(server.path(file));
    const bool folderExisted = QFileInfo::exists(folder);
    // A server that listens but never answers: whatever the command sends stays in its queue.
    QTcpServer controlPort;
    QVERIFY(controlPort.listen(QHostAddress::LocalHost));
    const QStringList serverOptions{QStringLiteral("--server-root"), server.root,
                                    QStringLiteral("--control-port"),
                                    QString::number(controlPort.serverPort())};

    const CtlRun run =
        runCtl(serverOptions + QStringList{QStringLiteral("--json")} + arguments, input);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QString error;
    const QJsonObject object = run.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(object.value(u"changed"), QJsonValue(changed));
    // Either sign is enough. In the row with the loose mode the bytes stay equal and only the
    // stamp gives the change away.
    const bool fileTouched =
        !(FileStamp::of(server.path(file)) == stamp) || server.read(file) != content;
    // A folder counts as made only if it was not there before. For that row the file's stamp is
    // unchanged and this alone makes "changed" true.
    const bool folderMade = !folderExisted && QFileInfo(folder).isDir();
    QCOMPARE(fileTouched || folderMade, changed);
    // No temporary file came and went (the folder's own time would not show one).
    if (!changed)
        QCOMPARE(conf.entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
    // The field appears only for the logging switches, so its presence tells the two kinds of row
    // apart without another column.
    const bool isSwitch = object.contains(u"serverTold");
    if (isSwitch)
        QCOMPARE(object.value(u"serverTold"), QJsonValue(changed));
    // The listening socket queues connections in the kernel without any event loop, and the
    // command has already ended. A wait of zero is therefore enough to see whether it connected.
    QCOMPARE(controlPort.waitForNewConnection(0) || controlPort.hasPendingConnections(),
             isSwitch && changed);

    // Run again, as a configuration tool does on its next pass: nothing is left to change, and
    // the plain output says so in a line of its own.
    const FileStamp settled = FileStamp::of(server.path(file));
    // Without --json this time, so the last line of the plain text can be checked too. The same
    // input is sent again, as the secret has to match once more.
    const CtlRun again = runCtl(serverOptions + arguments, input);
    QVERIFY2(again.exitCode == 0, again.err.constData());
    QVERIFY2(again.out.endsWith("\nunchanged: nothing was written\n"), again.out.constData());
    QVERIFY(FileStamp::of(server.path(file)) == settled);
    if (!input.trimmed().isEmpty())
        QVERIFY(!(run.out + again.out + again.err).contains(input.trimmed()));
}

// Refused commands are included on purpose: a dry run has to give the same error and exit status
// as the real one. "@DIR@" becomes the temporary folder, and "@LINK@" as content asks for a
// symbolic link in place of the file.
void CtlFilesTest::dryRunAnswersAsTheRealRunAndWritesNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    const QByteArray none;
    const QByteArray ports("http_port 80\nlang en\nlogA 0\n");
    QTest::newRow("port") << kMain << ports << args({"set", "http_port", "8080"}) << none;
    QTest::newRow("port in place") << kMain << ports << args({"set", "http_port", "80"}) << none;
    QTest::newRow("value refused") << kMain << ports << args({"set", "lang", "xx"}) << none;
    QTest::newRow("settings locked") << kMain << kLockedLine << args({"set", "lang", "jp"}) << none;
    // The server is told nothing: it would run with a switch that was never stored.
    QTest::newRow("switch") << kMain << ports << args({"set", "logA", "on"}) << none;
    // Two keys of one file, and a folder that is not made.
    QTest::newRow("data-log folder") << kMain << ports << args({"folder", "datalog", "@DIR@"})
                                     << none;
    // The test makes "plain" a regular file, so no folder can be created below it. The dry run has
    // to find that out without trying.
    QTest::newRow("folder in the way of a file")
        << kMain << ports << args({"folder", "project", "@DIR@/plain/sub"}) << none;
    QTest::newRow("lock") << kMain << ports << args({"lock"}) << QByteArray("secret\n");
    QTest::newRow("lock with another password")
        << kMain << kLockedLine << args({"lock"}) << QByteArray("other\n");
    QTest::newRow("unlock, wrong password")
        << kMain << kLockedLine << args({"unlock"}) << QByteArray("Secret\n");
    QTest::newRow("unlock") << kMain << kLockedLine << args({"unlock"}) << QByteArray("secret\n");
    QTest::newRow("serial") << kSerial << kMissing << args({"serial", "3", "PLC"}) << none;
    // tls=off is harmless by itself and is refused only together with the stored starttls. The row
    // fails if a dry run checks the arguments without the file.
    QTest::newRow("mail rules on the merged file")
        << kMail << kRelayFile << args({"mail", "set", "tls=off"}) << none;
    QTest::newRow("mail password") << kMail << kRelayFile
                                   << args({"mail", "set", "--password-stdin"})
                                   << QByteArray("pw2\n");
    QTest::newRow("sms") << kSms << kMissing << args({"sms", "set", "rate=5"}) << none;
    // The file itself is checked as a write checks it.
    QTest::newRow("file is a link") << kSerial << QByteArray("@LINK@")
                                    << args({"serial", "1", "Meter"}) << none;
}

// Runs the same command twice, each time in a new server root, so the real run cannot be affected
// by the dry one. Index 0 of both arrays is the dry run and index 1 the real run; they are
// compared after the loop.
void CtlFilesTest::dryRunAnswersAsTheRealRunAndWritesNothing() {
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    QString answers[2];
    int exitCodes[2] = {};
    for (const bool dryRun : {true, false}) {
        Server server;
        const QString folder = server.dir.path() + QStringLiteral("/data");
        // Opening for writing creates the empty file, and the temporary QFile closes it at the end
        // of the statement. Each row gets it, though only the two rows with an obstacle use it.
        QVERIFY(QFile(server.dir.path() + QStringLiteral("/plain")).open(QIODevice::WriteOnly));
        if (before == "@LINK@") {
            // Makes the settings file a symbolic link to "plain". The target lies outside the
            // configuration folder, so a write through the link would change it there.
            QVERIFY(QFile(server.dir.path() + QStringLiteral("/plain"))
                        .link(server.path(file)));
        } else {
            server.write(file, before);
        }
        QStringList given = arguments;
        given.replaceInStrings(QStringLiteral("@DIR@"), server.dir.path());
        // Both listings and the stamp come after the preparation. The second listing is of the
        // temporary folder itself, where a folder made by the command would show.
        const QDir conf(QFileInfo(server.path(kMain)).absolutePath());
        const QStringList entries = conf.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        const QStringList made = QDir(server.dir.path()).entryList(QDir::AllEntries);
        const FileStamp stamp = FileStamp::of(server.path(file));
        // Unlike Server's closed port, this one listens, so a message that the dry run should not
        // send would get through and be noticed.
        QTcpServer controlPort;
        QVERIFY(controlPort.listen(QHostAddress::LocalHost));

        QStringList options{QStringLiteral("--server-root"), server.root,
                            QStringLiteral("--control-port"),
                            QString::number(controlPort.serverPort()), QStringLiteral("--json")};
        if (dryRun)
            options << QStringLiteral("--dry-run");
        const CtlRun run = runCtl(options + given, input);
        QString error;
        QJsonObject object = run.json(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        exitCodes[dryRun ? 0 : 1] = run.exitCode;
        // Apart from what only a real run has to say about the server, the same answer.
        const QJsonValue dryRunField = object.take(u"dryRun");
        const bool serverTold = object.take(u"serverTold").toBool(false);
        object.remove(QStringLiteral("serverAnswered"));
        // The two roots have different random names, and messages may quote them. Putting "@DIR@"
        // back in their place makes the answers comparable as text.
        answers[dryRun ? 0 : 1] = QString::fromUtf8(QJsonDocument(object).toJson())
                                      .replace(server.dir.path(), QStringLiteral("@DIR@"));
        if (!dryRun)
            continue;
        QCOMPARE(dryRunField, QJsonValue(true));
        QVERIFY(!serverTold);
        QVERIFY(!controlPort.waitForNewConnection(0) && !controlPort.hasPendingConnections());
        // Read through the link, the file shows the empty target, not the marker text.
        QCOMPARE(server.read(file), before == "@LINK@" ? QByteArray() : before);
        QVERIFY(FileStamp::of(server.path(file)) == stamp);
        QCOMPARE(conf.entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries);
        QCOMPARE(QDir(server.dir.path()).entryList(QDir::AllEntries), made); // no folder made
    }
    QCOMPARE(exitCodes[0], exitCodes[1]);
    QCOMPARE(answers[0], answers[1]);
}

// "after" is the file's content once the real run is done, with the secrets in clear; the test
// masks it before comparing it with the output.
void CtlFilesTest::diffShowsTheChangeWithSecretsMasked_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("after");

    QByteArray settings;
    for (int line = 0; line < 12; ++line)
        settings += "key" + QByteArray::number(line) + " value\n";
    const QByteArray none;
    QTest::newRow("one line") << kMain << settings << args({"set", "lang", "jp"}) << none
                              << settings + "lang jp\n";
    // Two keys far apart: two hunks, as diff -u cuts them.
    QTest::newRow("two hunks") << kMain << QByteArray("dbPath /old\n") + settings
                               << args({"folder", "datalog", "@DIR@"}) << none
                               << QByteArray("dbPath @DIR@\n") + settings +
                                      "userFtpDir @DIR@/ftpuser\n";
    QTest::newRow("new file") << kSerial << kMissing << args({"serial", "0", "Meter"}) << none
                              << QByteArray("0,/dev/ttyRS485p1,Meter\n");
    // Both passwords are masked to the same text, so a diff of the masked files would show
    // nothing. The program must still show that the line changes, and the test has its own
    // expected text for this row.
    QTest::newRow("password changed")
        << kMail << kRelayFile << args({"mail", "set", "--password-stdin"})
        << QByteArray("pw2\n") << QByteArray(kRelayFile).replace("password pw\n", "password pw2\n");
    QTest::newRow("unchanged") << kMain << settings << args({"set", "http_port", "80"}) << none
                               << settings + "http_port 80\n";
}

void CtlFilesTest::diffShowsTheChangeWithSecretsMasked() {
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, after);

    Server server;
    server.write(file, before);
    arguments.replaceInStrings(QStringLiteral("@DIR@"), server.dir.path());
    after.replace("@DIR@", QFile::encodeName(server.dir.path()));
    // The "unchanged" row's value is in place once a first run has stored it.
    if (QTest::currentDataTag() == QByteArrayLiteral("unchanged")) {
        QCOMPARE(server.run(arguments).exitCode, 0);
        before = after;
    }
    const CtlRun plain = server.run(QStringList{QStringLiteral("--dry-run"),
                                                QStringLiteral("--diff")} + arguments, input);
    QVERIFY2(plain.exitCode == 0, plain.err.constData());
    const CtlRun json = server.run(QStringList{QStringLiteral("--json"), QStringLiteral("--diff")} +
                                       arguments,
                                   input);
    QVERIFY2(json.exitCode == 0, json.err.constData());
    QCOMPARE(server.read(file), after);
    QString error;
    const QJsonObject object = json.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const auto masked = [](QByteArray text) {
        return QString::fromUtf8(text.replace("password pw2\n", "password ********\n")
                                     .replace("password pw\n", "password ********\n"));
    };
    QCOMPARE(object.value(u"before"),
             before.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(masked(before)));
    QCOMPARE(object.value(u"after"), QJsonValue(masked(after)));
    QVERIFY(!(plain.out + json.out).contains("pw"));

    // The plain diff is what diff -u prints for the masked texts, from its first hunk on.
    QTemporaryDir texts;
    QVERIFY(texts.isValid());
    const QString beforePath = texts.filePath(QStringLiteral("before"));
    const QString afterPath = texts.filePath(QStringLiteral("after"));
    for (const auto &[path, text] :
         {std::pair(beforePath, before.isNull() ? QString() : masked(before)),
          std::pair(afterPath, masked(after))}) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    }
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), beforePath, afterPath});
    QVERIFY(diff.waitForFinished(30000));
    QByteArray expected = diff.readAllStandardOutput();
    expected = expected.mid(expected.indexOf("\n@@") + 1);
    QByteArray shown = plain.out;
    const qsizetype hunks = shown.indexOf("\n@@");
    shown = hunks < 0 ? QByteArray() : shown.mid(hunks + 1, shown.indexOf("\ndry run:") - hunks);
    if (QTest::currentDataTag() == QByteArrayLiteral("password changed"))
        expected = "@@ -6,7 +6,7 @@\n from \n auth login\n user alerts\n-password ********\n"
                   "+password ********\n tls_starttls on\n tls on\n tls_certcheck on\n";
    QCOMPARE(shown, expected);
    // --json carries the same diff, the one place a changed secret shows as changed.
    QCOMPARE(object.value(u"diff").toString().toUtf8(),
             plain.out.left(plain.out.indexOf("dry run:")));
    if (!expected.isEmpty())
        QVERIFY2(plain.out.startsWith("--- " + QFile::encodeName(server.path(file)) + "\n+++ "),
                 plain.out.constData());
}

// An empty "reason" marks the rows that must succeed. In the first row the empty input is the
// secret itself; in the rows after it the empty text is an argument.
void CtlFilesTest::emptyValueIsRefusedLikeAnEmptySecret_data() {
    // An unset shell variable comes in as an empty argument. For a port that is a mistake, as an
    // empty secret on standard input is: refused alike, nothing written, while 0 is a value.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("reason"); // empty: done

    const QByteArray ports("http_port 80\nhttps_port 443\n");
    QTest::newRow("the secret it matches")
        << kMail << kRelayFile << args({"--password-stdin", "mail", "set"}) << QByteArray("\n")
        << kRelayFile << QStringLiteral("invalid-value");
    QTest::newRow("empty HTTP port") << kMain << ports << args({"set", "http_port", ""})
                                     << QByteArray() << ports << QStringLiteral("invalid-value");
    QTest::newRow("blank HTTPS port") << kMain << ports << args({"set", "https_port", " "})
                                      << QByteArray() << ports << QStringLiteral("invalid-value");
    // Zero must not be mistaken for "no value given". The row shows it written to the file, and
    // the one after it shows that "+0" ends up as a plain 0.
    QTest::newRow("port 0 is written as 0")
        << kMain << ports << args({"set", "http_port", "0"}) << QByteArray()
        << QByteArray("http_port 0\nhttps_port 443\n") << QString();
    QTest::newRow("port 0 with a sign")
        << kMain << ports << args({"set", "https_port", "+0"}) << QByteArray()
        << QByteArray("http_port 80\nhttps_port 0\n") << QString();
}

void CtlFilesTest::emptyValueIsRefusedLikeAnEmptySecret() {
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, after);
    QFETCH(QString, reason);

    Server server;
    server.write(file, before);
    const CtlRun run = server.run(QStringList{QStringLiteral("--json")} + arguments, input);
    QString error;
    const QJsonObject object = run.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(run.exitCode, reason.isEmpty() ? 0 : 1);
    QCOMPARE(object.value(u"reason").toString(), reason);
    QCOMPARE(server.read(file), after);
    if (reason.isEmpty()) {
        // Compares with a JSON number, so a reply holding "0" as text would fail.
        QCOMPARE(object.value(u"value"), QJsonValue(0));
        return;
    }
    // Worded alike: what was empty, that nothing was written, and how to say what was meant.
    const QString message = object.value(u"error").toString();
    // The message must begin with what the user typed: the key for a setting, here the second
    // argument, or the option for a secret.
    const QString named = file == kMain ? arguments.at(1) : QStringLiteral("--password-stdin");
    QVERIFY2(message.startsWith(named + QStringLiteral(": the ")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral(" is empty; nothing was written (")),
             qPrintable(message));
}

void CtlFilesTest::switchNotStoredIsNotSent() {
    // Another writer holds the folder's lock beyond the wait's bound: the switch is not stored,
    // so the running server must not be told it either (it would run with a state that its next
    // start takes back, while the command says nothing was changed).
    if (!ForeignFolderLock::isAvailable())
        QSKIP("flock (util-linux) is needed to hold the lock from another process");
    Server server;
    server.write(kMain, "logA 1\n");
    QTcpServer controlPort;
    QVERIFY(controlPort.listen(QHostAddress::LocalHost));
    // The lock is on the configuration folder, not on the file, and it stays held until the end of
    // the test.
    ForeignFolderLock held(QFileInfo(server.path(kMain)).absolutePath());
    // Another process takes the lock, so it is not there at once. Running the command earlier
    // could let it store the value and make the test fail by chance.
    QTRY_VERIFY_WITH_TIMEOUT(held.isHeld(), 10000);

    const CtlRun run =
        runCtl({QStringLiteral("--server-root"), server.root, QStringLiteral("--control-port"),
                QString::number(controlPort.serverPort()), QStringLiteral("--json"),
                QStringLiteral("set"), QStringLiteral("logA"), QStringLiteral("off")});

    QString error;
    const QJsonObject object = run.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(object.value(u"reason").toString(), QStringLiteral("write-failed"));
    QVERIFY2(object.value(u"error").toString().contains(QStringLiteral("nothing was changed")),
             run.out.constData());
    QCOMPARE(server.read(kMain), QByteArray("logA 1\n"));
    // The command has ended: a connection it made would be waiting in the listen queue.
    QVERIFY(!controlPort.waitForNewConnection(0));
    QVERIFY(!controlPort.hasPendingConnections());
}

// The rows marked true change kMain or the folders it names. The serial, mail and SMS commands
// have files of their own, which the lock does not cover.
void CtlFilesTest::lockGovernsOnlyGeneralSettings_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<bool>("governed");
    QTest::newRow("set") << args({"set", "http_port", "81"}) << true;
    QTest::newRow("switch") << args({"set", "logU", "on"}) << true;
    QTest::newRow("folder") << args({"folder", "project", "@DIR@"}) << true;
    QTest::newRow("serial") << args({"serial", "0", "Meter"}) << false;
    QTest::newRow("mail") << args({"mail", "set", "host=relay"}) << false;
    QTest::newRow("sms") << args({"sms", "set", "rate=3"}) << false;
}

void CtlFilesTest::lockGovernsOnlyGeneralSettings() {
    QFETCH(QStringList, given);
    QFETCH(bool, governed);
    // Each command also runs without the lock and must then succeed. Otherwise a command that
    // fails for some other reason could pass for one the lock refused.
    for (const bool locked : {true, false}) {
        QStringList arguments = given;
        Server server;
        // A GUIpasswd line without a value counts as unlocked, which is the state that the unlock
        // command leaves.
        const QByteArray main = locked ? kLockedLine : QByteArray("GUIpasswd \n");
        server.write(kMain, main);
        const QString folder = server.dir.path() + QStringLiteral("/projects");
        arguments.replaceInStrings(QStringLiteral("@DIR@"), folder);
        const CtlRun run = server.run(arguments);
        const bool refused = locked && governed;
        QVERIFY2(run.exitCode == (refused ? 1 : 0), run.err.constData());
        QCOMPARE(QString::fromUtf8(run.err).contains(u"settings are locked"), refused);
        if (refused) {
            QCOMPARE(server.read(kMain), main);
            // The refusal has to come before the folder is made; one left behind would be a change
            // although the command reported failure.
            QVERIFY(!QFileInfo::exists(folder));
        }
    }
}

// "@" stands for the chosen folder. "created" is the folder that must exist afterwards: the prj
// folder below it for projects, the chosen one itself for data logs.
void CtlFilesTest::foldersAreCreatedAndStored_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("created");
    QTest::newRow("project") << QStringLiteral("project") << QStringLiteral("pFolder @/prj\n")
                             << QStringLiteral("@/prj");
    QTest::newRow("datalog") << QStringLiteral("datalog")
                             << QStringLiteral("dbPath @\nuserFtpDir @/ftpuser\n")
                             << QStringLiteral("@");
}

void CtlFilesTest::foldersAreCreatedAndStored() {
    QFETCH(QString, which);
    QFETCH(QString, expected);
    QFETCH(QString, created);
    Server server;
    server.write(kMain, "lang en\n");
    // Neither "data" nor "new" exists yet, so the command has to create the whole path.
    const QString chosen = server.dir.path() + QStringLiteral("/data/new");
    const CtlRun run = server.run({QStringLiteral("folder"), which, chosen});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(QString::fromUtf8(server.read(kMain)),
             QStringLiteral("lang en\n") + QString(expected).replace(u'@', chosen));
    QVERIFY(QFileInfo(QString(created).replace(u'@', chosen)).isDir());
    // The FTP user's folder is named, not created.
    QVERIFY(!QFileInfo::exists(chosen + QStringLiteral("/ftpuser")));

    // Something that is not a folder in the way: nothing stored.
    Server blocked;
    blocked.write(kMain, "lang en\n");
    const QString file = blocked.dir.path() + QStringLiteral("/plain");
    // The temporary QFile creates an empty file and closes it with the statement. A path below a
    // regular file can never become a folder.
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    const CtlRun refused = blocked.run({QStringLiteral("folder"), which, file + "/sub"});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(blocked.read(kMain), QByteArray("lang en\n"));
    QVERIFY2(refused.err.contains("could not be created"), refused.err.constData());

    // The file ends a value at a space: such a folder would be read back cut.
    const CtlRun spaced =
        blocked.run({QStringLiteral("folder"), which, blocked.dir.path() + "/my data"});
    QCOMPARE(spaced.exitCode, 1);
    QCOMPARE(blocked.read(kMain), QByteArray("lang en\n"));
    QVERIFY(!QFileInfo::exists(blocked.dir.path() + "/my data"));
}

void CtlFilesTest::refusesArgumentsThatAreNotUtf8_data() {
    // "@FF@" stands for a byte 0xFF, which a QString argument cannot carry: the shell puts it in.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("folder") << kMain << args({"folder", "project", "@DIR@/pl@FF@nt"});
    QTest::newRow("mail value") << kMail << args({"mail", "set", "host=relay@FF@"});
    QTest::newRow("serial description") << kSerial << args({"serial", "1", "Meter @FF@"});
    QTest::newRow("option before the command") << kMain << args({"--json", "set", "lang", "@FF@"});
}

void CtlFilesTest::refusesArgumentsThatAreNotUtf8() {
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    Server server;
    server.write(file, "before\n");
    // Goes through a shell because QProcess takes its arguments as QString and could not hand over
    // the raw byte. "exec" replaces the shell with the program, so the exit code read below is the
    // program's own.
    QString command =
        QStringLiteral("exec '%1' --server-root '%2'").arg(NEROLANCTL_PROGRAM, server.root);
    for (QString argument : std::as_const(arguments)) {
        argument.replace(QStringLiteral("@DIR@"), server.dir.path());
        // Closes the single quotes, adds the output of printf in double quotes and opens the
        // single quotes again. Octal 377 is 0xFF, so "Meter @FF@" arrives as one argument with
        // that byte at its end.
        argument.replace(QStringLiteral("@FF@"), QStringLiteral("'\"$(printf '\\377')\"'"));
        command += QStringLiteral(" '") + argument + u'\'';
    }
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished(30000));
    const QByteArray err = shell.readAllStandardError();
    const QByteArray out = shell.readAllStandardOutput();

    QVERIFY2(shell.exitCode() == 1, err.constData());
    // Three rows answer in plain text on standard error. The row with --json is judged by the
    // reason in its reply on standard output, so --json must take effect although another argument
    // is unreadable.
    QVERIFY2(err.contains("not valid UTF-8") || out.contains("invalid-value"), err.constData());
    QCOMPARE(server.read(file), QByteArray("before\n"));
    QVERIFY(QDir(server.dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot) ==
            QStringList{QStringLiteral("server")}); // no folder made under another name
}

void CtlFilesTest::narrowsALooseRelayFileAndSaysSo() {
    // The relay client refuses a password file that others can read: no alert mail at all.
    Server server;
    server.write(kMail, kRelayFile);
    // Sets 0644 after write() has set 0600; done in the other order, the loose mode would be lost.
    QVERIFY(QFile::setPermissions(server.path(kMail), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ReadGroup | QFile::ReadOther));
    const CtlRun run = server.run(args({"mail", "set", "port=465"}));
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // QFile also reports the rights of the current user, as separate flags. They are masked out,
    // so that only owner, group and others decide.
    QCOMPARE(QFile::permissions(server.path(kMail)) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY2(run.out.contains("note: ") && run.out.contains("0644") && run.out.contains("0600"),
             run.out.constData());
    QVERIFY2(run.err.isEmpty(), run.err.constData()); // said once, on the reply
}

void CtlFilesTest::showsNoSecret() {
    Server server;
    server.write(kMail, kRelayFile);
    server.write(kSms, "pin 4711\nsmsc +49\n");
    const CtlRun mail = server.run(args({"mail", "show"}));
    QCOMPARE(mail.exitCode, 0);
    // "set" is the word for a stored password, not its value. The test looks for that word and
    // also for the absence of the real one.
    QVERIFY(mail.out.contains("password set\n"));
    QVERIFY(mail.out.contains("auth login\n"));
    QVERIFY(!mail.out.contains("password pw"));
    const CtlRun sms = server.run(args({"--json", "sms", "show"}));
    QString error;
    const QJsonObject object = sms.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(object.value(u"sms").toObject().value(u"pinSet").toBool(), true);
    // Looks at the whole output and not just at the pinSet field, so a PIN in any other field or
    // message would be found too.
    QVERIFY(!sms.out.contains("4711"));
    QCOMPARE(object.value(u"sms").toObject().value(u"smsc").toString(), QStringLiteral("+49"));
}

void CtlFilesTest::jsonIsOneStrictObject_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("reason");

    // These two keys belong to each reply, and a failure adds a reason and an error. The rows list
    // only what their command adds on top.
    const QStringList done{QStringLiteral("ok"), QStringLiteral("command")};
    const QStringList failed =
        done + QStringList{QStringLiteral("reason"), QStringLiteral("error")};
    QTest::newRow("get") << args({"get"}) << 0 << done + QStringList{"settings"} << QString();
    QTest::newRow("set") << args({"set", "http_port", "81"}) << 0
                         << done + QStringList{"key", "value", "changed"} << QString();
    // A switch is the only setting whose reply speaks of the running server. No server listens on
    // the port here, and the fields have to be there all the same.
    QTest::newRow("switch") << args({"set", "logD", "on"}) << 0
                            << done + QStringList{"key", "value", "changed", "serverTold",
                                                  "serverAnswered"}
                            << QString();
    QTest::newRow("serial") << args({"serial"}) << 0 << done + QStringList{"slots"} << QString();
    QTest::newRow("mail") << args({"mail"}) << 0 << done + QStringList{"mail", "warnings"}
                          << QString();
    QTest::newRow("unlock open") << args({"unlock"}) << 0
                                 << done + QStringList{"locked", "changed"} << QString();
    QTest::newRow("invalid") << args({"set", "lang", "xx"}) << 1 << failed
                             << QStringLiteral("invalid-value");
    QTest::newRow("unknown key") << args({"get", "nope"}) << 1 << failed
                                 << QStringLiteral("unknown-key");
    QTest::newRow("unknown command")
        << args({"frobnicate"}) << 2 << failed << QStringLiteral("usage");
    // Server::run() has given a valid control port already. This second one is out of range, and
    // the error must still come as JSON because --json stands before it.
    QTest::newRow("bad option") << args({"--control-port", "0", "get"}) << 2 << failed
                                << QStringLiteral("usage");
}

void CtlFilesTest::jsonIsOneStrictObject() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, keys);
    QFETCH(QString, reason);
    Server server;
    server.write(kMain, "http_port 80\nlang en\n");
    const CtlRun run = server.run(QStringList{QStringLiteral("--json")} + arguments);
    QCOMPARE(run.exitCode, exitCode);
    QString error;
    const QJsonObject object = run.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList actual = object.keys();
    actual.sort();
    keys.sort();
    // Both lists are sorted and compared whole, so a field too many fails just as one too few
    // does. A new field in a reply needs its row changed.
    QCOMPARE(actual, keys);
    QCOMPARE(object.value(u"ok").toBool(), exitCode == 0);
    QCOMPARE(object.value(u"reason").toString(), reason);
    if (arguments == QStringList{QStringLiteral("get")}) {
        const QJsonObject settings = object.value(u"settings").toObject();
        // Eleven further entries come along with the port, although the file has only two lines:
        // keys that the file does not name are reported too. A new setting changes this count.
        QCOMPARE(settings.size(), 12);
        QCOMPARE(settings.value(u"http_port"), QJsonValue(80));
        QCOMPARE(settings.value(u"locked"), QJsonValue(false));
    }
}

// Scripts rely on the kind of each value: ports, sizes and speeds are numbers, switches are
// booleans, and "not set" or "off" is null, never -1 or an empty text.
void CtlFilesTest::jsonHasOneTypePerKind_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("field"); // "object/key" or "key"
    QTest::addColumn<QJsonValue>("expected");

    const QJsonValue null(QJsonValue::Null);
    QTest::newRow("get port") << args({"get"}) << "settings/http_port" << QJsonValue(80);
    QTest::newRow("get size off") << args({"get"}) << "settings/maxDbSize" << null;
    QTest::newRow("get switch") << args({"get"}) << "settings/logU" << QJsonValue(true);
    QTest::newRow("set port") << args({"set", "http_port", "81"}) << "value" << QJsonValue(81);
    QTest::newRow("set size") << args({"set", "maxDbSize", "250"}) << "value" << QJsonValue(250);
    QTest::newRow("set size off") << args({"set", "maxDbSize", "off"}) << "value" << null;
    QTest::newRow("set switch") << args({"set", "logU", "off"}) << "value" << QJsonValue(false);
    QTest::newRow("set language") << args({"set", "lang", "cs"}) << "value" << QJsonValue("cs");
    QTest::newRow("mail port") << args({"mail"}) << "mail/port" << QJsonValue(587);
    QTest::newRow("mail switch") << args({"mail"}) << "mail/starttls" << QJsonValue(true);
    QTest::newRow("mail set port")
        << args({"mail", "set", "port=465"}) << "mail/port" << QJsonValue(465);
    // An empty port is accepted for the mail relay and clears it, while an empty http_port is
    // refused.
    QTest::newRow("mail port not set") << args({"mail", "set", "port="}) << "mail/port" << null;
    QTest::newRow("sms speed") << args({"sms"}) << "sms/speed" << QJsonValue(9600);
    QTest::newRow("sms switch") << args({"sms"}) << "sms/parity" << QJsonValue(true);
    // The rate is a free text in the settings, so it stays a string even when it looks like a
    // number.
    QTest::newRow("sms text as stored") << args({"sms"}) << "sms/rate" << QJsonValue("5");
}

void CtlFilesTest::jsonHasOneTypePerKind() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, field);
    QFETCH(QJsonValue, expected);
    Server server;
    server.write(kMain, "http_port 80\nmaxDbSize -1\nlogU 1\nlang en\n");
    server.write(kMail, kRelayFile);
    server.write(kSms, "smsc +49\nrate 5\nspeed 9600\nparity Yes\n");
    const CtlRun run = server.run(QStringList{QStringLiteral("--json")} + arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QString error;
    QJsonValue value = run.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Goes down one level for each part: "mail/port" takes the mail object and then its port,
    // while "value" is a single step. A key that is not there gives an undefined value.
    for (const QString &part : field.split(u'/'))
        value = value.toObject().value(part);
    // Compared before the value, so that a failure names the kind. An undefined value has a type
    // of its own and cannot pass for the null that some rows expect.
    QCOMPARE(value.type(), expected.type());
    QCOMPARE(value, expected);
}

void CtlFilesTest::testSmsEndsWhileTheServerKeepsTheConnection() {
    // A server that takes the connection and never closes it: the kernel accepts it into the
    // listen queue and takes the request, and nothing here ever ends it. runCtl gives up after
    // 30 s, far above the 7 s the help promises and far below the 100 s of the panel's wait.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const CtlRun run = runCtl({QStringLiteral("--sms-port"), QString::number(server.serverPort()),
                               QStringLiteral("test-sms"), QStringLiteral("+4917")});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray("SMS has been sent.\n"));
    // The connection is taken out of the queue only now, after the program has ended. What it sent
    // was kept by the kernel and can still be read.
    QVERIFY(server.waitForNewConnection(10000));
    QTcpSocket *connection = server.nextPendingConnection();
    QByteArray request;
    // The request ends in a closing brace and a space. It may arrive in pieces, so reading goes on
    // until that ending or until nothing more comes for 10 seconds.
    while (!request.endsWith("} ") && connection->waitForReadyRead(10000))
        request += connection->readAll();
    QVERIFY2(request.startsWith(R"({"t":50,"number":"+4917",)"), request.constData());
}

void CtlFilesTest::testMailFailureSaysWhatTheToolWrote_data() {
    QTest::addColumn<QByteArray>("tool");
    QTest::addColumn<QStringList>("told");
    // Each row is the body of a shell script that takes the place of the mail tool. The words come
    // from both streams and from the exit status, and all of them must reach the user.
    QTest::newRow("reason on standard error, progress on standard output")
        << QByteArray("echo 'connecting to relay'\n"
                      "echo 'account default: LOGIN needs a password' >&2\nexit 78\n")
        << QStringList{"status 78", "LOGIN needs a password", "connecting to relay"};
    // A tool that pours out a trace must not make the message endless.
    QTest::newRow("a flood on both")
        << QByteArray("yes 'trace line' | head -c 200000 >&2\nyes out | head -c 200000\nexit 1\n")
        << QStringList{"status 1", "trace line", "out\nout"};
}

void CtlFilesTest::testMailFailureSaysWhatTheToolWrote() {
    QFETCH(QByteArray, tool);
    QFETCH(QStringList, told);
    Server server;
    // This is the place below the server root where the program looks for its mail tool, so the
    // script is run instead of a real one.
    const QString path = server.root + QStringLiteral("/Contents/nerolan/bin/nerolanalerting");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n" + tool);
    // Must come before the run: it flushes the text, and Linux refuses to execute a file that is
    // still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const CtlRun run = server.run(args({"--json", "test-mail", "ops@example.com"}));
    QCOMPARE(run.exitCode, 1);
    QString error;
    const QJsonObject object = run.json(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(object.value(u"reason").toString(), QStringLiteral("not-sent"));
    const QString message = object.value(u"error").toString();
    for (const QString &part : told)
        QVERIFY2(message.contains(part), qPrintable(message));
    // The limit is far below the 400000 bytes that the tool writes in the second row, and a
    // failure prints only the first 200 characters.
    QVERIFY2(message.size() < 4000, qPrintable(message.left(200)));
    // With --json the message goes to standard error as well, so someone watching a script's log
    // sees it too.
    QVERIFY(run.err.contains(message.toUtf8()));
}

void CtlFilesTest::refusesWithoutServerOrReadableFile() {
    QTemporaryDir dir;
    const CtlRun missing = runCtl({QStringLiteral("--server-root"),
                                   dir.path() + QStringLiteral("/none"), QStringLiteral("get")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains("no server at"), missing.err.constData());

    // A file that cannot be read must not be taken for the defaults and overwritten.
    Server server;
    // 0xE9 is an accented letter in Latin-1 but does not form valid UTF-8 before a "t" or a line
    // feed. Read as defaults, the file would lose its host when the port is stored.
    const QByteArray latin1 = "host relais-\xe9t\xe9\nport 25\n";
    server.write(kMail, latin1);
    const CtlRun notUtf8 = server.run(args({"mail", "set", "port=587"}));
    QCOMPARE(notUtf8.exitCode, 1);
    QVERIFY2(notUtf8.err.contains("not UTF-8"), notUtf8.err.constData());
    QCOMPARE(server.read(kMail), latin1);

    // A folder under the file's name exists but cannot be read as settings. The message has to say
    // what is in the way, not that the file is empty or absent.
    QVERIFY(QDir().mkpath(server.path(kSerial)));
    const CtlRun folder = server.run(args({"serial"}));
    QCOMPARE(folder.exitCode, 1);
    QVERIFY2(folder.err.contains("myserials.conf is a folder, not a regular file"),
             folder.err.constData());
}

void CtlFilesTest::needsNoGuiLibraryNorDisplay() {
    QProcess readelf;
    // "readelf -d" lists the libraries that the program itself asks for, without starting it.
    readelf.start(QStringLiteral("readelf"),
                  {QStringLiteral("-d"), QStringLiteral(NEROLANCTL_PROGRAM)});
    QVERIFY(readelf.waitForFinished(30000));
    const QByteArray dynamic = readelf.readAllStandardOutput();
    // Needed for the next check to mean anything: if readelf printed nothing, the absence of the
    // GUI libraries would prove nothing.
    QVERIFY2(dynamic.contains("(NEEDED)") && dynamic.contains("libQt6Core"), dynamic.constData());
    QVERIFY2(!dynamic.contains("libQt6Gui") && !dynamic.contains("libQt6Widgets"),
             dynamic.constData());
    // runCtl clears DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
    Server server;
    const CtlRun run = server.run(args({"get", "lang"}));
    QCOMPARE(run.exitCode, 0);
    // No settings file was written for this server, so "en" is the default.
    QCOMPARE(run.out, QByteArray("lang en\n"));
}

void CtlFilesTest::helpMakesAManPage() {
    if (QStandardPaths::findExecutable(QStringLiteral("help2man")).isEmpty())
        QSKIP("help2man is not installed");
    QProcess help2man;
    help2man.start(QStringLiteral("help2man"),
                   {QStringLiteral("--no-info"), QStringLiteral(NEROLANCTL_PROGRAM)});
    QVERIFY(help2man.waitForFinished(30000));
    QCOMPARE(help2man.exitCode(), 0);
    const QByteArray page = help2man.readAllStandardOutput();
    // help2man builds these headings from the layout of the help text. Changing the indentation or
    // a title there can make a section vanish from the page.
    for (const char *section : {".SH SYNOPSIS", ".SS \"Commands:\"", ".SH OPTIONS",
                                ".SS \"Exit status:\"", ".SH EXAMPLES"})
        QVERIFY2(page.contains(section), page.constData());
    // Each command a term of its own, its description not glued onto it.
    QVERIFY2(page.contains(".TP\nmail [show|set K=V...]\nthe mail relay"), page.constData());
    // Each example a paragraph of its own, which a line continuation would run together.
    const QByteArray examples = page.mid(page.indexOf(".SH EXAMPLES"));
    // Counts paragraphs that begin with a command, whether the program itself or a printf that
    // pipes a secret into it. If the examples ran together, only the first would be counted.
    QVERIFY2(examples.count(".IP\nnerolanctl ") + examples.count(".IP\nprintf ") >= 4,
             examples.constData());
    QVERIFY2(!examples.contains("\\\n") && !examples.contains("\\e\n"), examples.constData());
    // Exit status 1 does not claim the usage errors, which exit 2.
    const QByteArray exitStatus = page.mid(page.indexOf("Exit status:"));
    // The text between the heading and the entry for 2 is what describes 0 and 1, so "usage" may
    // appear only after that point.
    QVERIFY2(!exitStatus.left(exitStatus.indexOf(".TP\n2\n")).contains("usage"),
             exitStatus.constData());
}

// Runs the tests under a QCoreApplication, so this test program needs no display either.
QTEST_GUILESS_MAIN(CtlFilesTest)
#include "tst_ctl_files.moc"
