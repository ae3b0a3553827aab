// SPDX-License-Identifier: Apache-2.0
// nerolanctl run by root in a server tree that belongs to the server's account, after that
// account planted traps in it: links, pipes, folders under coming names, a lock of its own.
// Whatever root's command does, nothing outside the server's folder may be read, created or
// changed, and the refusal must name the file and say what it is.
#include "CtlRunner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kAccount = 65534; // nobody: the account the server runs under here
const QByteArray kSecret = "root-only-secret\n";

QStringList words(const QString &line) {
    return line.split(u' ', Qt::SkipEmptyParts);
}

bool setOwnerAndMode(const QString &path, uid_t uid, mode_t mode) {
    const QByteArray encoded = QFile::encodeName(path);
    return ::chown(encoded.constData(), uid, uid) == 0 && ::chmod(encoded.constData(), mode) == 0;
}

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below `folder` with its status, links not followed: a fingerprint of what is there.
QStringList snapshot(const QString &folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        entries << QStringLiteral("%1 %2 %3 %4 %5.%6")
                       .arg(path)
                       .arg(status.st_mode, 0, 8)
                       .arg(status.st_uid)
                       .arg(status.st_size)
                       .arg(status.st_mtim.tv_sec)
                       .arg(status.st_mtim.tv_nsec);
    }
    entries.sort();
    return entries;
}

} // namespace

class CtlPlantedTrapsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusesEveryTrap_data();
    void refusesEveryTrap();
    void worksWithTheAccountsRights_data();
    void worksWithTheAccountsRights();
    void aLockOfTheAccountDoesNotKeepRootOut();

private:
    // A fresh tree: <top>/server (root's) with Contents/nerolan/conf (the account's), and
    // <top>/rootonly (0700, root's) holding a secret and a folder; the account reaches nothing
    // in it. Returns false when it cannot be laid out.
    bool layOut();
    // Runs `script` with sh as the account, in the configuration folder.
    bool asAccount(const QString &script);
    CtlRun ctl(const QString &line) const;

    QString m_setpriv;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QString m_conf;
    QString m_rootOnly;
};

void CtlPlantedTrapsTest::initTestCase() {
    if (::geteuid() != 0)
        QSKIP("the traps matter when root runs the tool; this test runs as root");
    m_setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (m_setpriv.isEmpty())
        QSKIP("setpriv is needed to plant the traps as another account");
}

bool CtlPlantedTrapsTest::layOut() {
    // Under /tmp itself: the account must reach the tree.
    m_dir = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/nerolan-traps-XXXXXX"));
    if (!m_dir->isValid() || !setOwnerAndMode(m_dir->path(), 0, 0755))
        return false;
    m_root = m_dir->filePath(QStringLiteral("server"));
    const QString tree = m_root + QStringLiteral("/Contents/nerolan");
    m_conf = tree + QStringLiteral("/conf");
    m_rootOnly = m_dir->filePath(QStringLiteral("rootonly"));
    if (!QDir().mkpath(m_conf) || !QDir().mkpath(m_rootOnly + QStringLiteral("/ssl")) ||
        !QDir().mkpath(m_rootOnly + QStringLiteral("/profile.d")))
        return false;
    QFile secret(m_rootOnly + QStringLiteral("/shadow"));
    if (!secret.open(QIODevice::WriteOnly) || secret.write(kSecret) != kSecret.size())
        return false;
    secret.close();
    return setOwnerAndMode(m_rootOnly, 0, 0700) &&
           setOwnerAndMode(m_rootOnly + QStringLiteral("/shadow"), 0, 0600) &&
           setOwnerAndMode(m_root + QStringLiteral("/Contents"), kAccount, 0755) &&
           setOwnerAndMode(tree, kAccount, 0755) && setOwnerAndMode(m_conf, kAccount, 0755);
}

bool CtlPlantedTrapsTest::asAccount(const QString &script) {
    QProcess shell;
    shell.setWorkingDirectory(m_conf);
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start(m_setpriv, {QStringLiteral("--reuid=%1").arg(kAccount),
                            QStringLiteral("--regid=%1").arg(kAccount),
                            QStringLiteral("--clear-groups"), QStringLiteral("sh"),
                            QStringLiteral("-ec"), script});
    return shell.waitForFinished(30000) && shell.exitStatus() == QProcess::NormalExit &&
           shell.exitCode() == 0;
}

CtlRun CtlPlantedTrapsTest::ctl(const QString &line) const {
    // A port nothing listens on: the logging switches find no running server.
    return runCtl(QStringList{QStringLiteral("--server-root"), m_root,
                              QStringLiteral("--control-port"), QStringLiteral("9")} +
                  words(line));
}

void CtlPlantedTrapsTest::refusesEveryTrap_data() {
    QTest::addColumn<QString>("plant");   // run by the account in the configuration folder
    QTest::addColumn<QString>("command"); // nerolanctl's arguments, run by root
    QTest::addColumn<QString>("named");   // the file the refusal names
    QTest::addColumn<QString>("said");    // what the refusal says it is

    QTest::newRow("link through a linked folder back out to a secret")
        << "ln -s ../../../../rootonly/ssl sub; ln -s sub/../shadow nerolan.conf"
        << "set http_port 8080" << "nerolan.conf" << "a symbolic link";
    QTest::newRow("link into a root-only folder that does not hold the file yet")
        << "ln -s ../../../../rootonly/profile.d/x.sh nerolan.conf" << "set http_port 8080"
        << "nerolan.conf" << "a symbolic link";
    QTest::newRow("settings file linked to a root file")
        << "ln -s ../../../../rootonly/shadow nerolan.conf" << "set lang ge" << "nerolan.conf"
        << "a symbolic link";
    QTest::newRow("relay file linked to a root file")
        << "ln -s ../../../../rootonly/shadow msmtp.conf"
        << "mail set host=smtp.example.com port=587" << "msmtp.conf" << "a symbolic link";
    QTest::newRow("serial map linked to a root file")
        << "ln -s ../../../../rootonly/shadow myserials.conf" << "serial 1 PLC"
        << "myserials.conf" << "a symbolic link";
    QTest::newRow("modem file linked to a root file")
        << "ln -s ../../../../rootonly/shadow sms.conf" << "sms set smsc=+420123" << "sms.conf"
        << "a symbolic link";
    QTest::newRow("configuration folder replaced by a link")
        << "cd ..; mv conf conf.old; ln -s ../../../rootonly/ssl conf" << "set lang ge" << "conf"
        << "a symbolic link";
    QTest::newRow("settings file a named pipe, on get") << "mkfifo nerolan.conf" << "get lang"
                                                        << "nerolan.conf" << "a named pipe";
    QTest::newRow("settings file a named pipe, on set")
        << "mkfifo nerolan.conf" << "set lang ge" << "nerolan.conf" << "a named pipe";
    QTest::newRow("settings file linked to an endless device")
        << "ln -s /dev/zero nerolan.conf" << "get http_port" << "nerolan.conf"
        << "a symbolic link";
}

void CtlPlantedTrapsTest::refusesEveryTrap() {
    QFETCH(QString, plant);
    QFETCH(QString, command);
    QFETCH(QString, named);
    QFETCH(QString, said);
    QVERIFY(layOut());
    QVERIFY(asAccount(plant));
    const QStringList outsideBefore = snapshot(m_rootOnly);
    const QStringList treeBefore = snapshot(m_root);

    const CtlRun run = ctl(command);

    QVERIFY2(run.exitCode > 0, run.out + run.err); // ended, and refused
    const QString said_ = QString::fromUtf8(run.err);
    QVERIFY2(said_.contains(u'/' + named), qPrintable(said_));
    QVERIFY2(said_.contains(said), qPrintable(said_));
    QCOMPARE(snapshot(m_rootOnly), outsideBefore);
    QCOMPARE(contentOf(m_rootOnly + QStringLiteral("/shadow")), kSecret);
    QCOMPARE(snapshot(m_root), treeBefore);
}

void CtlPlantedTrapsTest::worksWithTheAccountsRights_data() {
    // What is no trap is written as the account could write it itself: a folder it may not
    // write stays as it is, a new file is its own, and names it planted for coming saves do not
    // stop one.
    QTest::addColumn<QString>("plant");
    QTest::addColumn<bool>("written");
    QTest::newRow("the account's own folder") << "true" << true;
    QTest::newRow("folders under the names of coming saves")
        << "i=0; while [ $i -lt 200 ]; do mkdir .nerolan.conf.saving-$(( $$ + i )); "
           "i=$(( i + 1 )); done"
        << true;
    QTest::newRow("a folder the account made read-only") << "chmod 0555 ." << false;
}

void CtlPlantedTrapsTest::worksWithTheAccountsRights() {
    QFETCH(QString, plant);
    QFETCH(bool, written);
    QVERIFY(layOut());
    QVERIFY(asAccount(plant));

    const CtlRun run = ctl(QStringLiteral("set http_port 8080"));

    const QString file = m_conf + QStringLiteral("/nerolan.conf");
    if (written) {
        QVERIFY2(run.exitCode == 0, run.out + run.err);
        QCOMPARE(contentOf(file), QByteArray("http_port 8080\n"));
        QFileInfo info(file);
        QCOMPARE(info.ownerId(), kAccount);
    } else {
        QVERIFY2(run.exitCode > 0, run.out + run.err);
        QVERIFY2(run.err.contains("nerolan.conf"), run.err.constData());
        QVERIFY(!QFile::exists(file));
    }
}

void CtlPlantedTrapsTest::aLockOfTheAccountDoesNotKeepRootOut() {
    // Any account that may read the folder can lock it; one that cannot write there is no
    // writer to wait for. The account here may read but not write: root's folder, world-readable.
    QVERIFY(layOut());
    QVERIFY(setOwnerAndMode(m_conf, 0, 0755));
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    QVERIFY(!flock.isEmpty());
    QProcess holder;
    holder.start(m_setpriv, {QStringLiteral("--reuid=%1").arg(kAccount),
                             QStringLiteral("--regid=%1").arg(kAccount),
                             QStringLiteral("--clear-groups"), flock, m_conf,
                             QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("echo held; sleep 120")});
    // Held once `flock` runs its command, which says so.
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));

    const CtlRun run = ctl(QStringLiteral("set http_port 8080"));

    holder.kill();
    holder.waitForFinished(10000);
    QVERIFY2(run.exitCode == 0, run.out + run.err);
    QCOMPARE(contentOf(m_conf + QStringLiteral("/nerolan.conf")), QByteArray("http_port 8080\n"));
}

QTEST_GUILESS_MAIN(CtlPlantedTrapsTest)
#include "tst_ctl_planted_traps.moc"
