// SPDX-License-Identifier: Apache-2.0
// The tray indicator as the operator sees it: colours, label, highlight and the click.
#include "CurrentClick.h"
#include "IndicatorPainter.h"
#include "MenubarController.h"
#include "StatusItemView.h"
#include "SupervisionPhase.h"
#include "myTask.h"

#include <QSystemTrayIcon>
#include <QtTest>

class StatusItemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void paintsStateColourAndLabel_data();
    void paintsStateColourAndLabel();
    void highlightRedrawsOnlyOnChange();
    void eachLookKeepsOneIconAcrossRedraws();
    void clickRunsActionWithItsModifiers();
    void greyUntilTheFirstRealState_data();
    void greyUntilTheFirstRealState();
};

namespace {
bool hasDarkPixelIn(const QImage &image, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
        {
            // The label is black text; the circle's anti-aliased rim is not.
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && c.red() < 80 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}
} // namespace

// The look follows the monitor's result only after the first real state; most tests here
// are about drawing that result.
void StatusItemTest::init() {
    myTask::resetForTests();
    SupervisionPhase::settleForTests();
}

void StatusItemTest::cleanupTestCase() {
    SupervisionPhase::resetForTests();
    myTask::resetForTests();
}

void StatusItemTest::paintsStateColourAndLabel_data()
{
    QTest::addColumn<bool>("healthy");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("circleCentre"); // in logical points, Qt orientation
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("labelDrawn");

    // A square tray cell: the circle fills it, no label.
    QTest::newRow("square healthy") << true << QSize(22, 22) << 1.0 << QPoint(11, 11)
                                    << QColor(0, 255, 0) << false;
    QTest::newRow("square failing HiDPI") << false << QSize(24, 24) << 2.0 << QPoint(12, 12)
                                          << QColor(255, 0, 0) << false;
    // A menu-bar sized item: circle at (0,4,16,16) from the bottom, label from x 20.
    QTest::newRow("wide healthy") << true << QSize(64, 22) << 1.0 << QPoint(8, 10)
                                  << QColor(0, 255, 0) << true;
    QTest::newRow("wide failing") << false << QSize(64, 22) << 1.0 << QPoint(8, 10)
                                  << QColor(255, 0, 0) << true;
}

void StatusItemTest::paintsStateColourAndLabel()
{
    QFETCH(bool, healthy);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, circleCentre);
    QFETCH(QColor, colour);
    QFETCH(bool, labelDrawn);

    const QImage image = IndicatorPainter::paint(healthy, false, size, ratio);
    QCOMPARE(image.size(), (QSizeF(size) * ratio).toSize());
    QCOMPARE(image.pixelColor((QPointF(circleCentre) * ratio).toPoint()), colour);
    // Nothing is drawn in the corners of a plain (not highlighted) item.
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, 0)), 0);
    const QRect labelArea(qRound(20 * ratio), 0, image.width() - qRound(20 * ratio), image.height());
    QCOMPARE(hasDarkPixelIn(image, labelArea.intersected(image.rect())), labelDrawn);
    QCOMPARE(IndicatorPainter::label(healthy), healthy ? QStringLiteral("Nerol") : QStringLiteral("Error"));
}

void StatusItemTest::highlightRedrawsOnlyOnChange()
{
    const QImage plain = IndicatorPainter::paint(true, false, QSize(22, 22));
    const QImage pressed = IndicatorPainter::paint(true, true, QSize(22, 22));
    QVERIFY(qAlpha(pressed.pixel(1, 1)) > 0);
    QCOMPARE(qAlpha(plain.pixel(1, 1)), 0);

    MenubarController controller;
    StatusItemView *view = controller.statusItemView();
    const int before = view->drawCount();
    controller.setHasActiveIcon(false);
    QCOMPARE(view->drawCount(), before);
    controller.setHasActiveIcon(true);
    QCOMPARE(view->drawCount(), before + 1);
    QVERIFY(controller.hasActiveIcon());
    controller.setHasActiveIcon(true);
    QCOMPARE(view->drawCount(), before + 1);
    view->setNeedsLayoutAndDisplay();
    QCOMPARE(view->drawCount(), before + 2);
    QCOMPARE(view->currentToolTip(), QStringLiteral("Nerol"));
}

// Qt keeps things per pixmap the tray has painted (its pixmap cache among them): an icon drawn
// afresh on every redraw made the app grow with each opening of the panel (highlight on, probe
// answer, highlight off). The same look must hand out the same icon.
void StatusItemTest::eachLookKeepsOneIconAcrossRedraws() {
    myTask::resetForTests();
    MenubarController controller;
    StatusItemView *view = controller.statusItemView();
    const qint64 plain = view->currentIcon().cacheKey();
    controller.setHasActiveIcon(true);
    const qint64 pressed = view->currentIcon().cacheKey();
    QVERIFY(pressed != plain);

    for (int opening = 0; opening < 3; ++opening) {
        controller.setHasActiveIcon(true);
        view->setNeedsLayoutAndDisplay();
        QCOMPARE(view->currentIcon().cacheKey(), pressed);
        controller.setHasActiveIcon(false);
        QCOMPARE(view->currentIcon().cacheKey(), plain);
        QCOMPARE(controller.statusItem()->icon().cacheKey(), plain);
    }

    // A change of the server's state still shows: two checks in a row without any server
    // process make it an error.
    myTask::decide(QByteArray());
    myTask::decide(QByteArray());
    view->setNeedsLayoutAndDisplay();
    const QImage failing = view->currentIcon().pixmap(22, 22).toImage();
    QVERIFY(view->currentIcon().cacheKey() != plain);
    QCOMPARE(failing.pixelColor(11, 11), QColor(255, 0, 0));
    QVERIFY(controller.statusItem()->toolTip().startsWith(QStringLiteral("Error")));
    myTask::resetForTests();
    view->setNeedsLayoutAndDisplay();
    QCOMPARE(view->currentIcon().cacheKey(), plain);
    QCOMPARE(controller.statusItem()->toolTip(), QStringLiteral("Nerol"));
}

void StatusItemTest::clickRunsActionWithItsModifiers()
{
    MenubarController controller;
    std::optional<Qt::KeyboardModifiers> seen;
    int clicks = 0;
    controller.setToggleAction([&] {
        ++clicks;
        seen = CurrentClick::leftPressModifiers();
    });
    controller.statusItemView()->mouseDown(Qt::ShiftModifier | Qt::AltModifier);
    QCOMPARE(clicks, 1);
    QVERIFY(seen.has_value());
    QCOMPARE(*seen, Qt::ShiftModifier | Qt::AltModifier);
    // Outside the click's dispatch no event is being handled.
    QVERIFY(!CurrentClick::leftPressModifiers().has_value());
}

void StatusItemTest::greyUntilTheFirstRealState_data() {
    QTest::addColumn<int>("failedChecks"); // before the look is read; -1: no install tree
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("nothing checked yet") << 0 << QStringLiteral("Checking…");
    QTest::newRow("one failing check tolerated")
        << 1 << QStringLiteral("Waiting for the server's processes");
    QTest::newRow("no install tree")
        << -1 << QStringLiteral("No Nerolan server found at /nowhere/Nerolan");
}

void StatusItemTest::greyUntilTheFirstRealState() {
    QFETCH(int, failedChecks);
    QFETCH(QString, toolTip);
    SupervisionPhase::resetForTests();
    if (failedChecks < 0)
        SupervisionPhase::noteInstallPresence(false, QStringLiteral("/nowhere/Nerolan"));
    for (int i = 0; i < failedChecks; ++i) {
        myTask::decide(QByteArray());
        SupervisionPhase::noteCheckFinished();
    }

    MenubarController controller;
    StatusItemView *view = controller.statusItemView();
    const QImage image = view->currentIcon().pixmap(22, 22).toImage();
    QCOMPARE(image.pixelColor(11, 11), QColor(150, 150, 150));
    QCOMPARE(view->currentToolTip(), toolTip);
    QCOMPARE(controller.statusItem()->toolTip(), toolTip);
    QCOMPARE(IndicatorPainter::label(SupervisionPhase::Look::Neutral), QStringLiteral("Checking…"));
}

QTEST_MAIN(StatusItemTest)
#include "tst_status_item.moc"
