// The real program against the server stand-in on a virtual desktop with a tray host: the
// tray item is green while the server runs, turns red within two process checks of one
// server process dying — at the real 27 s interval — and tells the operator once; when the
// process is back, it turns green and says so once.
#include "DesktopSession.h"
#include "StandInServer.h"

#include <QDir>
#include <QtTest>

class EndToEndSupervision : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void greenWhileRunningRedAfterProcessDies();
};

namespace {
const QRect kTrayArea(1240, 0, 200, 24);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

QString shotPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(NEROLAN_BINARY_DIR "/e2e-screenshots"));
    return QStringLiteral(NEROLAN_BINARY_DIR "/e2e-screenshots/") + name;
}
} // namespace

void EndToEndSupervision::greenWhileRunningRedAfterProcessDies()
{
    DesktopSession desktop;
    if (!desktop.start())
        QSKIP(qPrintable(desktop.error()));
    StandInServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));

    QProcess *app = desktop.launch(QStringLiteral(NEROLAN_APP), server.appArguments(), true);
    QByteArray appOutput;
    auto output = [&] {
        appOutput += app->readAll();
        return appOutput;
    };
    QRect icon;
    QVERIFY2(waitUntil(
                 [&] {
                     icon = DesktopSession::findColour(desktop.screenshot(), kGreen, kTrayArea, 10);
                     return icon.width() >= 8;
                 },
                 20000),
             "no green tray item appeared");
    desktop.screenshot(shotPath(QStringLiteral("supervision-1-green.png")));
    QVERIFY(app->state() == QProcess::Running);

    QVERIFY(server.kill(QStringLiteral("gate")));
    // The first failing check is tolerated, the second shows the error: at most two 27 s
    // periods after the kill, plus slack for a loaded machine.
    QElapsedTimer timer;
    timer.start();
    QRect red;
    QVERIFY2(waitUntil(
                 [&] {
                     red = DesktopSession::findColour(desktop.screenshot(), kRed, kTrayArea, 10);
                     return red.width() >= 8;
                 },
                 2 * 27000 + 15000, 1000),
             "the tray item did not turn red");
    desktop.screenshot(shotPath(QStringLiteral("supervision-2-red.png")));
    qInfo("red after %lld ms", timer.elapsed());
    // It did not turn red at the first failing check.
    QVERIFY(timer.elapsed() > 27000 - 2000);
    QVERIFY(DesktopSession::findColour(desktop.screenshot(), kGreen, kTrayArea, 10).isEmpty());
    const QByteArray errorNotice =
        "Notified the operator: Process: gate  is not running. Please restart PC";
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(errorNotice), 5000);

    // The process comes back: green at the next check, and said once.
    server.revive();
    QVERIFY2(waitUntil(
                 [&] {
                     return DesktopSession::findColour(desktop.screenshot(), kGreen, kTrayArea, 10)
                                .width()
                            >= 8;
                 },
                 27000 + 15000, 1000),
             "the tray item did not turn green again");
    desktop.screenshot(shotPath(QStringLiteral("supervision-3-green-again.png")));
    const QByteArray recoveredNotice = "Notified the operator: The server is running again.";
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(recoveredNotice), 5000);
    // No repeats while the state stayed the same.
    QCOMPARE(output().count(errorNotice), 1);
    QCOMPARE(output().count(recoveredNotice), 1);
}

QTEST_GUILESS_MAIN(EndToEndSupervision)
#include "tst_e2e_supervision.moc"
