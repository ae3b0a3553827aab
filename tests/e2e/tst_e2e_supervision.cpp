// SPDX-License-Identifier: Apache-2.0
// The real program against the server stand-in on a virtual desktop with a tray host: the
// tray item is green while the server runs, turns red within two process checks of one
// server process dying — at the real 27 s interval — and tells the operator once; when the
// process is back, it turns green and says so once. From launch it is grey until the first
// real state: green within moments where the server runs, red at the second check where
// none does, never green before a check has passed.
#include "DesktopSession.h"
#include "StandInServer.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class EndToEndSupervision : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void greenWhileRunningRedAfterProcessDies();
    void rememberedServerIsGreenAtOnce();
    void noServerIsGreyThenRedNeverGreen();
};

namespace {
const QRect kTrayArea(1240, 0, 200, 24);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(150, 150, 150);

bool shows(const QImage &screen, const QColor &colour) {
    return DesktopSession::findColour(screen, colour, kTrayArea, 10).width() >= 8;
}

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

// The server root and ports come from the remembered settings alone (no option), as after
// the operator chose the folder in an earlier run; the stand-in is up, so the first check at
// launch finds it and the item is green long before the first 27 s period would end.
void EndToEndSupervision::rememberedServerIsGreenAtOnce() {
    DesktopSession desktop;
    if (!desktop.start())
        QSKIP(qPrintable(desktop.error()));
    StandInServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    QVERIFY(QDir().mkpath(desktop.configHome() + QStringLiteral("/nerolan")));
    QFile settings(desktop.configHome() + QStringLiteral("/nerolan/nerolan-menubar.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[General]\nserverRoot=%1\ncontrolPort=%2\nsmsPort=%3\n")
                       .arg(server.root())
                       .arg(server.controlPort())
                       .arg(server.smsPort())
                       .toUtf8());
    settings.close();

    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QProcess *app = desktop.launch(QStringLiteral(NEROLAN_APP), {}, true);
    // Green before the first periodic check (27 s): the check right after the launch probe
    // found the server. The margin is for a busy machine's start-up, not a speed target.
    QVERIFY2(waitUntil([&] { return shows(desktop.screenshot(), kGreen); }, 25000, 50),
             "no green tray item appeared before the first periodic check");
    const qint64 green = sinceLaunch.elapsed();
    desktop.screenshot(shotPath(QStringLiteral("supervision-remembered-green.png")));
    qInfo("green %lld ms after launch (start-up of the program included)", green);
    QVERIFY(app->state() == QProcess::Running);
    // A server found running at launch was never down: nothing to announce.
    QTest::qWait(500);
    QVERIFY(!app->readAll().contains("Notified the operator"));
}

// An install tree with nothing running: grey at once, not green at any moment, red at the
// second check (3 s apart here; the rule is the same at 27 s).
void EndToEndSupervision::noServerIsGreyThenRedNeverGreen() {
    DesktopSession desktop;
    if (!desktop.start())
        QSKIP(qPrintable(desktop.error()));
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("Contents/nerolan/conf"))));
    // Nothing listens on port 1 of the loopback interface: the probe is refused.
    const quint16 unusedPort = 1;
    const int checkMs = 3000;
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    QProcess *app =
        desktop.launch(QStringLiteral(NEROLAN_APP),
                       {QStringLiteral("--server-root"), root.path(),
                        QStringLiteral("--control-port"), QString::number(unusedPort),
                        QStringLiteral("--check-interval"), QString::number(checkMs / 1000)},
                       true);

    bool sawGrey = false;
    bool sawGreen = false;
    qint64 red = -1;
    QVERIFY2(waitUntil(
                 [&] {
                     const QImage screen = desktop.screenshot();
                     sawGreen = sawGreen || shows(screen, kGreen);
                     if (!sawGrey && shows(screen, kGrey)) {
                         sawGrey = true;
                         desktop.screenshot(
                             shotPath(QStringLiteral("supervision-no-server-grey.png")));
                     }
                     if (shows(screen, kRed))
                         red = sinceLaunch.elapsed();
                     return red >= 0;
                 },
                 20000, 50),
             "the tray item did not turn red");
    desktop.screenshot(shotPath(QStringLiteral("supervision-no-server-red.png")));
    qInfo("red %lld ms after launch", red);
    QVERIFY(sawGrey);
    QVERIFY(!sawGreen);
    // Not at the first check (at launch), only at the second one.
    QVERIFY(red >= checkMs - 200);
    QTest::qWait(1000);
    QVERIFY(!shows(desktop.screenshot(), kGreen));
    QVERIFY(app->state() == QProcess::Running);
    // The red is told once.
    QCOMPARE(app->readAll().count("Notified the operator: "), 1);
}

QTEST_GUILESS_MAIN(EndToEndSupervision)
#include "tst_e2e_supervision.moc"
