// SPDX-License-Identifier: Apache-2.0
// Where the panel opens: bottom-up placement arithmetic and its conversion to Qt coordinates.
#include "LayerAnchoring.h"
#include "PanelGeometry.h"

#include <QtTest>

class PanelGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundsHalfAwayInSinglePrecision_data();
    void roundsHalfAwayInSinglePrecision();
    void placesPanel_data();
    void placesPanel();
    void opensTowardsTheInsideOfTheTraysEdge_data();
    void opensTowardsTheInsideOfTheTraysEdge();
    void findsTheClickedScreen_data();
    void findsTheClickedScreen();
    void convertsOnTheTraysScreen_data();
    void convertsOnTheTraysScreen();
    void describesRectanglesForTheTrace();
    void anchorsAtWhatIsKnown_data();
    void anchorsAtWhatIsKnown();
    void opensInTheRememberedCornerWithoutArrow_data();
    void opensInTheRememberedCornerWithoutArrow();
    void holdsALayerSurfaceWhereThePanelGoes_data();
    void holdsALayerSurfaceWhereThePanelGoes();
    void holdsALayerSurfaceInTheCorner();
};

namespace {
// QRectF only carries the four numbers through the data tables; its y is bottom-up here.
BottomUpRect bottomUp(const QRectF &r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// Turns a result back into a QRectF so that one QCOMPARE covers all four numbers. QRectF equality
// is fuzzy, so tiny floating-point differences do not fail a row.
QRectF carrier(const BottomUpRect &r) {
    return QRectF(r.x, r.y, r.width, r.height);
}

const QRectF kScreen1440(0, 0, 1440, 900);
// A null rectangle has zero width and height; the test bodies check isNull() and then leave the
// item unset instead of passing an empty rectangle on.
const QRectF kNoItem;
} // namespace

// The first two values come up in placement: 720 - 127.5 = 592.5 for a panel centred on the
// screen, and 12 - 127.5 = -115.5 for an icon at the far left. Adding 0.5 and flooring would give
// -115 for the second, so the negative row pins the direction of the rounding.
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

// In these rows the panel is 255 x 375. Its left edge is the item's centre minus 127.5, rounded,
// then kept 8 inside the available area; arrowX is the item's centre measured from that left edge.
// First row: 712 - 127.5 = 584.5 becomes 585, and 712 - 585 = 127. The panel's top touches the
// item's lower edge: 878 - 375 = 503.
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
    // The right limit is 1440 - 8 - 255 = 1177. The panel stops there while the arrow keeps
    // following the item's centre: 1422 - 1177 = 245.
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
    // The item ends at 24 but the reserved area reaches 40, so the larger value decides the
    // panel's lower edge. The status rectangle still sits right above the item, at 24.
    QTest::newRow("bottom tray under a taller dock lifts the panel")
        << QRectF(700, 0, 24, 24) << QRectF(0, 40, 1440, 860) << 22.0 << QRectF(700, 24, 24, 24)
        << QRectF(585, 40, 255, 375) << false << qint64(127);
    // Centring would put the left edge at -116, so it is held at 8. The arrow would then be at 12
    // - 8 = 4, and is raised to 7, the smallest offset these tables expect.
    QTest::newRow("top-left icon keeps 8 from the left edge, arrow stays on the body")
        << QRectF(0, 876, 24, 24) << kScreen1440 << 22.0 << QRectF(0, 852, 24, 24)
        << QRectF(8, 501, 255, 375) << true << qint64(7);
    // The margin counts from the available area: 48 + 8 = 56. The item's centre at 12 is now left
    // of the panel, so the arrow stops at its minimum of 7.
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
    // An empty optional and a zero-sized rectangle are different inputs; only the former stands
    // for an item whose place is unknown.
    if (!item.isNull())
        itemRect = bottomUp(item);

    const PanelGeometry::Placement placement = PanelGeometry::placePanel(itemRect, screen);
    QCOMPARE(carrier(placement.statusRect), statusRect);
    QCOMPARE(carrier(placement.target), target);
    QCOMPARE(placement.arrowEdge == ArrowEdge::Top, arrowOnTop);
    QCOMPARE(placement.arrowX, arrowX);
}

// A pointer has no size, so the bar's depth is estimated as twice the click's distance from the
// edge: y = 888 is 12 below the top, the bar is 24 deep, and the panel starts at 900 - 24 - 375 =
// 501. Beside a vertical strip the size is 263 x 367 instead of 255 x 375, and the arrow is
// counted downwards from the panel's top: 267 + 367 - 450 = 184.
void PanelGeometryTest::opensTowardsTheInsideOfTheTraysEdge_data() {
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QRectF>("available");
    QTest::addColumn<QRectF>("item");     // null: the tray host does not tell
    QTest::addColumn<QPointF>("pointer"); // bottom-up, used when there is no item
    QTest::addColumn<int>("edge");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<qint64>("arrow"); // x on the top or bottom edge, y from the top on a side

    const QSizeF wide(1440, 900);
    const QRectF whole(0, 0, 1440, 900);
    const int top = int(ArrowEdge::Top), bottom = int(ArrowEdge::Bottom);
    const int left = int(ArrowEdge::Left), right = int(ArrowEdge::Right);
    // Clicked 12 from an edge: the bar is taken as 24 deep, the panel opens past it.
    QTest::newRow("pointer in a top bar: below the bar")
        << wide << whole << kNoItem << QPointF(1400, 888) << top << QRectF(1177, 501, 255, 375)
        << qint64(223);
    QTest::newRow("pointer in a bottom bar: above it")
        << wide << whole << kNoItem << QPointF(1400, 12) << bottom << QRectF(1177, 24, 255, 375)
        << qint64(223);
    // On a side the arrow's depth moves into the width: the body keeps its size.
    QTest::newRow("pointer in a left strip: to its right")
        << wide << whole << kNoItem << QPointF(12, 450) << left << QRectF(24, 267, 263, 367)
        << qint64(184);
    QTest::newRow("pointer in a right strip: to its left")
        << wide << whole << kNoItem << QPointF(1430, 600) << right << QRectF(1157, 417, 263, 367)
        << qint64(184);
    // The click suggests a depth of 20, the reserved area says 32. The deeper one wins, giving 868
    // - 375 = 493.
    QTest::newRow("reserved top bar deeper than the click suggests")
        << wide << QRectF(0, 0, 1440, 868) << kNoItem << QPointF(700, 890) << top
        << QRectF(573, 493, 255, 375) << qint64(127);
    // Distance 0 would mean a bar without depth. The panel's top is expected at 524 + 375 = 899,
    // one below the border.
    QTest::newRow("pointer exactly on the top border")
        << wide << whole << kNoItem << QPointF(1400, 900) << top << QRectF(1177, 524, 255, 375)
        << qint64(223);
    QTest::newRow("pointer exactly on the left border: kept 8 from it")
        << wide << whole << kNoItem << QPointF(0, 450) << left << QRectF(8, 267, 263, 367)
        << qint64(184);
    // The pointer is 10 from both the top and the left edge, so this row fixes how a tie is
    // settled. The arrow offset, 10 - 8 = 2, is raised to 7.
    QTest::newRow("pointer in a top-left corner: the top bar wins")
        << wide << whole << kNoItem << QPointF(10, 890) << top << QRectF(8, 505, 255, 375)
        << qint64(7);
    QTest::newRow("pointer away from every edge: the tip at the point")
        << wide << whole << kNoItem << QPointF(720, 600) << top << QRectF(593, 224, 255, 375)
        << qint64(127);
    QTest::newRow("bottom bar of a second, taller screen")
        << QSizeF(1280, 1024) << QRectF(0, 0, 1280, 1024) << kNoItem << QPointF(1260, 14) << bottom
        << QRectF(1017, 28, 255, 375) << qint64(243);
    // Too small for the panel: its top-left part stays on the screen.
    QTest::newRow("tiny screen") << QSizeF(200, 150) << QRectF(0, 0, 200, 150) << kNoItem
                                 << QPointF(190, 140) << top << QRectF(8, -225, 255, 375)
                                 << qint64(182);

    // The tray host tells the item's place: a vertical strip opens the panel beside it.
    QTest::newRow("item in a left strip") << wide << whole << QRectF(0, 438, 24, 24) << QPointF()
                                          << left << QRectF(24, 267, 263, 367) << qint64(184);
    // Clear of the reserved strip the usual margin applies as well: 1392 - 8 - 263 = 1121.
    QTest::newRow("item in a reserved right strip: beside it, off the reserved area")
        << wide << QRectF(0, 0, 1392, 900) << QRectF(1410, 300, 24, 24) << QPointF() << right
        << QRectF(1121, 129, 263, 367) << qint64(184);
}

void PanelGeometryTest::opensTowardsTheInsideOfTheTraysEdge() {
    QFETCH(QSizeF, screen);
    QFETCH(QRectF, available);
    QFETCH(QRectF, item);
    QFETCH(QPointF, pointer);
    QFETCH(int, edge);
    QFETCH(QRectF, target);
    QFETCH(qint64, arrow);

    const PanelGeometry::ScreenArea area{bottomUp(QRectF(QPointF(), screen)), bottomUp(available),
                                         PanelGeometry::kDefaultStatusBarThickness};
    PanelGeometry::Anchor anchor;
    // Exactly one of item and pointer is filled in, so each row exercises a single kind of anchor.
    if (!item.isNull())
        anchor.item = bottomUp(item);
    else
        anchor.pointer = BottomUpPoint{pointer.x(), pointer.y()};

    const PanelGeometry::Placement placement = PanelGeometry::placePanel(anchor, area);
    QCOMPARE(int(placement.arrowEdge), edge);
    QCOMPARE(carrier(placement.target), target);
    QCOMPARE(placement.arrowX, arrow);
    // The panel grows out of a rectangle just inside the tray's edge.
    const BottomUpRect &from = placement.statusRect;
    QVERIFY(from.width > 0 && from.height > 0);
}

void PanelGeometryTest::findsTheClickedScreen_data() {
    QTest::addColumn<QPoint>("pointer"); // Qt global coordinates
    QTest::addColumn<int>("screen");
    QTest::addColumn<QPointF>("bottomUp");

    QTest::newRow("first screen's top bar") << QPoint(1400, 12) << 0 << QPointF(1400, 888);
    QTest::newRow("second screen's bottom bar") << QPoint(2700, 1010) << 1 << QPointF(1260, 14);
    // A QRect of width 1440 starting at 0 covers x = 0 to 1439, so 1440 is already the second
    // screen's first column. Its height is 1024, hence the bottom-up y of 1024 - 500 = 524.
    QTest::newRow("on the border between them: the screen to the right")
        << QPoint(1440, 500) << 1 << QPointF(0, 524);
    QTest::newRow("off every screen") << QPoint(1000, 950) << -1 << QPointF();
}

void PanelGeometryTest::findsTheClickedScreen() {
    QFETCH(QPoint, pointer);
    QFETCH(int, screen);
    QFETCH(QPointF, bottomUp);

    const QList<QRect> screens{QRect(0, 0, 1440, 900), QRect(1440, 0, 1280, 1024)};
    QCOMPARE(PanelGeometry::screenIndexAt(pointer, screens), screen);
    // An index of -1 must not reach screens.at(), which requires a valid index.
    if (screen < 0)
        return;
    const BottomUpPoint converted = PanelGeometry::globalPoint(pointer, screens.at(screen));
    QCOMPARE(QPointF(converted.x, converted.y), bottomUp);
}

// Bottom-up y is the screen's height minus the tray's offset from the screen's top minus its own
// height: 900 - 0 - 22 = 878. x is counted from the screen's left edge, so -100 on a screen
// starting at -1280 becomes 1180.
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
    // The primary is listed second here, so simply falling back to index 0 would fail the row.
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
    // The way back must restore the exact QRect, including the null one and the one lying off
    // every screen.
    QCOMPARE(PanelGeometry::toQt(converted, screens.at(screen)), tray);
}

// The text must match to the character: origin pair, then size pair, with whole numbers shown
// without a decimal point and fractions kept.
void PanelGeometryTest::describesRectanglesForTheTrace() {
    QCOMPARE(PanelGeometry::describe({585, 503, 255, 375}),
             QStringLiteral("{{585, 503}, {255, 375}}"));
    QCOMPARE(PanelGeometry::describe({584.5, -3, 0.25, 375}),
             QStringLiteral("{{584.5, -3}, {0.25, 375}}"));
}

void PanelGeometryTest::anchorsAtWhatIsKnown_data() {
    QTest::addColumn<int>("openedBy");
    QTest::addColumn<bool>("iconKnown");
    QTest::addColumn<bool>("pointerKnown");
    QTest::addColumn<bool>("lastClickKnown");
    QTest::addColumn<QString>("anchor"); // "icon", "pointer", "last click" or "corner"

    const struct {
        PanelGeometry::OpenedBy by;
        const char *name;
    } openers[] = {{PanelGeometry::OpenedBy::TrayClick, "left click"},
                   {PanelGeometry::OpenedBy::TrayMenu, "menu"},
                   {PanelGeometry::OpenedBy::SecondInstance, "second instance"}};
    for (const auto &opener : openers) {
        const bool click = opener.by == PanelGeometry::OpenedBy::TrayClick;
        const auto row = [&](const char *known) -> QTestData & {
            return QTest::addRow("%s, %s", opener.name, known) << int(opener.by);
        };
        row("geometry known") << true << true << true << QStringLiteral("icon");
        // Away from a click on the item the pointer is in the menu or anywhere at all.
        row("pointer known") << false << true << false
                             << (click ? QStringLiteral("pointer") : QStringLiteral("corner"));
        row("pointer and an earlier click known")
            << false << true << true
            << (click ? QStringLiteral("pointer") : QStringLiteral("last click"));
        row("only an earlier click known")
            << false << false << true << QStringLiteral("last click");
        row("neither") << false << false << false << QStringLiteral("corner");
    }
}

void PanelGeometryTest::anchorsAtWhatIsKnown() {
    QFETCH(int, openedBy);
    QFETCH(bool, iconKnown);
    QFETCH(bool, pointerKnown);
    QFETCH(bool, lastClickKnown);
    QFETCH(QString, anchor);

    // Qt's coordinates on a 1440 x 900 screen: the item in a top bar at the right, the pointer
    // on it (or, away from a click, in the menu below it), an earlier click further left.
    const QRect icon(1410, 0, 24, 22);
    const QPoint pointer(1422, 11);
    const QPoint lastClick(1300, 11);
    PanelGeometry::AnchorFacts facts;
    facts.openedBy = PanelGeometry::OpenedBy(openedBy);
    // Facts that are not known keep their default values, which is how chooseAnchor() is told that
    // they are missing.
    if (iconKnown)
        facts.iconGeometry = icon;
    if (pointerKnown)
        facts.pointer = pointer;
    if (lastClickKnown)
        facts.lastClick = lastClick;

    const PanelGeometry::AnchorChoice choice = PanelGeometry::chooseAnchor(facts);
    const QMap<QString, PanelGeometry::AnchorChoice> expected{
        {QStringLiteral("icon"), {icon, std::nullopt}},
        {QStringLiteral("pointer"), {QRect(), pointer}},
        {QStringLiteral("last click"), {QRect(), lastClick}},
        {QStringLiteral("corner"), {QRect(), std::nullopt}}};
    QVERIFY(choice == expected.value(anchor));

    // Whatever was chosen, the arrow points at the item or is not drawn at all.
    const QRect screenRect(0, 0, 1440, 900);
    const PanelGeometry::ScreenArea screen{bottomUp(kScreen1440), bottomUp(kScreen1440), 22.0};
    PanelGeometry::Anchor placed;
    // The corner is set for every row, even when an item or pointer follows. It must give way to
    // them: the bottom-left corner would put the panel at the bottom, yet anchored rows expect the
    // arrow on top.
    placed.corner = PanelCorner::BottomLeft;
    if (!choice.item.isEmpty())
        placed.item = PanelGeometry::globalRect(choice.item, screenRect);
    else if (choice.point)
        placed.pointer = PanelGeometry::globalPoint(*choice.point, screenRect);
    const PanelGeometry::Placement placement = PanelGeometry::placePanel(placed, screen);
    QCOMPARE(placement.arrow, anchor != QLatin1String("corner"));
    if (placement.arrow) {
        const QPoint aimedAt = choice.point.value_or(icon.center());
        const QRect panel = PanelGeometry::toQt(placement.target, screenRect);
        QCOMPARE(placement.arrowEdge, ArrowEdge::Top);
        // The tolerance of 1 covers QRect::center(), which rounds down: for the icon it gives
        // 1421, while the arrow aims at 1177 + 245 = 1422.
        QVERIFY(qAbs(panel.x() + placement.arrowX - aimedAt.x()) <= 1);
    } else {
        QCOMPARE(carrier(placement.target), QRectF(8, 22, 255, 375));
    }
}

// The corner alone decides the side: 8 from the left, or 1440 - 8 - 255 = 1177 at the right.
// Vertically a reserved bar replaces the assumed 22: 870 - 375 = 495 under the 30-deep bar,
// against 900 - 22 - 375 = 503 without one.
void PanelGeometryTest::opensInTheRememberedCornerWithoutArrow_data() {
    QTest::addColumn<int>("corner");
    QTest::addColumn<QRectF>("available");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<bool>("arrowEdgeOnTop"); // the edge whose arrow room faces the bar

    const int topRight = int(PanelCorner::TopRight), bottomRight = int(PanelCorner::BottomRight);
    const int topLeft = int(PanelCorner::TopLeft), bottomLeft = int(PanelCorner::BottomLeft);
    // With nothing reserved the bar is taken to be one status bar (22) deep.
    QTest::newRow("top right") << topRight << kScreen1440 << QRectF(1177, 503, 255, 375) << true;
    QTest::newRow("bottom right") << bottomRight << kScreen1440 << QRectF(1177, 22, 255, 375)
                                  << false;
    QTest::newRow("top left") << topLeft << kScreen1440 << QRectF(8, 503, 255, 375) << true;
    QTest::newRow("bottom left") << bottomLeft << kScreen1440 << QRectF(8, 22, 255, 375) << false;
    QTest::newRow("top right under a 30-deep top bar")
        << topRight << QRectF(0, 0, 1440, 870) << QRectF(1177, 495, 255, 375) << true;
    QTest::newRow("bottom left above a 40-deep dock")
        << bottomLeft << QRectF(0, 40, 1440, 860) << QRectF(8, 40, 255, 375) << false;
    // Only the left edge is reserved, so x moves to 48 + 8 = 56 while the top still gets the
    // assumed bar of 22.
    QTest::newRow("top left beside a left side panel")
        << topLeft << QRectF(48, 0, 1392, 900) << QRectF(56, 503, 255, 375) << true;
}

void PanelGeometryTest::opensInTheRememberedCornerWithoutArrow() {
    QFETCH(int, corner);
    QFETCH(QRectF, available);
    QFETCH(QRectF, target);
    QFETCH(bool, arrowEdgeOnTop);

    const PanelGeometry::ScreenArea screen{bottomUp(kScreen1440), bottomUp(available), 22.0};
    PanelGeometry::Anchor anchor;
    anchor.corner = PanelCorner(corner);
    const PanelGeometry::Placement placement = PanelGeometry::placePanel(anchor, screen);
    QCOMPARE(carrier(placement.target), target);
    QVERIFY(!placement.arrow);
    QCOMPARE(placement.arrowEdge == ArrowEdge::Top, arrowEdgeOnTop);
    // It grows from a spot inside its own frame, at the corner's side.
    QVERIFY(carrier(placement.target).contains(carrier(placement.statusRect)));
}

void PanelGeometryTest::holdsALayerSurfaceWhereThePanelGoes_data() {
    QTest::addColumn<QRect>("screen"); // Qt's global coordinates
    QTest::addColumn<QPoint>("click"); // where the host says the item was clicked
    QTest::addColumn<int>("edges");
    QTest::addColumn<QRect>("panel"); // where the surface must end up, its arrow at the click

    const int top = Qt::TopEdge | Qt::LeftEdge, bottom = Qt::BottomEdge | Qt::LeftEdge;
    // A bottom panel's tray (plasmashell sends Activate(1264,871)): above the bar, centred on
    // the click.
    QTest::newRow("bottom bar near the right")
        << QRect(0, 0, 1440, 900) << QPoint(1264, 871) << bottom << QRect(1264 - 127, 0, 255, 0);
    // The top bar's tray (GNOME's extension sends Activate(1339,15)): its right side kept 8
    // from the screen's edge.
    QTest::newRow("top bar near the right")
        << QRect(0, 0, 1440, 900) << QPoint(1339, 15) << top << QRect(1177, 0, 255, 0);
    QTest::newRow("top bar in the middle")
        << QRect(0, 0, 1440, 900) << QPoint(700, 10) << top << QRect(573, 0, 255, 0);
    QTest::newRow("bottom bar at the left")
        << QRect(0, 0, 1440, 900) << QPoint(20, 885) << bottom << QRect(8, 0, 255, 0);
    // On a second output the margin counts from that output's own edge.
    QTest::newRow("second output, bottom bar")
        << QRect(1440, 0, 1920, 1080) << QPoint(1440 + 1000, 1060) << bottom
        << QRect(1440 + 873, 0, 255, 0);
    // A strip at the left edge: beside it, the arrow on the panel's left side at the click; the
    // arrow's depth moves into the width, so 367 high, centred on the click.
    QTest::newRow("strip at the left edge")
        << QRect(0, 0, 1440, 900) << QPoint(12, 400) << int(Qt::LeftEdge | Qt::TopEdge)
        << QRect(0, 400 - 184, 0, 0);
}

void PanelGeometryTest::holdsALayerSurfaceWhereThePanelGoes() {
    QFETCH(QRect, screen);
    QFETCH(QPoint, click);
    QFETCH(int, edges);
    QFETCH(QRect, panel);

    const PanelGeometry::ScreenArea area{PanelGeometry::globalRect(screen, screen),
                                         PanelGeometry::globalRect(screen, screen), 22.0};
    PanelGeometry::Anchor anchor;
    anchor.pointer = PanelGeometry::globalPoint(click, screen);
    const PanelGeometry::Placement placement = PanelGeometry::placePanel(anchor, area);
    const QRect target = PanelGeometry::toQt(placement.target, screen);
    const LayerAnchoring anchoring = LayerAnchorings::atPlace(target, placement.arrowEdge, screen);

    QCOMPARE(int(anchoring.edges), edges);
    QVERIFY(placement.arrow);
    // Against the bar on the anchored edge: no margin there, whatever the bar's depth.
    if (anchoring.edges & Qt::TopEdge && anchoring.edges & Qt::LeftEdge &&
        placement.arrowEdge == ArrowEdge::Top)
        QCOMPARE(anchoring.margins.top(), 0);
    if (anchoring.edges & Qt::BottomEdge)
        QCOMPARE(anchoring.margins.bottom(), 0);
    if (placement.arrowEdge == ArrowEdge::Left) {
        QCOMPARE(anchoring.margins.left(), 0);
        QCOMPARE(screen.top() + anchoring.margins.top(), panel.top());
        // The arrow points at the click.
        QVERIFY(qAbs(target.top() + int(placement.arrowX) - click.y()) <= 1);
        return;
    }
    QCOMPARE(screen.left() + anchoring.margins.left(), panel.left());
    QCOMPARE(target.width(), panel.width());
    // The arrow points at the click.
    QVERIFY(qAbs(target.left() + int(placement.arrowX) - click.x()) <= 1);
}

void PanelGeometryTest::holdsALayerSurfaceInTheCorner() {
    struct Case {
        PanelCorner corner;
        int edges;
        QMargins margins;
    };
    const Case cases[] = {
        {PanelCorner::TopRight, Qt::TopEdge | Qt::RightEdge, QMargins(0, 0, 8, 0)},
        {PanelCorner::BottomRight, Qt::BottomEdge | Qt::RightEdge, QMargins(0, 0, 8, 0)},
        {PanelCorner::TopLeft, Qt::TopEdge | Qt::LeftEdge, QMargins(8, 0, 0, 0)},
        {PanelCorner::BottomLeft, Qt::BottomEdge | Qt::LeftEdge, QMargins(8, 0, 0, 0)},
    };
    for (const Case &c : cases) {
        const LayerAnchoring anchoring = LayerAnchorings::atCorner(c.corner, 8);
        QCOMPARE(int(anchoring.edges), c.edges);
        QCOMPARE(anchoring.margins, c.margins);
    }
}

// Creates only a QCoreApplication, so the test runs without a display. The moc include after it is
// needed because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(PanelGeometryTest)
#include "tst_panel_geometry.moc"
