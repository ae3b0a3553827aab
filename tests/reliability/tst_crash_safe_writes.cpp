#include "CrashTestSaves.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

namespace {

constexpr int kKills = 200;

// The main settings file with "saveCount <n>" first and many lines of the server's after it,
// so that one save takes long enough for kills to land in the middle of it.
QByteArray settingsWithCount(long long n) {
    QByteArray content = "saveCount " + QByteArray::number(n) + '\n';
    for (int i = 0; i < 20000; ++i)
        content += "serverKey" + QByteArray::number(i) + " value" + QByteArray::number(i) + '\n';
    return content;
}

QByteArray mailWithPassword(long long n) {
    return crashTestMailSettings(n).toFileContent();
}

QByteArray expectedContent(const QString &mode, long long n) {
    return mode == QLatin1String("settings") ? settingsWithCount(n) : mailWithPassword(n);
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

int modeOf(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0
               ? static_cast<int>(status.st_mode & 07777)
               : -1;
}

// The last number the writer printed: its last save that returned success. 0 for none.
long long lastReported(const QByteArray &output) {
    const QList<QByteArray> lines = output.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        bool ok = false;
        const long long n = line->toLongLong(&ok);
        if (ok)
            return n;
    }
    return 0;
}

} // namespace

// Kills a writer that saves through the real configuration code at random moments. After
// every kill the file must hold exactly the content of the last save reported as done, or of
// the save after it (killed between its commit and its report), never a part of one, and a
// secret file must still be readable by its owner only. A kill can strand the killed writer's
// temporary file; it is never readable by more than the file is, and the next save removes
// it, so when the kills are over and one more save has run, nothing but the file is left.
class CrashSafeWritesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileIsOldOrNewAfterEveryKill_data();
    void fileIsOldOrNewAfterEveryKill();
};

void CrashSafeWritesTest::fileIsOldOrNewAfterEveryKill_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("main settings change") << QStringLiteral("settings");
    QTest::newRow("owner-only mail relay file") << QStringLiteral("mail");
}

void CrashSafeWritesTest::fileIsOldOrNewAfterEveryKill() {
    QFETCH(QString, mode);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const bool settingsMode = mode == QLatin1String("settings");
    const QString folder =
        settingsMode ? root.filePath(QStringLiteral("Contents/nerolan/conf")) : root.path();
    QVERIFY(QDir().mkpath(folder));
    const QString file =
        folder + (settingsMode ? QStringLiteral("/nerolan.conf") : QStringLiteral("/msmtp.conf"));
    {
        QFile initial(file);
        QVERIFY(initial.open(QIODevice::WriteOnly));
        QVERIFY(initial.write(expectedContent(mode, 0)) > 0);
    }
    if (!settingsMode)
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString argument = settingsMode ? root.path() : file;

    QRandomGenerator random(QRandomGenerator::global()->generate());
    QByteArray lastContent = expectedContent(mode, 0);
    int killsAfterASave = 0;
    QStringList strandedNames;
    const QRegularExpression leftoverName(
        QStringLiteral("^\\.%1\\.saving-[1-9][0-9]*-[0-9a-f]{16}$")
            .arg(QRegularExpression::escape(QFileInfo(file).fileName())));
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(NEROLAN_CRASH_SAFE_WRITER), {mode, argument});
        QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
        // Most kills wait for the first save to be under way; some hit the very first one.
        if (random.bounded(4) != 0)
            writer.waitForReadyRead(10000);
        QThread::usleep(random.bounded(20000));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const long long reported = lastReported(writer.readAllStandardOutput());
        const QByteArray now = readAll(file);
        const QByteArray reportedContent =
            reported == 0 ? lastContent : expectedContent(mode, reported);
        const QByteArray nextContent = expectedContent(mode, reported + 1);
        QVERIFY2(now == reportedContent || now == nextContent,
                 qPrintable(QStringLiteral("kill %1: the file holds %2 bytes that are neither "
                                           "save %3 nor the one after it")
                                .arg(kill)
                                .arg(now.size())
                                .arg(reported)));
        if (!settingsMode)
            QCOMPARE(modeOf(file), 0600);
        // The only other file there may be is the temporary file of the killed writer: any
        // part of a save, but never readable by more than the file is.
        const QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : others) {
            if (name == QFileInfo(file).fileName() || strandedNames.contains(name))
                continue;
            const QString path = folder + u'/' + name;
            QVERIFY2(leftoverName.match(name).hasMatch(), qPrintable(name));
            if (!settingsMode)
                QCOMPARE(modeOf(path), 0600);
            strandedNames << name;
        }
        if (reported > 0)
            ++killsAfterASave;
        lastContent = now;
    }
    qInfo("%d kills, %d of them after at least one save had completed; %lld temporary files "
          "stranded by a kill",
          kKills, killsAfterASave, static_cast<long long>(strandedNames.size()));
    // Without saves under way the test would prove nothing.
    QVERIFY(killsAfterASave > kKills / 2);

    // One save after all the kills clears what they stranded.
    QProcess lastWriter;
    lastWriter.start(QStringLiteral(NEROLAN_CRASH_SAFE_WRITER),
                     {mode, argument, QStringLiteral("1")});
    QVERIFY(lastWriter.waitForFinished(30000));
    QCOMPARE(lastWriter.exitCode(), 0);
    QCOMPARE(readAll(file), expectedContent(mode, 1));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList{QFileInfo(file).fileName()});
}

QTEST_GUILESS_MAIN(CrashSafeWritesTest)
#include "tst_crash_safe_writes.moc"
