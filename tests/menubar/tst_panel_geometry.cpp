// Where the panel opens: bottom-up placement arithmetic and its conversion to Qt coordinates.
#include "PanelGeometry.h"

#include <QtTest>

class PanelGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundsHalfAwayInSinglePrecision_data();
    void roundsHalfAwayInSinglePrecision();
    void placesPanel_data();
    void placesPanel();
    void convertsOnTheTraysScreen_data();
    void convertsOnTheTraysScreen();
    void describesRectanglesForTheTrace();
};

namespace {
// QRectF only carries the four numbers through the data tables; its y is bottom-up here.
BottomUpRect bottomUp(const QRectF &r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QRectF carrier(const BottomUpRect &r) {
    return QRectF(r.x, r.y, r.width, r.height);
}

const QRectF kScreen1440(0, 0, 1440, 900);
const QRectF kNoItem;
} // namespace

void PanelGeometryTest::roundsHalfAwayInSinglePrecision_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("half up") << 592.5 << 593.0;
    QTest::newRow("negative half away from zero") << -115.5 << -116.0;
    QTest::newRow("below half") << 1294.49 << 1294.0;
    // Rounding the double directly would give 2.
    QTest::newRow("narrowed to a half first") << 2.4999999999 << 3.0;
}

void PanelGeometryTest::roundsHalfAwayInSinglePrecision() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(PanelGeometry::roundHalfAwayInSinglePrecision(value), rounded);
}

void PanelGeometryTest::placesPanel_data() {
    QTest::addColumn<QRectF>("item"); // null: the tray host does not tell
    QTest::addColumn<QRectF>("available");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QRectF>("statusRect");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<bool>("arrowOnTop");
    QTest::addColumn<qint64>("arrowX");

    // A top-right tray behaves exactly like a menu bar.
    QTest::newRow("under the item, centre .5 rounds up")
        << QRectF(700, 878, 24, 22) << kScreen1440 << 22.0 << QRectF(700, 856, 24, 22)
        << QRectF(585, 503, 255, 375) << true << qint64(127);
    QTest::newRow("moved left to keep 8 from the right edge")
        << QRectF(1410, 878, 24, 22) << kScreen1440 << 22.0 << QRectF(1410, 856, 24, 22)
        << QRectF(1177, 503, 255, 375) << true << qint64(245);
    QTest::newRow("unknown item: centred fallback under the bar")
        << kNoItem << kScreen1440 << 22.0 << QRectF(688, 856, 64, 22) << QRectF(593, 503, 255, 375)
        << true << qint64(127);
    QTest::newRow("unknown item under a taller top panel")
        << kNoItem << QRectF(0, 0, 1440, 868) << 32.0 << QRectF(688, 836, 64, 32)
        << QRectF(593, 493, 255, 375) << true << qint64(127);

    // Trays elsewhere: the panel stays whole on the available area.
    QTest::newRow("bottom-right tray opens above, arrow below")
        << QRectF(1400, 0, 24, 24) << QRectF(0, 24, 1440, 876) << 22.0 << QRectF(1400, 24, 24, 24)
        << QRectF(1177, 24, 255, 375) << false << qint64(235);
    QTest::newRow("bottom tray under a taller dock lifts the panel")
        << QRectF(700, 0, 24, 24) << QRectF(0, 40, 1440, 860) << 22.0 << QRectF(700, 24, 24, 24)
        << QRectF(585, 40, 255, 375) << false << qint64(127);
    QTest::newRow("top-left icon keeps 8 from the left edge, arrow stays on the body")
        << QRectF(0, 876, 24, 24) << kScreen1440 << 22.0 << QRectF(0, 852, 24, 24)
        << QRectF(8, 501, 255, 375) << true << qint64(7);
    QTest::newRow("left side panel reserves the left edge")
        << QRectF(0, 876, 24, 24) << QRectF(48, 0, 1392, 900) << 22.0 << QRectF(0, 852, 24, 24)
        << QRectF(56, 501, 255, 375) << true << qint64(7);
}

void PanelGeometryTest::placesPanel() {
    QFETCH(QRectF, item);
    QFETCH(QRectF, available);
    QFETCH(double, thickness);
    QFETCH(QRectF, statusRect);
    QFETCH(QRectF, target);
    QFETCH(bool, arrowOnTop);
    QFETCH(qint64, arrowX);

    const PanelGeometry::ScreenArea screen{bottomUp(kScreen1440), bottomUp(available), thickness};
    std::optional<BottomUpRect> itemRect;
    if (!item.isNull())
        itemRect = bottomUp(item);

    const PanelGeometry::Placement placement = PanelGeometry::placePanel(itemRect, screen);
    QCOMPARE(carrier(placement.statusRect), statusRect);
    QCOMPARE(carrier(placement.target), target);
    QCOMPARE(placement.arrowEdge == ArrowEdge::Top, arrowOnTop);
    QCOMPARE(placement.arrowX, arrowX);
}

void PanelGeometryTest::convertsOnTheTraysScreen_data() {
    QTest::addColumn<QList<QRect>>("screens"); // Qt global geometries
    QTest::addColumn<int>("primary");
    QTest::addColumn<QRect>("tray");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QRectF>("bottomUp");

    const QRect first(0, 0, 1440, 900);
    QTest::newRow("menu-bar position on the only screen")
        << QList<QRect>{first} << 0 << QRect(700, 0, 24, 22) << 0 << QRectF(700, 878, 24, 22);
    QTest::newRow("bottom of the screen")
        << QList<QRect>{first} << 0 << QRect(1400, 876, 24, 24) << 0 << QRectF(1400, 0, 24, 24);
    QTest::newRow("second screen to the right")
        << QList<QRect>{first, QRect(1440, 0, 1280, 1024)} << 0 << QRect(2600, 0, 24, 24) << 1
        << QRectF(1160, 1000, 24, 24);
    QTest::newRow("second screen above and left of the primary")
        << QList<QRect>{first, QRect(-1280, -1024, 1280, 1024)} << 0 << QRect(-100, -1024, 24, 24)
        << 1 << QRectF(1180, 1000, 24, 24);
    QTest::newRow("tray off every screen: the primary")
        << QList<QRect>{QRect(1440, 0, 1280, 1024), first} << 1 << QRect(5000, 0, 24, 24) << 1
        << QRectF(5000, 876, 24, 24);
    QTest::newRow("tray host does not tell: the primary")
        << QList<QRect>{QRect(1440, 0, 1280, 1024), first} << 1 << QRect() << 1
        << QRectF(0, 900, 0, 0);
}

void PanelGeometryTest::convertsOnTheTraysScreen() {
    QFETCH(QList<QRect>, screens);
    QFETCH(int, primary);
    QFETCH(QRect, tray);
    QFETCH(int, screen);
    QFETCH(QRectF, bottomUp);

    QCOMPARE(PanelGeometry::referenceScreenIndex(tray, screens, primary), screen);
    const BottomUpRect converted = PanelGeometry::globalRect(tray, screens.at(screen));
    QCOMPARE(carrier(converted), bottomUp);
    QCOMPARE(PanelGeometry::toQt(converted, screens.at(screen)), tray);
}

void PanelGeometryTest::describesRectanglesForTheTrace() {
    QCOMPARE(PanelGeometry::describe({585, 503, 255, 375}),
             QStringLiteral("{{585, 503}, {255, 375}}"));
    QCOMPARE(PanelGeometry::describe({584.5, -3, 0.25, 375}),
             QStringLiteral("{{584.5, -3}, {0.25, 375}}"));
}

QTEST_GUILESS_MAIN(PanelGeometryTest)
#include "tst_panel_geometry.moc"
