// SPDX-License-Identifier: Apache-2.0
// The real program on the kinds of tray operators run: a StatusNotifierItem host (items on a
// D-Bus session bus, no icon geometry given) with its bar at the top and at the bottom, and the
// classic XEmbed tray as a strip at the left edge. On each, one start of the program: the icon
// is clicked with real X events and the panel must open beside it, whole on the screen, its
// arrow pointing at the click; the item turns red and green again with the server; and the
// tray menu's Quit ends the program with status 0, the item gone from the tray.
#include "DesktopSession.h"
#include "StandInServer.h"

#include <QDir>
#include <QtTest>

class EndToEndTrayHosts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void panelMenuAndSupervisionOnEachTray_data();
    void panelMenuAndSupervisionOnEachTray();
};

namespace {
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QRect kScreen(0, 0, 1440, 900);
// The panel's body: white at 0.9 over the black root window, its outline and arrow brighter.
const QColor kBody(235, 235, 235);
// How far the arrow's tip may lie from the click's axis.
constexpr int kTipSlack = 4;

QString shotPath(const QString &name) {
    QDir().mkpath(QStringLiteral(NEROLAN_BINARY_DIR "/e2e-screenshots"));
    return QStringLiteral(NEROLAN_BINARY_DIR "/e2e-screenshots/") + name;
}

// The middle of the bright pixels on one row (or column) of the screen: the arrow's tip where
// that row is the panel's outermost.
double middleOfBright(const QImage &image, int fixed, bool alongRow) {
    double sum = 0;
    int count = 0;
    const int length = alongRow ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QColor c = alongRow ? image.pixelColor(i, fixed) : image.pixelColor(fixed, i);
        if (c.red() > 150 && c.green() > 150 && c.blue() > 150) {
            sum += i;
            ++count;
        }
    }
    return count ? sum / count : -1000;
}
} // namespace

void EndToEndTrayHosts::panelMenuAndSupervisionOnEachTray_data() {
    QTest::addColumn<int>("tray");
    QTest::addColumn<QString>("name");
    QTest::newRow("StatusNotifierItem host at the top")
        << int(DesktopSession::Tray::StatusNotifierTop) << QStringLiteral("sni-top");
    QTest::newRow("StatusNotifierItem host at the bottom")
        << int(DesktopSession::Tray::StatusNotifierBottom) << QStringLiteral("sni-bottom");
    QTest::newRow("XEmbed strip at the left edge")
        << int(DesktopSession::Tray::XEmbedLeft) << QStringLiteral("xembed-left");
}

void EndToEndTrayHosts::panelMenuAndSupervisionOnEachTray() {
    QFETCH(int, tray);
    QFETCH(QString, name);
    const auto kind = DesktopSession::Tray(tray);

    DesktopSession desktop(kind);
    if (!desktop.start())
        QSKIP(qPrintable(desktop.error()));
    StandInServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));

    // Process checks every second: the supervision's turns take seconds, not minutes.
    QProcess *app = desktop.launch(
        QStringLiteral(NEROLAN_APP),
        server.appArguments() << QStringLiteral("--check-interval") << QStringLiteral("1"), true);
    QByteArray appOutput;
    auto output = [&] {
        appOutput += app->readAll();
        return appOutput;
    };
    const QRect trayArea = desktop.trayArea();
    QRect icon;
    QVERIFY2(waitUntil(
                 [&] {
                     icon = DesktopSession::findColour(desktop.screenshot(), kGreen, trayArea, 10);
                     return icon.width() >= 8;
                 },
                 20000),
             "no green tray item appeared");
    QVERIFY2(app->state() == QProcess::Running, output().constData());

    // A left click on the item opens the panel beside it.
    const QPoint click = icon.center();
    desktop.click(click);
    QRect panel;
    QImage shot;
    QVERIFY2(waitUntil(
                 [&] {
                     shot = desktop.screenshot();
                     const QRect now = DesktopSession::findColour(shot, kBody, kScreen, 20);
                     const bool settled = now == panel && now.width() >= 250 && now.height() >= 360;
                     panel = now;
                     return settled;
                 },
                 10000, 200),
             "the panel did not open");
    desktop.screenshot(shotPath(name + QStringLiteral("-1-panel.png")));
    qInfo("click at (%d, %d), icon %d,%d %dx%d, panel %d,%d %dx%d", click.x(), click.y(), icon.x(),
          icon.y(), icon.width(), icon.height(), panel.x(), panel.y(), panel.width(),
          panel.height());
    QVERIFY(kScreen.contains(panel));
    QVERIFY(!panel.intersects(icon));
    double tip = -1000;
    switch (kind) {
    case DesktopSession::Tray::StatusNotifierTop:
        QVERIFY(panel.top() > click.y() && panel.top() - icon.bottom() < 16);
        tip = middleOfBright(shot, panel.top(), true) - click.x();
        break;
    case DesktopSession::Tray::StatusNotifierBottom:
        QVERIFY(panel.bottom() < click.y() && icon.top() - panel.bottom() < 16);
        tip = middleOfBright(shot, panel.bottom(), true) - click.x();
        break;
    default:
        QVERIFY(panel.left() > click.x() && panel.left() - icon.right() < 16);
        tip = middleOfBright(shot, panel.left(), false) - click.y();
        break;
    }
    QVERIFY2(qAbs(tip) <= kTipSlack, qPrintable(QStringLiteral("arrow tip %1 off").arg(tip)));

    // A second click closes it.
    desktop.click(click);
    QVERIFY2(waitUntil(
                 [&] {
                     return DesktopSession::findColour(desktop.screenshot(), kBody, kScreen, 20)
                         .isEmpty();
                 },
                 5000),
             "the panel did not close");

    // The server loses a process: red, told once; it comes back: green, told once.
    QVERIFY(server.kill(QStringLiteral("gate")));
    QVERIFY2(waitUntil(
                 [&] {
                     return DesktopSession::findColour(desktop.screenshot(), kRed, trayArea, 10)
                                .width() >= 8;
                 },
                 15000, 250),
             "the tray item did not turn red");
    desktop.screenshot(shotPath(name + QStringLiteral("-2-red.png")));
    server.revive();
    QVERIFY2(waitUntil(
                 [&] {
                     return DesktopSession::findColour(desktop.screenshot(), kGreen, trayArea, 10)
                                .width() >= 8;
                 },
                 15000, 250),
             "the tray item did not turn green again");
    QTRY_VERIFY_WITH_TIMEOUT(
        output().contains("Notified the operator: The server is running again."), 5000);
    QCOMPARE(output().count("Notified the operator: Process: gate  is not running."), 1);

    // A right click brings the tray menu; its last item, Quit, ends the program.
    desktop.click(click, 3);
    QTest::qWait(1000);
    desktop.screenshot(shotPath(name + QStringLiteral("-3-menu.png")));
    desktop.pressKey(QStringLiteral("Up"));
    desktop.pressKey(QStringLiteral("Return"));
    QVERIFY2(app->waitForFinished(10000), "Quit did not end the program");
    QCOMPARE(app->exitStatus(), QProcess::NormalExit);
    QCOMPARE(app->exitCode(), 0);
    QVERIFY2(waitUntil(
                 [&] {
                     return DesktopSession::findColour(desktop.screenshot(), kGreen, trayArea, 10)
                         .isEmpty();
                 },
                 5000),
             "the item stayed in the tray");
}

QTEST_GUILESS_MAIN(EndToEndTrayHosts)
#include "tst_e2e_tray_hosts.moc"
