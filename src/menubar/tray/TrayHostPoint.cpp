/*
 * Turns a host's click point into Qt's global coordinates, or into nothing when it looks
 * item-local or hits no screen.
 */
#include "TrayHostPoint.h"

#include <QGuiApplication>
#include <QScreen>

namespace TrayHostPoint {

std::optional<QPoint> screenPoint(QPoint sent, const QList<Screen> &screens) {
    const bool itemLocal =
        sent.x() >= 0 && sent.y() >= 0 && sent.x() < kItemLocalReach && sent.y() < kItemLocalReach;
    if (itemLocal)
        return std::nullopt;
    // The first match wins. With a 1920x1080 screen at (1920,0) and ratio 2, the native area is
    // 3840x2160, so (2920,500) lies 1000,500 from the origin and becomes (2420,250).
    for (const Screen &screen : screens) {
        // A scaled screen keeps its origin; only the distances from it shrink.
        const QPoint origin = screen.geometry.topLeft();
        const qreal ratio = screen.devicePixelRatio > 0 ? screen.devicePixelRatio : 1.0;
        const QRect native(origin, screen.geometry.size() * ratio);
        if (native.contains(sent))
            return origin + (sent - origin) / ratio;
    }
    return std::nullopt;
}

std::optional<QPoint> screenPoint(QPoint sent) {
    QList<Screen> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->devicePixelRatio()});
    return screenPoint(sent, screens);
}

} // namespace TrayHostPoint
