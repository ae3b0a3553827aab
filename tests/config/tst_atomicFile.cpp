#include "AtomicFile.h"
#include "ConfigFolderLock.h"
#include "ConfigTestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// Whether some process holds the folder's writer lock now.
bool folderIsLocked(const QString &folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

struct Owner {
    uid_t uid = 0;
    gid_t gid = 0;
    bool operator==(const Owner &) const = default;
};

Owner ownerOf(const QString &path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {uid_t(-1), gid_t(-1)};
    return {status.st_uid, status.st_gid};
}

bool giveTo(const QString &path, Owner owner) {
    return ::chown(QFile::encodeName(path).constData(), owner.uid, owner.gid) == 0;
}

} // namespace

Q_DECLARE_METATYPE(AtomicFile::Access)

class AtomicFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replacesContentAndKeepsOrSetsPermissions_data();
    void replacesContentAndKeepsOrSetsPermissions();
    void leavesAFileThatHoldsTheContentUntouched_data();
    void leavesAFileThatHoldsTheContentUntouched();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void missingFolderFailsAndCreatesNothing();
    void refusedWritesLeaveOldFileAsUnprivilegedUser_data();
    void refusedWritesLeaveOldFileAsUnprivilegedUser();
    void fullDiskFailsAndLeavesOldFile_data();
    void fullDiskFailsAndLeavesOldFile();
    void rewriteRedoesChangeOnTheServersEdit();
    void rewriteGivesUpWhenFileNeverSettles();
    void removesOnlyCopiesStrandedByKilledWriters();
    void waitsForAnotherWriterWithinTheBound_data();
    void waitsForAnotherWriterWithinTheBound();
    void rootKeepsTheOwnerAndGroup_data();
    void rootKeepsTheOwnerAndGroup();
    void refusesToLeaveTheOwnerUnableToRead_data();
    void refusesToLeaveTheOwnerUnableToRead();
};

void AtomicFileTest::replacesContentAndKeepsOrSetsPermissions_data() {
    QTest::addColumn<int>("oldMode"); // -1: no file yet
    QTest::addColumn<AtomicFile::Access>("access");
    QTest::addColumn<int>("expectedMode"); // -1: whatever a new file gets by default
    QTest::addColumn<int>("warnings");     // after two writes of the same file
    QTest::addColumn<bool>("narrowed");    // the first write says so, the second has nothing to say

    using AtomicFile::Access;
    QTest::newRow("keeps group-readable bits")
        << 0640 << Access::KeepExisting << 0640 << 0 << false;
    QTest::newRow("keeps other-writable bits")
        << 0606 << Access::KeepExisting << 0606 << 0 << false;
    QTest::newRow("new file, default bits") << -1 << Access::KeepExisting << -1 << 0 << false;
    // The server may read a secret file under another account: its bits stay, and a secret
    // every account can read is said once.
    QTest::newRow("secret keeps a readable file's bits")
        << 0644 << Access::Secret << 0644 << 1 << false;
    QTest::newRow("secret keeps group-readable bits")
        << 0640 << Access::Secret << 0640 << 0 << false;
    QTest::newRow("secret keeps owner-only bits") << 0600 << Access::Secret << 0600 << 0 << false;
    QTest::newRow("secret new file") << -1 << Access::Secret << 0600 << 0 << false;
    // The relay client takes nothing but the owner's own file: narrowed, and said once.
    QTest::newRow("owner-only narrows a readable file")
        << 0644 << Access::OwnerOnly << 0600 << 1 << true;
    QTest::newRow("owner-only narrows group bits")
        << 0640 << Access::OwnerOnly << 0600 << 1 << true;
    QTest::newRow("owner-only keeps 0600 quietly")
        << 0600 << Access::OwnerOnly << 0600 << 0 << false;
    QTest::newRow("owner-only new file") << -1 << Access::OwnerOnly << 0600 << 0 << false;
}

void AtomicFileTest::replacesContentAndKeepsOrSetsPermissions() {
    QFETCH(int, oldMode);
    QFETCH(AtomicFile::Access, access);
    QFETCH(int, expectedMode);
    QFETCH(int, warnings);
    QFETCH(bool, narrowed);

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
            if (type == QtWarningMsg && QByteArray(context.category).startsWith("nerolan.config"))
                warned << text;
        });
    const WriteResult result = AtomicFile::writeWhole(path, "newer\n", access);
    const WriteResult again = AtomicFile::writeWhole(path, "new\n", access);
    qInstallMessageHandler(previous);

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QVERIFY2(again.ok, qPrintable(again.error.english));
    QCOMPARE(warned.size(), warnings);
    const QString oldModeText = QStringLiteral("%1").arg(oldMode, 4, 8, QLatin1Char('0'));
    for (const QString &line : std::as_const(warned))
        QVERIFY2(line.contains(path) && line.contains(oldModeText), qPrintable(line));
    QCOMPARE(!result.notice.english.isEmpty(), narrowed);
    if (narrowed)
        QCOMPARE(result.notice.english, warned.value(0));
    QVERIFY(again.notice.english.isEmpty());
    QCOMPARE(readFile(path), QByteArray("new\n"));
    if (expectedMode >= 0)
        QCOMPARE(modeOf(path), expectedMode);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("server.conf")}); // no leftovers
}

namespace {

// What a replaced file differs in from an untouched one, to the nanosecond.
struct Stamp {
    ino_t inode = 0;
    timespec modified{};
    timespec statusChanged{};

    static Stamp of(const QString &path) {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return {};
        return {status.st_ino, status.st_mtim, status.st_ctim};
    }
    bool operator==(const Stamp &other) const {
        return inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               statusChanged.tv_sec == other.statusChanged.tv_sec &&
               statusChanged.tv_nsec == other.statusChanged.tv_nsec;
    }
};

} // namespace

void AtomicFileTest::leavesAFileThatHoldsTheContentUntouched_data() {
    QTest::addColumn<bool>("throughRewrite");
    QTest::addColumn<int>("oldMode"); // -1: no file yet
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<AtomicFile::Access>("access");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("expectedMode"); // -1: whatever a new file gets by default

    using AtomicFile::Access;
    const QByteArray held("port 587\n");
    QTest::newRow("same bytes") << false << 0640 << held << Access::KeepExisting << false << 0640;
    QTest::newRow("same bytes, rewritten")
        << true << 0644 << held << Access::KeepExisting << false << 0644;
    QTest::newRow("secret kept readable") << false << 0644 << held << Access::Secret << false
                                          << 0644;
    QTest::newRow("owner-only in place") << false << 0600 << held << Access::OwnerOnly << false
                                         << 0600;
    // The bytes are right but the relay client would refuse the file: the mode is the change.
    QTest::newRow("owner-only, readable by others")
        << false << 0644 << held << Access::OwnerOnly << true << 0600;
    QTest::newRow("owner-only, readable by group, rewritten")
        << true << 0640 << held << Access::OwnerOnly << true << 0600;
    QTest::newRow("other bytes") << false << 0644 << QByteArray("port 465\n")
                                 << Access::KeepExisting << true << 0644;
    QTest::newRow("a byte more, rewritten") << true << 0644 << QByteArray("port 587\n\n")
                                            << Access::KeepExisting << true << 0644;
    QTest::newRow("empty content, no file")
        << false << -1 << QByteArray("") << Access::KeepExisting << true << -1;
}

void AtomicFileTest::leavesAFileThatHoldsTheContentUntouched() {
    QFETCH(bool, throughRewrite);
    QFETCH(int, oldMode);
    QFETCH(QByteArray, content);
    QFETCH(AtomicFile::Access, access);
    QFETCH(bool, changed);
    QFETCH(int, expectedMode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("server.conf"));
    if (oldMode >= 0) {
        QVERIFY(writeFile(path, "port 587\n"));
        QVERIFY(setMode(path, oldMode));
    }
    const Stamp before = Stamp::of(path);

    const WriteResult result =
        throughRewrite
            ? AtomicFile::rewrite(
                  path, [&](const std::optional<QByteArray> &) { return content; }, access)
            : AtomicFile::writeWhole(path, content, access);

    QVERIFY2(result.ok, qPrintable(result.error.english));
    QCOMPARE(result.changed, changed);
    QCOMPARE(readFile(path), std::optional<QByteArray>(content));
    QCOMPARE(Stamp::of(path) == before, !changed);
    QCOMPARE(result.notice.english.isEmpty(), !changed || expectedMode == oldMode);
    if (expectedMode >= 0)
        QCOMPARE(modeOf(path), expectedMode);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("server.conf")}); // no leftovers
}

void AtomicFileTest::refusesWhatIsNotARegularFile_data() {
    // What another account can leave under a settings file's name. Each is refused, by name and
    // kind, without being followed, opened for long or read past a settings file's size; and a
    // write leaves it, and whatever it points at, exactly as it was.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("link to a file elsewhere") << "link" << "a symbolic link";
    QTest::newRow("link to an endless device") << "zero" << "a symbolic link";
    QTest::newRow("named pipe nobody writes to") << "fifo" << "a named pipe";
    QTest::newRow("folder") << "folder" << "a folder";
    QTest::newRow("file far larger than settings") << "large" << "more than a settings file";
}

void AtomicFileTest::refusesWhatIsNotARegularFile() {
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("conf")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString outside = dir.filePath(QStringLiteral("elsewhere/secret"));
    QVERIFY(writeFile(outside, "outside\n"));
    const QString path = dir.filePath(QStringLiteral("conf/nerolan.conf"));
    const QByteArray encoded = QFile::encodeName(path);
    if (kind == u"link")
        QVERIFY(QFile::link(outside, path));
    else if (kind == u"zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(encoded.constData(), 0644), 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(writeFile(path, QByteArray(2 * 1024 * 1024, 'x')));
    struct stat before {};
    QCOMPARE(::lstat(encoded.constData(), &before), 0);

    const AtomicFile::FileContent read = AtomicFile::readFile(path);
    const WriteResult changed = AtomicFile::rewrite(
        path, [](const std::optional<QByteArray> &) { return QByteArray("http_port 8080\n"); },
        AtomicFile::Access::KeepExisting);
    // Replacing a large regular file whole needs no read of it: that one may go ahead.
    const bool replaceable = kind == u"large";
    const WriteResult whole =
        replaceable ? WriteResult::success()
                    : AtomicFile::writeWhole(path, "http_port 8080\n", AtomicFile::Access::Secret);

    QVERIFY(read.exists);
    QVERIFY(!read.readable());
    QVERIFY(read.bytes.isEmpty());
    QStringList errors{read.error.english, changed.error.english};
    if (!replaceable)
        errors << whole.error.english;
    for (const QString &error : errors) {
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY2(error.contains(said), qPrintable(error));
    }
    QVERIFY(!changed.ok);
    QVERIFY(replaceable || !whole.ok);
    struct stat after {};
    QCOMPARE(::lstat(encoded.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(readFile(outside), QByteArray("outside\n"));
    QCOMPARE(entriesOf(dir.filePath(QStringLiteral("conf"))),
             QStringList{QStringLiteral("nerolan.conf")});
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
    QVERIFY2(whole.error.english.contains(path), qPrintable(whole.error.english));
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
    // A link is never written through, even to a file the writer could write.
    QTest::newRow("writable through link: refused") << "append" << 0777 << 0644 << true << false;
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
    if (!expectOk) // says which file
        QVERIFY2(output.contains(QFile::encodeName(throughLink ? link : file)), output.constData());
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
    QVERIFY2(whole.error.english.contains(path), qPrintable(whole.error.english));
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

    QVERIFY2(result.ok, qPrintable(result.error.english));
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
    // middle of its own save, and names that merely look alike belong to someone else. A save
    // that finds the file in place removes them too: it may be the only save for a long time.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("nerolan.conf"));
    QVERIFY(writeFile(path, "new\n"));
    QProcess sleeper; // a live writer
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(sleeper.waitForStarted(10000));
    // `processId()` is gone once the process ends, so take it first; stopped at the end.
    const qint64 livePid = sleeper.processId();
    const qint64 deadPid = endedProcessId();
    QVERIFY(deadPid > 0);

    // Earlier versions named a copy by the process alone; now an unguessable part follows.
    const QStringList deadWriters{
        QStringLiteral(".nerolan.conf.saving-%1").arg(deadPid),
        QStringLiteral(".nerolan.conf.saving-%1-0123456789abcdef").arg(deadPid),
    };
    const QStringList kept{
        QStringLiteral(".nerolan.conf.saving-%1").arg(livePid), // save under way elsewhere
        QStringLiteral(".nerolan.conf.saving-%1-0123456789abcdef").arg(livePid),
        QStringLiteral(".nerolan.conf.saving-%1-0123").arg(deadPid),
        QStringLiteral(".other.conf.saving-%1").arg(deadPid),   // another file's
        QStringLiteral("nerolan.conf.backup"),                  // the operator's copy
        QStringLiteral("nerolan.conf.AbCdEf"),
        QStringLiteral(".nerolan.conf.saving-"),
        QStringLiteral(".nerolan.conf.saving-0%1").arg(deadPid),
        QStringLiteral(".nerolan.conf.saving-%1x").arg(deadPid),
        QStringLiteral(".nerolan.conf.saving-99999999999999999999"),
    };
    for (const QString &name : kept + deadWriters)
        QVERIFY(writeFile(dir.filePath(name), "a whole earlier save\n"));
    // A folder under a dead writer's name is nobody's stranded copy: it stays.
    const QString plantedFolder =
        QStringLiteral(".nerolan.conf.saving-%1-fedcba9876543210").arg(deadPid);
    QVERIFY(QDir(dir.path()).mkdir(plantedFolder));

    const WriteResult result =
        AtomicFile::writeWhole(path, "new\n", AtomicFile::Access::KeepExisting);

    sleeper.kill();
    sleeper.waitForFinished(10000);
    QVERIFY2(result.ok, qPrintable(result.error.english));
    QVERIFY(!result.changed);
    QCOMPARE(readFile(path), QByteArray("new\n"));
    QStringList expected = kept + QStringList{QStringLiteral("nerolan.conf"), plantedFolder};
    QStringList actual = entriesOf(dir.path());
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
}

void AtomicFileTest::waitsForAnotherWriterWithinTheBound_data() {
    // Another writer holds the folder's lock, as `flock` does for the length of its command,
    // and saves its own change before it lets go.
    QTest::addColumn<QString>("holdFor"); // seconds
    QTest::addColumn<bool>("expectOk");
    QTest::newRow("released while waiting: written after it") << "1" << true;
    QTest::newRow("held beyond the bound: nothing changed") << "60" << false;
}

void AtomicFileTest::waitsForAnotherWriterWithinTheBound() {
    QFETCH(QString, holdFor);
    QFETCH(bool, expectOk);
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("flock (util-linux) is needed to hold the lock from another process");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("nerolan.conf"));
    QVERIFY(writeFile(path, "lang en\n"));
    QProcess holder;
    holder.start(flock, {dir.path(), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                         QStringLiteral("sleep %1; echo 'holder 1' >> '%2'").arg(holdFor, path)});
    QVERIFY(holder.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(folderIsLocked(dir.path()), 10000);

    ConfigFolderLock::setWaitBound(std::chrono::milliseconds(expectOk ? 30000 : 300));
    const WriteResult changed = AtomicFile::rewrite(
        path, [](const std::optional<QByteArray> &current) { return *current + "logU 1\n"; },
        AtomicFile::Access::KeepExisting);
    const WriteResult whole = expectOk
                                  ? WriteResult::success()
                                  : AtomicFile::writeWhole(path, "x\n", AtomicFile::Access::Secret);
    ConfigFolderLock::setWaitBound(ConfigFolderLock::kDefaultWaitBound);
    const qint64 holderId = holder.processId();
    holder.kill();
    holder.waitForFinished(10000);

    QVERIFY2(changed.ok == expectOk, qPrintable(changed.error.english));
    QVERIFY2(whole.ok == expectOk, qPrintable(whole.error.english));
    if (expectOk) {
        // It waited for the other writer and changed what that one had saved.
        QCOMPARE(readFile(path), QByteArray("lang en\nholder 1\nlogU 1\n"));
    } else {
        // The holder is named, as the operator needs it to find what keeps the settings locked.
        const QString named = QStringLiteral("process %1 (flock)").arg(holderId);
        for (const WriteResult &refused : {changed, whole})
            QVERIFY2(refused.error.english.contains(path) &&
                         refused.error.english.contains("nothing was changed") &&
                         refused.error.english.contains(named),
                     qPrintable(refused.error.english));
        QCOMPARE(readFile(path), QByteArray("lang en\n"));
    }
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("nerolan.conf")});
}

void AtomicFileTest::rootKeepsTheOwnerAndGroup_data() {
    // Run with sudo or a configuration tool's become: the server's account must still be able
    // to read what root saved.
    QTest::addColumn<int>("oldMode"); // -1: no file yet, in a folder of the server's account
    QTest::addColumn<AtomicFile::Access>("access");
    QTest::newRow("settings file") << 0644 << AtomicFile::Access::KeepExisting;
    QTest::newRow("relay file") << 0600 << AtomicFile::Access::OwnerOnly;
    QTest::newRow("new relay file") << -1 << AtomicFile::Access::OwnerOnly;
}

void AtomicFileTest::rootKeepsTheOwnerAndGroup() {
    QFETCH(int, oldMode);
    QFETCH(AtomicFile::Access, access);
    if (::geteuid() != 0)
        QSKIP("only root can give a file to another account");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Owner server{kUnprivilegedId, kUnprivilegedId};
    const QString path = dir.filePath(QStringLiteral("server.conf"));
    QVERIFY(giveTo(dir.path(), server));
    if (oldMode >= 0) {
        QVERIFY(writeFile(path, "old\n"));
        QVERIFY(setMode(path, oldMode));
        QVERIFY(giveTo(path, server));
    }

    const WriteResult changed = AtomicFile::rewrite(
        path, [](const std::optional<QByteArray> &) { return QByteArray("new\n"); }, access);

    QVERIFY2(changed.ok, qPrintable(changed.error.english));
    QCOMPARE(readFile(path), QByteArray("new\n"));
    QCOMPARE(ownerOf(path), server);
    QCOMPARE(modeOf(path), oldMode >= 0 ? oldMode : 0600);
}

void AtomicFileTest::refusesToLeaveTheOwnerUnableToRead_data() {
    // The file belongs to another account and shares its group with the writer, which may
    // replace it but cannot give the new file away: it would be the writer's.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("expectOk");
    QTest::newRow("others may read: written") << "write" << 0666 << true;
    QTest::newRow("only owner and group may read: refused") << "write" << 0660 << false;
    // A check run decides the same without making the file it would decide on.
    QTest::newRow("check run, others may read") << "plan" << 0666 << true;
    QTest::newRow("check run, only owner and group may read") << "plan" << 0660 << false;
}

void AtomicFileTest::refusesToLeaveTheOwnerUnableToRead() {
    QFETCH(QString, operation);
    QFETCH(int, fileMode);
    QFETCH(bool, expectOk);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        QSKIP("root and setpriv are needed to set the owners up and write as another account");
    const passwd *owner = ::getpwnam("daemon"); // in no group of the writer's
    if (!owner)
        QSKIP("the account daemon is needed as the file's owner");

    QTemporaryDir dir(QStringLiteral("/tmp/nerolan-owner-XXXXXX"));
    QVERIFY(dir.isValid());
    QVERIFY(setMode(dir.path(), 0777));
    const QString helper = dir.filePath(QStringLiteral("write_helper"));
    QVERIFY(QFile::copy(QStringLiteral(NEROLAN_CONFIG_WRITE_HELPER), helper));
    QVERIFY(setMode(helper, 0755));
    const QString file = dir.filePath(QStringLiteral("msmtp.conf"));
    QVERIFY(writeFile(file, "old\n"));
    QVERIFY(giveTo(file, {owner->pw_uid, kUnprivilegedId}));
    QVERIFY(setMode(file, fileMode));

    QByteArray output;
    const int exitCode = runBounded(setpriv,
                                    {QStringLiteral("--reuid=%1").arg(kUnprivilegedId),
                                     QStringLiteral("--regid=%1").arg(kUnprivilegedId),
                                     QStringLiteral("--clear-groups"), helper, operation, file,
                                     QStringLiteral("new\n")},
                                    &output);

    QCOMPARE(exitCode, expectOk ? 0 : 1);
    if (expectOk) {
        QCOMPARE(readFile(file), operation == u"plan" ? QByteArray("old\n") : QByteArray("new\n"));
    } else {
        // Both accounts named, so the operator knows whom to run it as.
        const QByteArray writer = ::getpwuid(kUnprivilegedId)->pw_name;
        QVERIFY2(output.contains(owner->pw_name) && output.contains(writer), output.constData());
        QCOMPARE(readFile(file), QByteArray("old\n"));
        QCOMPARE(ownerOf(file).uid, owner->pw_uid);
    }
    QCOMPARE(entriesOf(dir.path()),
             (QStringList{QStringLiteral("msmtp.conf"), QStringLiteral("write_helper")}));
}

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "tst_atomicFile.moc"
