#include "ConfigTestFiles.h"
#include "ServerSuite.h"
#include "loadSaveSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace ConfigTestFiles;

namespace {

// A null QString and an empty one compare equal; the store's "none" must not pass for "".
QString shown(const QString &value) {
    return value.isNull() ? QStringLiteral("<none>") : QLatin1Char('"') + value + QLatin1Char('"');
}

// Flags become words, so that an expected "true" cannot be mistaken for a stored "1".
QString shown(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString shown(int value) {
    return QString::number(value);
}

// Maps the accessor name used in a data row to a call that reads the setting and formats it. The
// map is built once, but each lambda reads the file only when it is called, so it sees the file of
// the row being run.
const QMap<QString, std::function<QString()>> &typedReads() {
    static const QMap<QString, std::function<QString()>> reads{
        {QStringLiteral("isProjectLocked"),
         [] { return shown(loadSaveSettings::isProjectLocked()); }},
        {QStringLiteral("lang"), [] { return shown(loadSaveSettings::lang()); }},
        {QStringLiteral("dataSize"), [] { return shown(loadSaveSettings::dataSize()); }},
        {QStringLiteral("httpPort"), [] { return shown(loadSaveSettings::httpPort()); }},
        {QStringLiteral("httpsPort"), [] { return shown(loadSaveSettings::httpsPort()); }},
        {QStringLiteral("GUIpasswd"), [] { return shown(loadSaveSettings::GUIpasswd()); }},
        {QStringLiteral("isUserLog"), [] { return shown(loadSaveSettings::isUserLog()); }},
        {QStringLiteral("isDatalogLog"), [] { return shown(loadSaveSettings::isDatalogLog()); }},
        {QStringLiteral("isAlarmLog"), [] { return shown(loadSaveSettings::isAlarmLog()); }},
        {QStringLiteral("pFolder"),
         [] {
             // This entry takes the general read by key instead of an accessor of its own, so it
             // shows the plain reading rule: the value ends at its first space.
             return shown(loadSaveSettings::readSettings(
                 QString::fromLatin1(loadSaveSettings::kProjectFolderKey)));
         }},
    };
    return reads;
}

} // namespace

// QtTest runs the private slots as tests, apart from init(), cleanup() and the "_data" slots. A
// "_data" slot must keep the name of its test plus that suffix, or the test runs without its rows.
class LoadSaveSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void readsAndRewritesLines_data();
    void readsAndRewritesLines();
    void typedReadsApplyTheirRules_data();
    void typedReadsApplyTheirRules();
    void typedWritesStoreTheirText_data();
    void typedWritesStoreTheirText();
    void refusesValuesThatWouldBreakTheFile_data();
    void refusesValuesThatWouldBreakTheFile();
    void reportsFailedWriteAndKeepsFile();
    void changeOfOneKeyKeepsEveryOtherLine();
    void md5MatchesReferenceDigests_data();
    void md5MatchesReferenceDigests();

private:
    // Asked anew on each call and not kept in a member, because init() changes the install root
    // and with it the path.
    QString settingsPath() const { return ServerSuite::current().mainSettingsFile(); }

    // Held by pointer so that each row can get a new folder. QTemporaryDir deletes its folder when
    // it is destroyed.
    std::unique_ptr<QTemporaryDir> m_root;
};

// Only the folder is created, never the settings file, so a row that writes nothing really starts
// without one. The root has to be set before configurationFolder() is asked for, or the folder
// would be made under the previous root.
void LoadSaveSettingsTest::init() {
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    ServerSuite::current().setInstallRoot(m_root->path());
    QVERIFY(QDir().mkpath(ServerSuite::current().configurationFolder()));
}

// Runs after a failed row as well, so leftovers of one row cannot reach the next. ServerSuite goes
// on naming the deleted folder until the following init() sets another.
void LoadSaveSettingsTest::cleanup() {
    m_root.reset();
}

// Each row is a file before, one call, and the file after. Null and empty mean different things
// here: QByteArray() is null and stands for no file, while a plain "" in a row becomes an empty
// but non-null QString, which is a value to be written.
void LoadSaveSettingsTest::readsAndRewritesLines_data() {
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // null: a read
    QTest::addColumn<QString>("expectedOld");
    QTest::addColumn<QByteArray>("after"); // null: no file

    // Both are null strings. The two names tell the columns apart: "read" in the value column asks
    // for no change, "none" in expectedOld says the key had no value.
    const QString read;
    const QString none;
    QTest::newRow("no file: read gives none, writes nothing")
        << QByteArray() << "http_port" << read << none << QByteArray();
    QTest::newRow("no file: change creates it with the one line")
        << QByteArray() << "http_port"
        << "8080" << none << QByteArray("http_port 8080\n");
    // Only a change tidies the file: the empty second line goes, and the last line gets the line
    // feed it lacked. The row on reading with blank lines shows that a read leaves them alone.
    QTest::newRow("blank lines dropped on change")
        << QByteArray("lang ge\n\nhttp_port 81") << "lang"
        << "en"
        << "ge" << QByteArray("lang en\nhttp_port 81\n");
    // The length is counted in characters and not in bytes: the second line is two bytes of UTF-8
    // but a single character, so it is dropped like the "x".
    QTest::newRow("one-character lines dropped on change")
        << QByteArray("x\n\xc3\xa9\nlang ge\n") << "lang"
        << "en"
        << "ge" << QByteArray("lang en\n");
    QTest::newRow("a read keeps blank lines")
        << QByteArray("\nlang ge\n\n") << "lang" << read << "ge" << QByteArray("\nlang ge\n\n");
    // With two logU lines the change rewrites both where they stand. Were just one replaced, a
    // leftover "logU 0" further down would win the next read, since the last line counts.
    QTest::newRow("duplicate lines all replaced in place")
        << QByteArray("logU 0\nlang ge\nlogU 0\n") << "logU"
        << "1"
        << "0" << QByteArray("logU 1\nlang ge\nlogU 1\n");
    QTest::newRow("last line wins on read") << QByteArray("logA 1\nlogA 0\n") << "logA" << read
                                            << "0" << QByteArray("logA 1\nlogA 0\n");
    // Only the line feed ends a line, so the value is "1\r" and not "1". This matters to the
    // flags, which compare text: such a line switches a log off.
    QTest::newRow("CR LF: the carriage return stays in the value")
        << QByteArray("logU 1\r\n") << "logU" << read << "1\r" << QByteArray("logU 1\r\n");
    QTest::newRow("CR LF: other lines copied with their carriage return")
        << QByteArray("http_port 81\r\nlang ge\r\n") << "lang"
        << "en"
        << "ge\r" << QByteArray("http_port 81\r\nlang en\n");
    // The value stops at "/Users/op/My", yet the file keeps the full path. The next row makes sure
    // that a change of another key does not write the shortened form back.
    QTest::newRow("value read up to its first space")
        << QByteArray("pFolder /Users/op/My Projects/prj\n") << "pFolder" << read << "/Users/op/My"
        << QByteArray("pFolder /Users/op/My Projects/prj\n");
    QTest::newRow("line with a spaced value survives another key's change")
        << QByteArray("pFolder /Users/op/My Projects/prj\nlang ge\n") << "lang"
        << "en"
        << "ge" << QByteArray("pFolder /Users/op/My Projects/prj\nlang en\n");
    // The first space ends the key and the second already ends the value, so what lies between
    // them is empty and "en" is not seen.
    QTest::newRow("two spaces after the key: empty value")
        << QByteArray("lang  en\n") << "lang" << read << "" << QByteArray("lang  en\n");
    // A line belongs to a key only if a space follows the key. The bare "lang" is therefore an
    // unrelated line of four characters, which is kept, and the new value goes to the end of the
    // file.
    QTest::newRow("key without value: not read, kept, value appended")
        << QByteArray("lang\n") << "lang"
        << "cs" << none << QByteArray("lang\nlang cs\n");
    QTest::newRow("last line without LF gets one") << QByteArray("lang ge\nmaxDbSize 5") << "lang"
                                                   << "en"
                                                   << "ge" << QByteArray("lang en\nmaxDbSize 5\n");
    // The space after the key has to stay: "GUIpasswd " reads back as an empty value, whereas
    // "GUIpasswd" alone would read as none.
    QTest::newRow("empty value written as key and space")
        << QByteArray("GUIpasswd ABC\n") << "GUIpasswd"
        << ""
        << "ABC" << QByteArray("GUIpasswd \n");
    // "logUser" begins with "logU", so a comparison without the following space would return 7 or
    // overwrite a line that belongs to another key.
    QTest::newRow("foreign key sharing the prefix is not read")
        << QByteArray("logUser 7\n") << "logU" << read << none << QByteArray("logUser 7\n");
    QTest::newRow("foreign key sharing the prefix is kept on change")
        << QByteArray("logUser 7\nlogU 0\n") << "logU"
        << "1"
        << "0" << QByteArray("logUser 7\nlogU 1\n");
    QTest::newRow("invalid UTF-8 elsewhere: key still read")
        << QByteArray("name \xff\xfe\nlang ge\n") << "lang" << read << "ge"
        << QByteArray("name \xff\xfe\nlang ge\n");
    // Kept lines are copied as bytes, since decoding and encoding them again would turn the
    // invalid bytes into replacement characters. The lone \xc3 line disappears because it counts
    // as one character.
    QTest::newRow("invalid UTF-8 lines kept byte for byte")
        << QByteArray("name \xff\xfe\n\xc3\nlang ge\nend \xe2\x82") << "lang"
        << "en"
        << "ge" << QByteArray("name \xff\xfe\nlang en\nend \xe2\x82\n");
    // The later line would normally win, but it cannot be decoded and is passed over, so the
    // earlier "ge" stands.
    QTest::newRow("invalid UTF-8 key line gives no value")
        << QByteArray("lang ge\nlang \xff\n") << "lang" << read << "ge"
        << QByteArray("lang ge\nlang \xff\n");
    QTest::newRow("non-ASCII value")
        << QByteArray("pFolder /Users/\xc3\xa9t\xc3\xa9\n") << "pFolder" << read
        << QString::fromUtf8("/Users/\xc3\xa9t\xc3\xa9")
        << QByteArray("pFolder /Users/\xc3\xa9t\xc3\xa9\n");
}

void LoadSaveSettingsTest::readsAndRewritesLines() {
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expectedOld);
    QFETCH(QByteArray, after);

    if (!before.isNull())
        QVERIFY(writeFile(settingsPath(), before));
    WriteResult result = WriteResult::failure(QStringLiteral("not set"));

    const QString old = loadSaveSettings::changeSettingsInt(key, value, &result);

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QCOMPARE(shown(old), shown(expectedOld));
    const std::optional<QByteArray> content = readFile(settingsPath());
    QCOMPARE(content.has_value(), !after.isNull());
    if (content)
        QCOMPARE(*content, after);
    if (!value.isNull())
        QCOMPARE(shown(loadSaveSettings::readSettings(key)), shown(value));
}

// The expected column holds the text made by shown(): strings carry their quotes, while numbers
// and flags stand bare.
void LoadSaveSettingsTest::typedReadsApplyTheirRules_data() {
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QString>("expected");

    const QByteArray noFile;
    QTest::newRow("no file: projectLock") << noFile << "isProjectLocked"
                                          << "false";
    QTest::newRow("no file: lang") << noFile << "lang"
                                   << "\"en\"";
    QTest::newRow("no file: dataSize") << noFile << "dataSize"
                                       << "-1";
    QTest::newRow("no file: httpPort") << noFile << "httpPort"
                                       << "80";
    QTest::newRow("no file: httpsPort is 80, too") << noFile << "httpsPort"
                                                   << "80";
    QTest::newRow("no file: GUIpasswd") << noFile << "GUIpasswd"
                                        << "<none>";
    QTest::newRow("no file: user log") << noFile << "isUserLog"
                                       << "false";
    QTest::newRow("no file: datalog log") << noFile << "isDatalogLog"
                                          << "false";
    QTest::newRow("no file: alarm log") << noFile << "isAlarmLog"
                                        << "false";
    QTest::newRow("https_port missing beside http_port")
        << QByteArray("http_port 8080\n") << "httpsPort"
        << "80";
    // An empty number counts as missing and gives the default of -1, while text that is no number
    // gives 0, as the next row shows. The two must not be merged, since -1 and 0 are different
    // sizes.
    QTest::newRow("empty integer gives default") << QByteArray("maxDbSize \n") << "dataSize"
                                                 << "-1";
    QTest::newRow("non-number gives 0") << QByteArray("maxDbSize abc\n") << "dataSize"
                                        << "0";
    QTest::newRow("negative") << QByteArray("maxDbSize -1\n") << "dataSize"
                              << "-1";
    // The single space ends the key, so the value is a tab followed by "42MB". The number reader
    // skips the leading tab and stops at the "M", which leaves 42.
    QTest::newRow("leading blanks and trailing text")
        << QByteArray("maxDbSize \t42MB\n") << "dataSize"
        << "42"; // the tab starts the value
    QTest::newRow("digits then text") << QByteArray("maxDbSize 42MB\n") << "dataSize"
                                      << "42";
    QTest::newRow("plus sign") << QByteArray("http_port +81\n") << "httpPort"
                               << "81";
    QTest::newRow("carriage return after digits") << QByteArray("http_port 81\r\n") << "httpPort"
                                                  << "81";
    // Values beyond the range of a 32-bit int are held at its limit and do not wrap round:
    // 99999999999 gives 2147483647, which is 2^31 - 1.
    QTest::newRow("too large saturates") << QByteArray("maxDbSize 99999999999\n") << "dataSize"
                                         << "2147483647";
    // Thirty digits do not fit into 64 bits either, so the limit has to hold even where a wider
    // intermediate number would overflow.
    QTest::newRow("far too large saturates")
        << QByteArray("maxDbSize 123456789012345678901234567890\n") << "dataSize"
        << "2147483647";
    QTest::newRow("too small saturates") << QByteArray("maxDbSize -99999999999\n") << "dataSize"
                                         << "-2147483648";
    QTest::newRow("empty lang gives en") << QByteArray("lang \n") << "lang"
                                         << "\"en\"";
    // The lock goes by number, and any number other than 0 locks. That is why 2 and -1 lock, while
    // "yes", which reads as 0, does not.
    QTest::newRow("projectLock 2 is locked") << QByteArray("projectLock 2\n") << "isProjectLocked"
                                             << "true";
    QTest::newRow("projectLock -1 is locked") << QByteArray("projectLock -1\n") << "isProjectLocked"
                                              << "true";
    QTest::newRow("projectLock yes is not") << QByteArray("projectLock yes\n") << "isProjectLocked"
                                            << "false";
    QTest::newRow("log 1 is on") << QByteArray("logD 1\n") << "isDatalogLog"
                                 << "true";
    // The log flags go by text, unlike the lock: only exactly "1" is on. "01" is the same number
    // but other text, and so is "1" with a carriage return.
    QTest::newRow("log 01 is off") << QByteArray("logD 01\n") << "isDatalogLog"
                                   << "false";
    QTest::newRow("log 1 CR is off") << QByteArray("logA 1\r\n") << "isAlarmLog"
                                     << "false";
    QTest::newRow("logUser does not switch logU") << QByteArray("logUser 1\n") << "isUserLog"
                                                  << "false";
    // An empty value and no value are kept apart for the password: the key with its space gives an
    // empty string, the key alone gives none.
    QTest::newRow("empty GUIpasswd means no password, read as empty")
        << QByteArray("GUIpasswd \n") << "GUIpasswd"
        << "\"\"";
    QTest::newRow("GUIpasswd without space is none") << QByteArray("GUIpasswd\n") << "GUIpasswd"
                                                     << "<none>";
}

// One body serves all accessors, as each result is compared as text.
void LoadSaveSettingsTest::typedReadsApplyTheirRules() {
    QFETCH(QByteArray, file);
    QFETCH(QString, accessor);
    QFETCH(QString, expected);

    if (!file.isNull())
        QVERIFY(writeFile(settingsPath(), file));
    // Checked first because QMap::value() returns an empty std::function for an unknown name, and
    // calling that would throw instead of naming the mistake in the row.
    QVERIFY(typedReads().contains(accessor));
    QCOMPARE(typedReads().value(accessor)(), expected);
}

// The column holds a call and not a result, because QtTest builds the rows before init() has
// prepared the folder. Each lambda is wrapped in std::function since the column takes exactly that
// type, and a bare lambda has a type of its own.
void LoadSaveSettingsTest::typedWritesStoreTheirText_data() {
    QTest::addColumn<std::function<WriteResult()>>("write");
    QTest::addColumn<QByteArray>("expectedLine");
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QString>("readBack");

    using S = loadSaveSettings;
    QTest::newRow("lock") << std::function([] { return S::lockProject(true); })
                          << QByteArray("projectLock 1") << "isProjectLocked"
                          << "true";
    QTest::newRow("unlock") << std::function([] { return S::lockProject(false); })
                            << QByteArray("projectLock 0") << "isProjectLocked"
                            << "false";
    QTest::newRow("lang") << std::function([] { return S::setLang(QStringLiteral("cs")); })
                          << QByteArray("lang cs") << "lang"
                          << "\"cs\"";
    // -1 is written like any other number, and it is also what dataSize() returns when the line is
    // missing, so both states read the same.
    QTest::newRow("no size limit") << std::function([] { return S::setDataSize(-1); })
                                   << QByteArray("maxDbSize -1") << "dataSize"
                                   << "-1";
    QTest::newRow("http port") << std::function([] { return S::setHttpPort(8080); })
                               << QByteArray("http_port 8080") << "httpPort"
                               << "8080";
    QTest::newRow("https port") << std::function([] { return S::setHttpsPort(443); })
                                << QByteArray("https_port 443") << "httpsPort"
                                << "443";
    // The file gets the MD5 digest in upper-case hex and not the password. GUIpasswd() returns
    // that digest unchanged, which is the one the md5 test expects for "abc".
    QTest::newRow("password digest")
        << std::function([] { return S::setGUIpasswd(QStringLiteral("abc")); })
        << QByteArray("GUIpasswd 900150983CD24FB0D6963F7D28E17F72") << "GUIpasswd"
        << "\"900150983CD24FB0D6963F7D28E17F72\"";
    // An empty password is not hashed. The digest of an empty text would be
    // D41D8CD98F00B204E9800998ECF8427E, which would read as a password being set.
    QTest::newRow("empty password")
        << std::function([] { return S::setGUIpasswd(QStringLiteral("")); })
        << QByteArray("GUIpasswd ") << "GUIpasswd"
        << "\"\"";
    // A null password does not remove the line: it is stored like an empty one and reads back as
    // empty, not as none.
    QTest::newRow("no password") << std::function([] { return S::setGUIpasswd(QString()); })
                                 << QByteArray("GUIpasswd ") << "GUIpasswd"
                                 << "\"\"";
    QTest::newRow("user log on") << std::function([] { return S::setUserLog(true); })
                                 << QByteArray("logU 1") << "isUserLog"
                                 << "true";
    QTest::newRow("datalog log on") << std::function([] { return S::setDatalogLog(true); })
                                    << QByteArray("logD 1") << "isDatalogLog"
                                    << "true";
    QTest::newRow("alarm log off") << std::function([] { return S::setAlarmLog(false); })
                                   << QByteArray("logA 0") << "isAlarmLog"
                                   << "false";
    // The write puts the full path into the file, while the read-back ends at the first space.
    // Both halves are fixed here, so a change to either side shows up.
    QTest::newRow("folder with a space, written whole") << std::function([] {
        return S::changeSettings(QString::fromLatin1(S::kProjectFolderKey),
                                 QStringLiteral("/Users/op/My Projects/prj"));
    }) << QByteArray("pFolder /Users/op/My Projects/prj")
                                                        << "pFolder"
                                                        << "\"/Users/op/My\"";
}

void LoadSaveSettingsTest::typedWritesStoreTheirText() {
    QFETCH(std::function<WriteResult()>, write);
    QFETCH(QByteArray, expectedLine);
    QFETCH(QString, accessor);
    QFETCH(QString, readBack);

    QVERIFY(writeFile(settingsPath(), "serverOwn keep\n"));
    const WriteResult result = write();

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QCOMPARE(readFile(settingsPath()), "serverOwn keep\n" + expectedLine + "\n");
    QCOMPARE(typedReads().value(accessor)(), readBack);
}

// errorPart is text that the message must contain, so that the operator can tell which rule was
// broken.
void LoadSaveSettingsTest::refusesValuesThatWouldBreakTheFile_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("errorPart");

    // Written as is, this would add a line of its own and clear the settings lock.
    QTest::newRow("line feed in value") << "pFolder"
                                        << "/tmp/a\nGUIpasswd "
                                        << "line feed";
    // Written out, this would be the line "lang x en", which a read of "lang" takes as the value
    // "x".
    QTest::newRow("space in key") << "lang x"
                                  << "en"
                                  << "lang x";
    // Without a key the line would begin with its space and belong to no setting.
    QTest::newRow("empty key") << ""
                               << "en"
                               << "key";
}

void LoadSaveSettingsTest::refusesValuesThatWouldBreakTheFile() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, errorPart);

    const QByteArray before("GUIpasswd 900150983CD24FB0D6963F7D28E17F72\npFolder /old\n");
    QVERIFY(writeFile(settingsPath(), before));

    const WriteResult result = loadSaveSettings::changeSettings(key, value);

    QVERIFY(!result.ok);
    QVERIFY2(result.error.english.contains(errorPart), qPrintable(result.error.english));
    QCOMPARE(readFile(settingsPath()), before);
}

void LoadSaveSettingsTest::reportsFailedWriteAndKeepsFile() {
    // The folder is missing: the write must say so rather than pass for saved.
    QVERIFY(QDir(ServerSuite::current().configurationFolder()).removeRecursively());

    const WriteResult result = loadSaveSettings::setHttpPort(8080);

    QVERIFY(!result.ok);
    QVERIFY2(result.error.english.contains(settingsPath()), qPrintable(result.error.english));
    QVERIFY(!QFile::exists(settingsPath()));
    QCOMPARE(loadSaveSettings::httpPort(), 80);
}

void LoadSaveSettingsTest::changeOfOneKeyKeepsEveryOtherLine() {
    // Random server files: other keys (some sharing a prefix with ours), free text, blank lines,
    // carriage returns and bytes that are not UTF-8. A change of one key must leave every other
    // line of two or more characters exactly where and as it was.
    const QList<QByteArray> keys{"projectLock", "lang", "maxDbSize", "http_port", "https_port",
                                 "GUIpasswd",   "logU", "logD",      "logA",      "pFolder"};
    const QList<QByteArray> foreignLines{"logUser 1",
                                         "langs de en",
                                         "http_portal x",
                                         "# comment",
                                         "pFolderX /a b",
                                         "\xff\xfe bad",
                                         "x",
                                         "",
                                         " lang en",
                                         "lang",
                                         "lang\ten",
                                         "\xc3",
                                         "plain",
                                         "logU",
                                         "\r",
                                         "ÄÖ 2",
                                         "key \xe2\x82\xac ok"};
    QRandomGenerator random = seededGenerator();

    for (int round = 0; round < 200; ++round) {
        const QByteArray key = keys[random.bounded(static_cast<int>(keys.size()))];
        QList<QByteArray> lines;
        const int count = random.bounded(12);
        for (int i = 0; i < count; ++i) {
            if (random.bounded(3) == 0) {
                const QByteArray ownKey = keys[random.bounded(static_cast<int>(keys.size()))];
                lines.append(ownKey + ' ' + randomText(random, u"\n ").toUtf8() +
                             (random.bounded(4) == 0 ? "\r" : ""));
            } else {
                lines.append(foreignLines[random.bounded(static_cast<int>(foreignLines.size()))]);
            }
        }
        const bool endsWithLineFeed = random.bounded(2) == 0;
        const QByteArray before = lines.join('\n') + (endsWithLineFeed ? "\n" : "");
        const QString value = randomText(random, u"\n ");
        QVERIFY(writeFile(settingsPath(), before));

        const WriteResult result = loadSaveSettings::changeSettings(QString::fromUtf8(key), value);
        QVERIFY2(result.ok, qPrintable(result.error.english));

        const auto isKeyLine = [&key](const QByteArray &line) {
            return line.startsWith(key + ' ');
        };
        const auto isKept = [&](const QByteArray &line) {
            return !isKeyLine(line) && QString::fromUtf8(line).size() >= 2;
        };
        QList<QByteArray> expectedOthers;
        qsizetype keyLinesBefore = 0;
        for (const QByteArray &line : before.split('\n')) {
            keyLinesBefore += isKeyLine(line) ? 1 : 0;
            if (isKept(line))
                expectedOthers.append(line);
        }
        const QByteArray after = readFile(settingsPath()).value_or(QByteArray());
        QVERIFY2(after.endsWith('\n'), after.constData());
        QList<QByteArray> others;
        qsizetype keyLinesAfter = 0;
        for (const QByteArray &line : after.chopped(1).split('\n')) {
            if (isKeyLine(line)) {
                ++keyLinesAfter;
                QCOMPARE(line, key + ' ' + value.toUtf8());
            } else {
                others.append(line);
            }
        }
        QCOMPARE(others, expectedOthers);
        QCOMPARE(keyLinesAfter, qMax<qsizetype>(keyLinesBefore, 1));
        QCOMPARE(loadSaveSettings::readSettings(QString::fromUtf8(key)), value);
    }
}

// The digests are written in upper case because md5() is compared as text and its letters have to
// match.
void LoadSaveSettingsTest::md5MatchesReferenceDigests_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");

    // The test suite of RFC 1321, upper-cased.
    QTest::newRow("empty") << ""
                           << "D41D8CD98F00B204E9800998ECF8427E";
    QTest::newRow("a") << "a"
                       << "0CC175B9C0F1B6A831C399E269772661";
    QTest::newRow("abc") << "abc"
                         << "900150983CD24FB0D6963F7D28E17F72";
    QTest::newRow("message digest") << "message digest"
                                    << "F96B697D7CB7938D525A2F31AAF161D0";
    QTest::newRow("alphabet") << "abcdefghijklmnopqrstuvwxyz"
                              << "C3FCD3D76192E4007DFB496CCA67E13B";
    QTest::newRow("alphanumeric")
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        << "D174AB98D277D9F5A5611C2C9F419D9F";
    QTest::newRow("digits")
        << "12345678901234567890123456789012345678901234567890123456789012345678901234567890"
        << "57EDF4A22BE3C955AC49DA2E2107B67A";
    // The text has seven characters, but the digest equals that of "abc", so nothing from the zero
    // character on takes part in it.
    QTest::newRow("stops at the first zero byte")
        << QStringLiteral("abc") + QChar(0) + QStringLiteral("def")
        << "900150983CD24FB0D6963F7D28E17F72";
}

void LoadSaveSettingsTest::md5MatchesReferenceDigests() {
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(loadSaveSettings::md5(text), digest);
}

// Runs the tests with a core application and no GUI, so no display is needed. The moc output is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(LoadSaveSettingsTest)
#include "tst_loadSaveSettings.moc"
