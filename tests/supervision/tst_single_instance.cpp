// SPDX-License-Identifier: Apache-2.0
// One instance per user: the second start hands "show the panel" to the first and leaves,
// and a lock left behind by a crashed instance does not block the next start.
#include "SingleInstance.h"

#include <QHostInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <thread>
#include <unistd.h>

class SingleInstanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondStartAsksFirstToShowPanel();
    void staleLockFromCrashIsTakenOver();
    void lockHeldButNobodyAnswersFails();
};

namespace {
QString lockPath(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("nerolan-menubar-%1.lock").arg(::getuid()));
}

void writeLock(const QString &path, qint64 pid, const QByteArray &program = "nerolan-menubar")
{
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(QByteArray::number(pid) + "\n" + program + "\n" + QHostInfo::localHostName().toUtf8()
               + "\n");
}
} // namespace

void SingleInstanceTest::secondStartAsksFirstToShowPanel()
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QCOMPARE(first.claim(), SingleInstance::Role::Primary);
    QSignalSpy shown(&first, &SingleInstance::showPanelRequested);

    // The second start blocks on its socket, so it runs on a thread of its own while this
    // thread's event loop lets the first instance answer.
    auto second = std::async(std::launch::async, [&] {
        SingleInstance later(dir.path());
        return later.claim();
    });
    QTRY_VERIFY_WITH_TIMEOUT(second.wait_for(std::chrono::milliseconds(0))
                                 == std::future_status::ready,
                             10000);
    QCOMPARE(second.get(), SingleInstance::Role::AlreadyRunning);
    QCOMPARE(shown.size(), 1);
}

void SingleInstanceTest::staleLockFromCrashIsTakenOver()
{
    QTemporaryDir dir;
    // A process that has ended stands for the crashed instance.
    QProcess gone;
    gone.start(QStringLiteral("/bin/true"));
    QVERIFY(gone.waitForFinished());
    writeLock(lockPath(dir), gone.processId() > 0 ? gone.processId() : 999999);
    // A socket file left behind as well.
    QFile(dir.filePath(QStringLiteral("nerolan-menubar-%1.socket").arg(::getuid())))
        .open(QIODevice::WriteOnly);

    SingleInstance next(dir.path());
    QCOMPARE(next.claim(), SingleInstance::Role::Primary);
}

void SingleInstanceTest::lockHeldButNobodyAnswersFails()
{
    QTemporaryDir dir;
    // A live process holds the lock but does not listen: the start must not pretend to have
    // reached it. (The lock names the holder's program, which must match for it to count.)
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(holder.waitForStarted());
    writeLock(lockPath(dir), holder.processId(), "sleep");
    SingleInstance next(dir.path());
    QCOMPARE(next.claim(), SingleInstance::Role::Failed);
    QVERIFY(!next.error().isEmpty());
    holder.kill();
    holder.waitForFinished();
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
