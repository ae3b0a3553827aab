#pragma once

#include "PanelCorner.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <optional>

// Where the drop-down panel goes, worked out in bottom-up screen coordinates: origin at the
// bottom-left corner of the reference screen, y growing upwards. The placement rules are
// stated in these coordinates, so they are kept here unchanged and only converted to Qt's
// top-down global coordinates at the edges (globalRect and toQt), nowhere else.
struct BottomUpRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    bool operator==(const BottomUpRect &) const = default;
};

// The panel's arrow sits on the edge that faces the tray item, which is also the screen edge
// the tray sits on: a tray at the left edge of the screen has the panel's arrow on its left.
enum class ArrowEdge { Top, Bottom, Left, Right };

// A point in the same bottom-up coordinates: where the pointer was when the tray item was
// clicked, for tray hosts that do not tell where the item is.
struct BottomUpPoint {
    double x = 0.0;
    double y = 0.0;
};

namespace PanelGeometry {

inline constexpr double kPanelWidth = 255.0;
inline constexpr double kPanelHeight = 375.0;
// The panel keeps at least this far from the right edge of the screen (and, on desktops
// whose tray can sit anywhere, from the left edge too).
inline constexpr double kScreenEdgeGap = 8.0;
inline constexpr double kFallbackStatusWidth = 64.0;
// Height of the bar the tray item sits in when the desktop does not tell us better.
inline constexpr double kDefaultStatusBarThickness = 22.0;
// How far the arrow reaches out of the panel's body.
inline constexpr double kArrowHeight = 8.0;
// A tray item this close to a top or bottom edge sits in a horizontal bar, even in a corner
// that a strip along the left or right edge could also reach: horizontal bars are by far the
// commoner kind, and a top-right tray keeps opening its panel below the item.
inline constexpr double kBarReach = 48.0;

// Rounds to the nearest integer, halves away from zero, after narrowing to single precision:
// 2.4999999999 narrows to 2.5f and becomes 3, as the panel's placement has always done.
double roundHalfAwayInSinglePrecision(double value);

// A rectangle in Qt's global coordinates (origin top-left, y down) in the bottom-up
// coordinates of the screen whose Qt geometry is `referenceScreen`, and back.
BottomUpRect globalRect(const QRect &qtRect, const QRect &referenceScreen);
QRect toQt(const BottomUpRect &rect, const QRect &referenceScreen);

// The screen the panel opens on: the one holding the tray item's centre, else the primary.
int referenceScreenIndex(const QRect &trayGeometry, const QList<QRect> &screenGeometries,
                         int primaryIndex);
// The screen holding a point, or -1 when it lies on none (Qt's global coordinates).
int screenIndexAt(const QPoint &point, const QList<QRect> &screenGeometries);
BottomUpPoint globalPoint(const QPoint &qtPoint, const QRect &referenceScreen);

// What the placement needs to know about the reference screen, in its own coordinates.
struct ScreenArea {
    BottomUpRect frame;     // the whole screen; origin (0, 0)
    BottomUpRect available; // without docks and panels; equal to `frame` when none
    double statusBarThickness = kDefaultStatusBarThickness;
};

// Where the panel opens from: the tray item's rectangle when the tray host tells it, else a
// point where the item was clicked, else the remembered corner; nothing at all leaves the
// centred fallback.
struct Anchor {
    std::optional<BottomUpRect> item;
    std::optional<BottomUpPoint> pointer;
    std::optional<PanelCorner> corner;
};

// What opened the panel. Only a click on the tray item says anything about where the pointer
// and the item are right now; the menu's "Open panel" is clicked somewhere in the menu, and a
// second start of the app comes from a terminal or a launcher.
enum class OpenedBy { TrayClick, TrayMenu, SecondInstance };

// What is known of the tray item's place as the panel opens, in Qt's global coordinates.
struct AnchorFacts {
    OpenedBy openedBy = OpenedBy::TrayClick;
    QRect iconGeometry;              // empty when the tray host does not tell it
    std::optional<QPoint> hostPoint; // screen coordinates the tray host sent with the click
    std::optional<QPoint> pointer;   // the pointer as the click was handled, when it follows clicks
    std::optional<QPoint> lastClick; // where the item was clicked the last time one was known
};

// The best of those facts: the item's rectangle, else a point on the item, else neither, and the
// panel goes to the remembered corner.
struct AnchorChoice {
    QRect item;
    std::optional<QPoint> point;
    bool operator==(const AnchorChoice &) const = default;
};

// Best first: the item's geometry; for a click on the item the host's coordinates, then the
// pointer; then where the item was last clicked. A click that tells nothing new leaves the
// last known place standing, since tray items rarely move.
AnchorChoice chooseAnchor(const AnchorFacts &facts);

struct Placement {
    BottomUpRect statusRect; // where the panel grows from
    BottomUpRect target;     // where it ends: the panel's size, its arrow on `arrowEdge`
    ArrowEdge arrowEdge = ArrowEdge::Top;
    // The arrow tip in the panel's own coordinates, along the edge that carries it: x for an
    // arrow on the top or bottom edge, y counted from the panel's top for one on a side.
    qint64 arrowX = 0;
    // False when nothing known points at the tray item (the remembered corner, the fallback):
    // an arrow would point at nothing.
    bool arrow = true;
};

// The status rectangle when the tray item's rectangle is unknown: 64 wide, one bar high,
// centred on the screen and directly below the bar.
BottomUpRect fallbackStatusRect(const ScreenArea &screen);

// The screen edge a tray item (or a clicked point, as an empty rectangle) sits on:
// - inside a top or bottom bar (within kBarReach of the edge, or of the area a desktop panel
//   reserves there) it is that edge, corners included;
// - else inside a strip along the left or right edge (the same reach) it is that side;
// - elsewhere the upper half of the screen counts as the top edge, the lower as the bottom.
ArrowEdge trayEdge(const BottomUpRect &item, const ScreenArea &screen);

// The panel's size with its arrow on `edge`, from its size with the arrow on the top or
// bottom: on a side the arrow's depth moves from the height to the width, so the body, and
// everything inside it, keeps its size.
BottomUpRect panelFrame(const QSizeF &panelSize, ArrowEdge edge);

// The whole placement from the tray item's rectangle (nothing when it is unknown):
// - a tray item in the upper half (the usual top bar) hangs the panel below it, centred, then
//   moved left where it would come closer than 8 to the screen's right edge;
// - a tray item in the lower half opens the panel above it, arrow on the bottom edge;
// - the panel is then kept inside the available area, also on the left, for trays that sit at
//   a screen's left edge or leave little room;
// - the arrow points at the tray item's centre as far as the panel's body allows.
// A tray item in a strip at the left or right edge opens the panel beside the strip, arrow on
// the side facing it. Without an item the pointer stands in for it: the bar it was clicked in
// is taken to reach from the screen edge to twice the pointer's distance (an item is clicked
// near its middle), or to the edge of the area the desktop reserves there when the pointer
// lies inside that area.
Placement placePanel(const Anchor &anchor, const ScreenArea &screen,
                     const QSizeF &panelSize = QSizeF(kPanelWidth, kPanelHeight));
inline Placement placePanel(const std::optional<BottomUpRect> &item, const ScreenArea &screen) {
    return placePanel(Anchor{item, std::nullopt, std::nullopt}, screen);
}

// The panel in the remembered corner, without an arrow: its edge towards the bar (the area a
// desktop panel reserves along that edge, else one status bar's thickness) meets the bar, its
// side keeps 8 from the screen's side; it grows from a status-rectangle-sized spot there.
Placement cornerPlacement(PanelCorner corner, const ScreenArea &screen,
                          const QSizeF &panelSize = QSizeF(kPanelWidth, kPanelHeight));

// A rectangle as "{{585, 503}, {255, 375}}", for the placement trace.
QString describe(const BottomUpRect &rect);

} // namespace PanelGeometry
