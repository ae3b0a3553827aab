#pragma once

#include <QList>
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

// The panel's arrow sits on the edge that faces the tray item.
enum class ArrowEdge { Top, Bottom };

namespace PanelGeometry {

inline constexpr double kPanelWidth = 255.0;
inline constexpr double kPanelHeight = 375.0;
// The panel keeps at least this far from the right edge of the screen (and, on desktops
// whose tray can sit anywhere, from the left edge too).
inline constexpr double kScreenEdgeGap = 8.0;
inline constexpr double kFallbackStatusWidth = 64.0;
// Height of the bar the tray item sits in when the desktop does not tell us better.
inline constexpr double kDefaultStatusBarThickness = 22.0;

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

// What the placement needs to know about the reference screen, in its own coordinates.
struct ScreenArea {
    BottomUpRect frame;     // the whole screen; origin (0, 0)
    BottomUpRect available; // without docks and panels; equal to `frame` when none
    double statusBarThickness = kDefaultStatusBarThickness;
};

struct Placement {
    BottomUpRect statusRect; // where the panel grows from
    BottomUpRect target;     // where it ends, at the panel's size
    ArrowEdge arrowEdge = ArrowEdge::Top;
    qint64 arrowX = 0; // the arrow tip in the panel's own coordinates
};

// The status rectangle when the tray item's rectangle is unknown: 64 wide, one bar high,
// centred on the screen and directly below the bar.
BottomUpRect fallbackStatusRect(const ScreenArea &screen);

// The whole placement from the tray item's rectangle (nothing when it is unknown):
// - a tray item in the upper half (the usual top bar) hangs the panel below it, centred, then
//   moved left where it would come closer than 8 to the screen's right edge;
// - a tray item in the lower half opens the panel above it, arrow on the bottom edge;
// - the panel is then kept inside the available area, also on the left, for trays that sit at
//   a screen's left edge or leave little room;
// - the arrow points at the tray item's centre as far as the panel's body allows.
// `panelSize` is the documented 255 x 375 unless the content needs more room.
Placement placePanel(const std::optional<BottomUpRect> &item, const ScreenArea &screen,
                     const QSizeF &panelSize = QSizeF(kPanelWidth, kPanelHeight));

// A rectangle as "{{585, 503}, {255, 375}}", for the placement trace.
QString describe(const BottomUpRect &rect);

} // namespace PanelGeometry
