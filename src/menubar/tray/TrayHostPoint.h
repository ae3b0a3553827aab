#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <optional>

// What the point a StatusNotifierItem host sends with a click (Activate, ContextMenu) says about
// where the item is. Hosts differ: some send the click in screen coordinates, others in the
// item's own (a click near an icon's middle arrives as 10,13), and the protocol does not say
// which. Only a point that can be read as a place on a screen anchors the panel; anything else
// counts as unknown, so the panel goes where it goes when nothing tells (never to a guess).
namespace TrayHostPoint {

// A screen as Qt sees it: its geometry in Qt's global (device-independent) coordinates and how
// many device pixels make one of them. Hosts send device pixels.
struct Screen {
    QRect geometry;
    qreal devicePixelRatio = 1.0;
};

// Both coordinates below this (and not negative) read as a point inside the item: no tray icon
// is larger, and a screen point so close to the top-left corner of the whole desktop is rare
// enough that the remembered corner serves it.
inline constexpr int kItemLocalReach = 48;

// The point in Qt's global coordinates when `sent` is plausibly a screen point; nothing when it
// is item-local or lies on no screen.
std::optional<QPoint> screenPoint(QPoint sent, const QList<Screen> &screens);
// The same against the application's screens.
std::optional<QPoint> screenPoint(QPoint sent);

} // namespace TrayHostPoint
