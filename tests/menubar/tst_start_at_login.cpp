// SPDX-License-Identifier: Apache-2.0
// The per-user start-at-login entry: where it goes, that its Exec line brings back exactly the
// program and options it was written with, that desktop tools accept it, and that switching it
// on and off writes and removes it.
#include "AutostartEntry.h"
#include "StartAtLogin.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Checks the autostart entry at two levels: AutostartEntry, which turns folders, a program and
// arguments into a path and text, and StartAtLogin, which puts that text on disk, removes it and
// reads the state back. The Exec line is not compared with fixed strings but read back by
// parseExec(), which undoes the escaping in the order a launcher would, so the test holds
// whichever valid quoting the writer chooses. Files are written only below temporary folders.
class StartAtLoginTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsTheUsersAutostartFolder_data();
    void findsTheUsersAutostartFolder();
    void execLineSurvivesTheRoundTrip_data();
    void execLineSurvivesTheRoundTrip();
    void writesAValidEntryAndRemovesIt();
    void readsTheStateFromTheEntry_data();
    void readsTheStateFromTheEntry();
    void failedWriteLeavesTheSwitchOff();
};

namespace {
// How a launcher reads an Exec value back, written from the desktop entry format's rules and
// independently of the writer: first the string escapes, then the quoting rules that split the
// command line into arguments, then the %% field code.
QStringList parseExec(const QString &value) {
    // The first pass undoes the string escapes over the whole value, before any quote is looked
    // at. Four backslashes in the file become two here, and the quoting pass below turns those
    // into one.
    QString line;
    for (int i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (value.at(i) != QLatin1Char('\\') || i + 1 == value.size()) {
            line += value.at(i);
            continue;
        }
        // Characters other than s, n, t and r stand for themselves, which is how a doubled
        // backslash becomes a single one.
        const QChar next = value.at(++i);
        line += next == QLatin1Char('s')   ? QChar(' ')
                : next == QLatin1Char('n') ? QChar('\n')
                : next == QLatin1Char('t') ? QChar('\t')
                : next == QLatin1Char('r') ? QChar('\r')
                                           : next;
    }
    QStringList arguments;
    QString current;
    // inWord is kept apart from the text collected so far, so that a pair of quotes with nothing
    // between them still counts as an argument, an empty one.
    bool inWord = false, quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // Inside quotes a backslash makes the next character literal, so an escaped quote does
            // not end the quoted part.
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                current += line.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (c == QLatin1Char(' ')) {
            // Further spaces in a row find inWord false and add no empty arguments.
            if (inWord)
                arguments.append(current);
            current.clear();
            inWord = false;
        } else {
            inWord = true;
            if (c == QLatin1Char('"'))
                quoted = true;
            else
                current += c;
        }
    }
    // The last word has no space after it to end it, so it is added here.
    if (inWord)
        arguments.append(current);
    // Done after splitting. The writer must double each percent sign: "100% %f" is stored as
    // "100%% %%f" and comes back unchanged, with %f as plain text and not a field code.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

// Takes the rest of the first line that starts with "Exec=", whose five characters are skipped. A
// raw line break inside the value would cut it short here, so it would no longer match
// execValue(). Without such a line the result is empty.
QString execOf(const QByteArray &entry) {
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return QString();
}
} // namespace

void StartAtLoginTest::findsTheUsersAutostartFolder_data() {
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_CONFIG_HOME") << "/srv/conf"
                                     << "/srv/conf/autostart/nerolan-menubar.desktop";
    // An empty value stands for an unset variable, and it falls back to .config in the home folder
    // just as a relative path does.
    QTest::newRow("unset") << ""
                           << "/home/op/.config/autostart/nerolan-menubar.desktop";
    QTest::newRow("relative: ignored") << "conf"
                                       << "/home/op/.config/autostart/nerolan-menubar.desktop";
}

void StartAtLoginTest::findsTheUsersAutostartFolder() {
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, expected);
    // Both folders are passed as arguments, so the rows need no change to the environment and
    // touch no disk.
    QCOMPARE(AutostartEntry::path(xdgConfigHome, QStringLiteral("/home/op")), expected);
}

void StartAtLoginTest::execLineSurvivesTheRoundTrip_data() {
    QTest::addColumn<QString>("root");
    QTest::newRow("plain") << "/opt/nerolan";
    QTest::newRow("spaces") << "/home/op/My Server";
    QTest::newRow("percent, also as a field code") << "/srv/100% %f %%u";
    QTest::newRow("double quotes") << "/srv/\"quoted\" root";
    // The root ends in a backslash, which would escape the closing quote if the writer did not
    // escape it.
    QTest::newRow("single quote and backslash") << "/srv/op's\\root\\";
    QTest::newRow("shell characters") << "/srv/$HOME `id` ;&|<>~*?#()";
    // Holds a real tab and a real line break, then the two-character sequences \s and \n, which
    // must come back as typed and not as a space and a line break.
    QTest::newRow("tab, line break, escape look-alikes") << "/srv/a\tb\nc\\s\\n";
    QTest::newRow("non-ASCII") << "/srv/Überwachung ✓";
}

void StartAtLoginTest::execLineSurvivesTheRoundTrip() {
    QFETCH(QString, root);
    // The program path contains a space too, so the first word of the line also needs quoting.
    const QString program = QStringLiteral("/opt/nerolan menubar/bin/nerolan-menubar");
    // The tested root stands between other arguments, so a wrong split would shift the ones after
    // it and show up in the comparison.
    const QStringList arguments{QStringLiteral("--server-root"), root,
                                QStringLiteral("--control-port"), QStringLiteral("11010")};
    const QByteArray entry = AutostartEntry::text(program, arguments);
    // A value is one line of the file.
    QCOMPARE(execOf(entry), AutostartEntry::execValue(program, arguments));
    QCOMPARE(parseExec(execOf(entry)), QStringList{program} + arguments);
}

void StartAtLoginTest::writesAValidEntryAndRemovesIt() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The folder does not exist yet, as for a user who never had an autostart entry.
    const QString path = AutostartEntry::path(home.path() + QStringLiteral("/config"), QString());
    const QStringList arguments{QStringLiteral("--server-root"),
                                QStringLiteral("/srv/a root with spaces and 50%"),
                                QStringLiteral("--sms-port"), QStringLiteral("11017")};
    const StartAtLogin entry(path, QStringLiteral("/usr/bin/nerolan-menubar"), arguments);
    QVERIFY(!entry.isEnabled());

    const WriteResult written = entry.enable();
    QVERIFY2(written.ok, qPrintable(written.error.english));
    QVERIFY(entry.isEnabled());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QCOMPARE(parseExec(execOf(text)),
             QStringList{QStringLiteral("/usr/bin/nerolan-menubar")} + arguments);
    // The desktop lists it by the menu entry's name and description, in every language the
    // package's entry has them.
    QFile menuEntry(QStringLiteral(NEROLAN_SOURCE_DIR "/packaging/nerolan-menubar.desktop"));
    QVERIFY(menuEntry.open(QIODevice::ReadOnly));
    int describing = 0;
    for (const QByteArray &line : menuEntry.readAll().split('\n')) {
        if (line.startsWith("Name") || line.startsWith("GenericName") ||
            line.startsWith("Comment")) {
            ++describing;
            QVERIFY2(text.split('\n').contains(line), line.constData());
        }
    }
    QCOMPARE(describing, 3 * 5); // three keys, in English and the four translations
    // Nothing else is left in the folder (no temporary file from the atomic write).
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("nerolan-menubar.desktop")});

    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) {
        qWarning("desktop-file-validate is not installed; the entry was not validated");
    } else {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {path});
        QVERIFY(validate.waitForFinished(10000));
        const QByteArray said = validate.readAll();
        QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());
    }

    // Switching it on again rewrites it; switching it off removes it, twice is harmless.
    QVERIFY(entry.enable().ok);
    QVERIFY(entry.disable().ok);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!entry.isEnabled());
    QVERIFY(entry.disable().ok);
}

void StartAtLoginTest::readsTheStateFromTheEntry_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("enabled");
    // Ties the reader to the writer: the text that enabling is built on must be read as switched
    // on.
    QTest::newRow("as written") << AutostartEntry::text(QStringLiteral("/usr/bin/x"), {}) << true;
    QTest::newRow("hidden by the desktop's settings")
        << QByteArray("[Desktop Entry]\nType=Application\nExec=x\nHidden=true\n") << false;
    QTest::newRow("switched off for GNOME")
        << QByteArray("[Desktop Entry]\nExec=x\nX-GNOME-Autostart-enabled=false\n") << false;
    // The same Hidden line as above, but below another group header, so the reader must keep track
    // of the group it is in.
    QTest::newRow("Hidden in another group does not count")
        << QByteArray("[Desktop Entry]\nExec=x\n[Desktop Action a]\nHidden=true\n") << true;
}

void StartAtLoginTest::readsTheStateFromTheEntry() {
    QFETCH(QByteArray, text);
    QFETCH(bool, enabled);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nerolan-menubar.desktop"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing flushes the text to disk before the entry reads it.
    file.close();
    // The program is left empty although the rows name one in Exec, so the state must come from
    // the file's keys and not from comparing programs.
    QCOMPARE(StartAtLogin(path, QString(), {}).isEnabled(), enabled);
}

void StartAtLoginTest::failedWriteLeavesTheSwitchOff() {
    QTemporaryDir dir;
    // The folder's place is taken by a file: the entry cannot be written.
    QFile blocker(dir.filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const StartAtLogin entry(AutostartEntry::path(dir.path(), QString()), QStringLiteral("/x"), {});
    const WriteResult result = entry.enable();
    QVERIFY(!result.ok);
    QVERIFY(!result.error.english.isEmpty());
    QVERIFY(!entry.isEnabled());
}

// Runs with a core application and no GUI, since these tests use files and a process but no
// widgets.
QTEST_GUILESS_MAIN(StartAtLoginTest)
#include "tst_start_at_login.moc"
