#include "AtomicFile.h"
#include "ConfigTestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace ConfigTestFiles;

namespace {

constexpr uid_t kUnprivilegedId = 65534;

QStringList entriesOf(const QString &dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// Runs a program to its end; the exit code, or -1 when it could not run or hung.
int runBounded(const QString &program, const QStringList &arguments, QByteArray *output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A small tmpfs mounted for one test and unmounted when it ends.
class SmallDisk {
public:
    explicit SmallDisk(const QString &dir)
        : m_dir(dir) {
        m_mounted = runBounded(QStringLiteral("mount"),
                               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=64k"), QStringLiteral("tmpfs"), dir}) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            runBounded(QStringLiteral("umount"), {m_dir});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    QString m_dir;
    bool m_mounted = false;
};

// Writes to `path` until the disk refuses another byte.
bool fillDisk(const QString &path) {
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Leave no partial page free either.
    while (filler.write("x", 1) == 1) {
    }
    return true;
}

// The id of a process that has ended: one we started and waited for.
qint64 endedProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted(10000))
        return 0;
    const qint64 pid = process.processId(); // reset once the end is seen
    return process.waitForFinished(10000) ? pid : 0;
}

} // namespace

class AtomicFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replacesContentAndKeepsOrSetsPermissions_data();
    void replacesContentAndKeepsOrSetsPermissions();
    void followsSymlinkToItsTarget();
    void missingFolderFailsAndCreatesNothing();
    void refusedWritesLeaveOldFileAsUnprivilegedUser_data();
    void refusedWritesLeaveOldFileAsUnprivilegedUser();
    void fullDiskFailsAndLeavesOldFile_data();
    void fullDiskFailsAndLeavesOldFile();
    void rewriteRedoesChangeOnTheServersEdit();
    void rewriteGivesUpWhenFileNeverSettles();
    void removesOnlyCopiesStrandedByKilledWriters();
};

void AtomicFileTest::replacesContentAndKeepsOrSetsPermissions_data() {
    QTest::addColumn<int>("oldMode"); // -1: no file yet
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<int>("expectedMode"); // -1: whatever a new file gets by default
    QTest::addColumn<int>("warnings");     // after two writes of the same file

    QTest::newRow("keeps group-readable bits") << 0640 << false << 0640 << 0;
    QTest::newRow("keeps other-writable bits") << 0606 << false << 0606 << 0;
    QTest::newRow("new file, default bits") << -1 << false << -1 << 0;
    // The server may read a secret file under another account: its bits stay, and a secret
    // every account can read is said once.
    QTest::newRow("secret keeps a readable file's bits") << 0644 << true << 0644 << 1;
    QTest::newRow("secret keeps group-readable bits") << 0640 << true << 0640 << 0;
    QTest::newRow("secret keeps owner-only bits") << 0600 << true << 0600 << 0;
    QTest::newRow("secret new file") << -1 << true << 0600 << 0;
}

void AtomicFileTest::replacesContentAndKeepsOrSetsPermissions() {
    QFETCH(int, oldMode);
    QFETCH(bool, ownerOnly);
    QFETCH(int, expectedMode);
    QFETCH(int, warnings);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("server.conf"));
    if (oldMode >= 0) {
        QVERIFY(writeFile(path, "old content that is longer than the new one\n"));
        QVERIFY(setMode(path, oldMode));
    }

    static QStringList warned;
    warned.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtWarningMsg && qstrcmp(context.category, "nerolan.config") == 0)
                warned << text;
        });
    const auto access = ownerOnly ? AtomicFile::Access::Secret : AtomicFile::Access::KeepExisting;
    const WriteResult result = AtomicFile::writeWhole(path, "newer\n", access);
    const WriteResult again = AtomicFile::writeWhole(path, "new\n", access);
    qInstallMessageHandler(previous);

    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(warned.size(), warnings);
    for (const QString &line : std::as_const(warned))
        QVERIFY2(line.contains(path) && line.contains(QLatin1String("0644")), qPrintable(line));
    QCOMPARE(readFile(path), QByteArray("new\n"));
    if (expectedMode >= 0)
        QCOMPARE(modeOf(path), expectedMode);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("server.conf")}); // no leftovers
}

void AtomicFileTest::followsSymlinkToItsTarget() {
    // Installations link a configuration file to a shared place; replacing the link with a
    // plain file would silently detach the server from the shared copy.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shared")));
    const QString target = dir.filePath(QStringLiteral("shared/nerolan.conf"));
    const QString link = dir.filePath(QStringLiteral("nerolan.conf"));
    QVERIFY(writeFile(target, "old\n"));
    QVERIFY(setMode(target, 0640));
    QVERIFY(QFile::link(target, link));

    const WriteResult result = AtomicFile::rewrite(
        link,
        [](const std::optional<QByteArray> &current) {
            return current.value_or("none") + "added\n";
        },
        AtomicFile::Access::KeepExisting);

    QVERIFY2(result.ok, qPrintable(result.error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(readFile(target), QByteArray("old\nadded\n"));
    QCOMPARE(modeOf(target), 0640);
}

void AtomicFileTest::missingFolderFailsAndCreatesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("missing/nerolan.conf"));

    const WriteResult whole = AtomicFile::writeWhole(path, "x\n", AtomicFile::Access::Secret);
    const WriteResult changed = AtomicFile::rewrite(
        path, [](const std::optional<QByteArray> &) { return QByteArray("x\n"); },
        AtomicFile::Access::KeepExisting);

    QVERIFY(!whole.ok);
    QVERIFY(!changed.ok);
    QVERIFY2(whole.error.contains(path), qPrintable(whole.error));
    QVERIFY(entriesOf(dir.path()).isEmpty());
}

void AtomicFileTest::refusedWritesLeaveOldFileAsUnprivilegedUser_data() {
    // Folder and file are set up so that the unprivileged writer owns the file but lacks the
    // one permission the row is about. The first row proves the writer can write at all, so
    // the refusals below are the permission's doing.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("expectOk");

    QTest::newRow("writable: succeeds") << "write" << 0777 << 0644 << false << true;
    QTest::newRow("writable through link: succeeds") << "append" << 0777 << 0644 << true << true;
    QTest::newRow("read-only folder") << "write" << 0555 << 0644 << false << false;
    QTest::newRow("read-only file") << "write" << 0777 << 0444 << false << false;
    QTest::newRow("read-only file, rewrite") << "append" << 0777 << 0444 << false << false;
    QTest::newRow("link into read-only folder") << "append" << 0555 << 0644 << true << false;
    QTest::newRow("unreadable file is not rewritten") << "append" << 0777 << 0200 << false << false;
}

void AtomicFileTest::refusedWritesLeaveOldFileAsUnprivilegedUser() {
    QFETCH(QString, operation);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(bool, throughLink);
    QFETCH(bool, expectOk);

    const bool root = ::geteuid() == 0;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (root && setpriv.isEmpty())
        QSKIP("setpriv is needed to drop root, which ignores permission bits");

    // Under /tmp itself: a private TMPDIR may be out of the unprivileged user's reach.
    QTemporaryDir dir(QStringLiteral("/tmp/nerolan-perm-XXXXXX"));
    QVERIFY(dir.isValid());
    QVERIFY(setMode(dir.path(), 0755));
    // The helper runs from the temporary folder: the build tree may not be reachable for
    // the unprivileged user.
    const QString helper = dir.filePath(QStringLiteral("write_helper"));
    QVERIFY(QFile::copy(QStringLiteral(NEROLAN_CONFIG_WRITE_HELPER), helper));
    QVERIFY(setMode(helper, 0755));

    const QString folder = dir.filePath(QStringLiteral("conf"));
    const QString linkFolder = dir.filePath(QStringLiteral("links"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(linkFolder));
    const QString file = folder + QStringLiteral("/nerolan.conf");
    const QString link = linkFolder + QStringLiteral("/nerolan.conf");
    QVERIFY(writeFile(file, "old\n"));
    QVERIFY(QFile::link(file, link));
    if (root) {
        // The writer owns the file, root keeps the folder: only the mode bits decide.
        QCOMPARE(::chown(QFile::encodeName(file).constData(), kUnprivilegedId, kUnprivilegedId), 0);
    }
    QVERIFY(setMode(file, fileMode));
    QVERIFY(setMode(folder, folderMode));
    QVERIFY(setMode(linkFolder, 0777));

    QStringList arguments{operation, throughLink ? link : file, QStringLiteral("new")};
    QString program = helper;
    if (root) {
        arguments.prepend(helper);
        arguments.prepend(QStringLiteral("--clear-groups"));
        arguments.prepend(QStringLiteral("--regid=%1").arg(kUnprivilegedId));
        arguments.prepend(QStringLiteral("--reuid=%1").arg(kUnprivilegedId));
        program = setpriv;
    }
    QByteArray output;
    const int exitCode = runBounded(program, arguments, &output);

    QVERIFY(setMode(folder, 0777)); // let the checks and the clean-up read and delete
    QVERIFY(setMode(file, 0644));
    const QByteArray expectedContent = !expectOk               ? QByteArray("old\n")
                                       : operation == u"write" ? QByteArray("new")
                                                               : QByteArray("old\nnew\n");
    QCOMPARE(exitCode, expectOk ? 0 : 1);
    if (!expectOk)
        QVERIFY2(output.contains("nerolan.conf"), output.constData()); // says which file
    QCOMPARE(readFile(file), expectedContent);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("nerolan.conf")});
}

void AtomicFileTest::fullDiskFailsAndLeavesOldFile_data() {
    // The small content fits into a write buffer: written buffered, it would only fail inside
    // commit(), which then reports success over an empty file.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("small content") << QByteArray("lang en\n");
    QTest::newRow("content larger than the disk") << QByteArray(256 * 1024, 'y');
}

void AtomicFileTest::fullDiskFailsAndLeavesOldFile() {
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const SmallDisk disk(dir.path());
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs is not permitted here");
    const QString path = dir.filePath(QStringLiteral("nerolan.conf"));
    QVERIFY(writeFile(path, "old\n"));
    QVERIFY(fillDisk(dir.filePath(QStringLiteral("filler"))));

    const WriteResult whole =
        AtomicFile::writeWhole(path, content, AtomicFile::Access::KeepExisting);
    const WriteResult changed = AtomicFile::rewrite(
        path, [&content](const std::optional<QByteArray> &) { return content; },
        AtomicFile::Access::Secret);

    QVERIFY(!whole.ok);
    QVERIFY(!changed.ok);
    QVERIFY2(whole.error.contains(path), qPrintable(whole.error));
    QCOMPARE(readFile(path), QByteArray("old\n"));
    QCOMPARE(entriesOf(dir.path()).size(), 2); // the file and the filler, no temporary file
}

void AtomicFileTest::rewriteRedoesChangeOnTheServersEdit() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("nerolan.conf"));
    QVERIFY(writeFile(path, "lang en\n"));

    QList<QByteArray> seen;
    const WriteResult result = AtomicFile::rewrite(
        path,
        [&](const std::optional<QByteArray> &current) {
            seen.append(current.value_or("none"));
            if (seen.size() == 1) // the server saves its own change right after our read
                writeFile(path, "lang en\nserverKey 1\n");
            return current.value_or(QByteArray()) + "logU 1\n";
        },
        AtomicFile::Access::KeepExisting);

    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(seen, (QList<QByteArray>{"lang en\n", "lang en\nserverKey 1\n"}));
    QCOMPARE(readFile(path), QByteArray("lang en\nserverKey 1\nlogU 1\n"));
}

void AtomicFileTest::rewriteGivesUpWhenFileNeverSettles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("nerolan.conf"));
    int calls = 0;
    const WriteResult result = AtomicFile::rewrite(
        path,
        [&](const std::optional<QByteArray> &) {
            ++calls;
            writeFile(path, "server " + QByteArray::number(calls) + "\n");
            return QByteArray("ours\n");
        },
        AtomicFile::Access::KeepExisting);

    QVERIFY(!result.ok);
    QVERIFY(calls > 1);
    QCOMPARE(readFile(path), "server " + QByteArray::number(calls) + "\n"); // never overwritten
}

void AtomicFileTest::removesOnlyCopiesStrandedByKilledWriters() {
    // A writer killed between writing its temporary file and renaming it leaves that file.
    // The next save removes it, but only when its writer is gone: a live process may be in the
    // middle of its own save, and names that merely look alike belong to someone else.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("nerolan.conf"));
    QVERIFY(writeFile(path, "old\n"));
    QProcess sleeper; // a live writer
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(sleeper.waitForStarted(10000));
    // `processId()` is gone once the process ends, so take it first; stopped at the end.
    const qint64 livePid = sleeper.processId();
    const qint64 deadPid = endedProcessId();
    QVERIFY(deadPid > 0);

    const QString deadWriters = QStringLiteral(".nerolan.conf.saving-%1").arg(deadPid);
    const QStringList kept{
        QStringLiteral(".nerolan.conf.saving-%1").arg(livePid), // save under way elsewhere
        QStringLiteral(".other.conf.saving-%1").arg(deadPid),   // another file's
        QStringLiteral("nerolan.conf.backup"),                  // the operator's copy
        QStringLiteral("nerolan.conf.AbCdEf"),
        QStringLiteral(".nerolan.conf.saving-"),
        QStringLiteral(".nerolan.conf.saving-0%1").arg(deadPid),
        QStringLiteral(".nerolan.conf.saving-%1x").arg(deadPid),
        QStringLiteral(".nerolan.conf.saving-99999999999999999999"),
    };
    for (const QString &name : kept + QStringList{deadWriters})
        QVERIFY(writeFile(dir.filePath(name), "a whole earlier save\n"));

    const WriteResult result =
        AtomicFile::writeWhole(path, "new\n", AtomicFile::Access::KeepExisting);

    sleeper.kill();
    sleeper.waitForFinished(10000);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(readFile(path), QByteArray("new\n"));
    QStringList expected = kept + QStringList{QStringLiteral("nerolan.conf")};
    QStringList actual = entriesOf(dir.path());
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "tst_atomicFile.moc"
