#include "PanelGeometry.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace PanelGeometry {

namespace {
// The arrow's base is 12 wide and the body is inset by 1 from the panel's bounds: an arrow
// tip closer than this to either side would leave the body altogether.
constexpr double kArrowTipMargin = 1.0 + 6.0;

bool isSide(ArrowEdge edge) {
    return edge == ArrowEdge::Left || edge == ArrowEdge::Right;
}

BottomUpRect centredTarget(const BottomUpRect &statusRect, ArrowEdge edge,
                           const BottomUpRect &frame) {
    BottomUpRect target = frame;
    target.x =
        roundHalfAwayInSinglePrecision((statusRect.x + 0.5 * statusRect.width) - frame.width / 2);
    // Below the item the panel's top edge meets the status rectangle's top edge (the item's
    // bottom); above it the panel's bottom edge meets the item's top.
    target.y = edge == ArrowEdge::Top ? statusRect.maxY() - frame.height : statusRect.y;
    return target;
}

// The same beside a strip: the panel's near side meets the status rectangle's near side (the
// strip's inner edge), centred on it vertically.
BottomUpRect besideTarget(const BottomUpRect &statusRect, ArrowEdge edge,
                          const BottomUpRect &frame) {
    BottomUpRect target = frame;
    target.y =
        roundHalfAwayInSinglePrecision((statusRect.y + 0.5 * statusRect.height) - frame.height / 2);
    target.x = edge == ArrowEdge::Left ? statusRect.x : statusRect.maxX() - frame.width;
    return target;
}

void clampToRightEdge(BottomUpRect &target, const BottomUpRect &frame) {
    const double limit = frame.maxX() - kScreenEdgeGap;
    if (target.maxX() > limit)
        target.x -= target.maxX() - limit;
}

void keepInside(BottomUpRect &target, const BottomUpRect &available) {
    if (target.maxX() > available.maxX() - kScreenEdgeGap)
        target.x = available.maxX() - kScreenEdgeGap - target.width;
    if (target.x < available.x + kScreenEdgeGap)
        target.x = available.x + kScreenEdgeGap;
    // On a screen too short for the whole panel its top stays visible, where the tabs are and
    // where reading starts; the rest runs off the bottom.
    if (target.y < available.y)
        target.y = available.y;
    if (target.maxY() > available.maxY())
        target.y = available.maxY() - target.height;
}

qint64 arrowXFor(const BottomUpRect &statusRect, const BottomUpRect &target) {
    const double tip =
        roundHalfAwayInSinglePrecision(statusRect.x + 0.5 * statusRect.width - target.x);
    return static_cast<qint64>(std::clamp(tip, kArrowTipMargin, target.width - kArrowTipMargin));
}

// Counted from the panel's top, as the panel draws it.
qint64 arrowYFor(const BottomUpRect &statusRect, const BottomUpRect &target) {
    const double tip =
        roundHalfAwayInSinglePrecision(target.maxY() - (statusRect.y + 0.5 * statusRect.height));
    return static_cast<qint64>(std::clamp(tip, kArrowTipMargin, target.height - kArrowTipMargin));
}

// How far `rect` lies from the screen's `edge`, and how deep the area a desktop panel
// reserves along that edge is.
double distanceFrom(ArrowEdge edge, const BottomUpRect &rect, const BottomUpRect &frame) {
    switch (edge) {
    case ArrowEdge::Top:
        return frame.maxY() - rect.maxY();
    case ArrowEdge::Bottom:
        return rect.y - frame.y;
    case ArrowEdge::Left:
        return rect.x - frame.x;
    case ArrowEdge::Right:
        return frame.maxX() - rect.maxX();
    }
    return 0.0;
}

double reservedAlong(ArrowEdge edge, const ScreenArea &screen) {
    return distanceFrom(edge, screen.available, screen.frame);
}

bool withinReach(ArrowEdge edge, const BottomUpRect &rect, const ScreenArea &screen) {
    return distanceFrom(edge, rect, screen.frame) <=
           std::max(kBarReach, reservedAlong(edge, screen));
}

// A small square around the clicked point that stands in for the tray item: its inner side is
// where the bar the point was clicked in is taken to end.
BottomUpRect itemAtPointer(const BottomUpPoint &point, ArrowEdge edge, const ScreenArea &screen) {
    const BottomUpRect spot{point.x, point.y, 0.0, 0.0};
    const double distance = distanceFrom(edge, spot, screen.frame);
    const double reserved = reservedAlong(edge, screen);
    double barEnd = distance;
    if (distance < reserved)
        barEnd = reserved;
    else if (distance <= kBarReach)
        barEnd = 2 * distance;
    const double half = std::max(barEnd - distance, 1.0);
    return {point.x - half, point.y - half, 2 * half, 2 * half};
}
} // namespace

double roundHalfAwayInSinglePrecision(double value) {
    return std::round(static_cast<double>(static_cast<float>(value)));
}

BottomUpRect globalRect(const QRect &qtRect, const QRect &referenceScreen) {
    // QRect's bottom() is one short of the bottom edge, so the edges are worked out from
    // origin and size.
    const double screenBottom = double(referenceScreen.y()) + referenceScreen.height();
    return {double(qtRect.x()) - referenceScreen.x(),
            screenBottom - (double(qtRect.y()) + qtRect.height()), double(qtRect.width()),
            double(qtRect.height())};
}

QRect toQt(const BottomUpRect &rect, const QRect &referenceScreen) {
    const double screenBottom = double(referenceScreen.y()) + referenceScreen.height();
    const long left = std::lround(rect.x + referenceScreen.x());
    const long top = std::lround(screenBottom - rect.maxY());
    return QRect(int(left), int(top), int(std::lround(rect.width)), int(std::lround(rect.height)));
}

int referenceScreenIndex(const QRect &trayGeometry, const QList<QRect> &screenGeometries,
                         int primaryIndex) {
    if (trayGeometry.isEmpty())
        return primaryIndex;
    for (int i = 0; i < screenGeometries.size(); ++i) {
        if (screenGeometries.at(i).contains(trayGeometry.center()))
            return i;
    }
    return primaryIndex;
}

int screenIndexAt(const QPoint &point, const QList<QRect> &screenGeometries) {
    for (int i = 0; i < screenGeometries.size(); ++i) {
        if (screenGeometries.at(i).contains(point))
            return i;
    }
    return -1;
}

BottomUpPoint globalPoint(const QPoint &qtPoint, const QRect &referenceScreen) {
    const double screenBottom = double(referenceScreen.y()) + referenceScreen.height();
    return {double(qtPoint.x()) - referenceScreen.x(), screenBottom - qtPoint.y()};
}

BottomUpRect fallbackStatusRect(const ScreenArea &screen) {
    const double thickness = screen.statusBarThickness;
    return {roundHalfAwayInSinglePrecision((screen.frame.width - kFallbackStatusWidth) / 2),
            screen.frame.height - 2 * thickness, kFallbackStatusWidth, thickness};
}

ArrowEdge trayEdge(const BottomUpRect &item, const ScreenArea &screen) {
    const BottomUpRect &frame = screen.frame;
    const bool lowerHalf = item.y + item.height / 2 < frame.y + frame.height / 2;
    const ArrowEdge horizontal = lowerHalf ? ArrowEdge::Bottom : ArrowEdge::Top;
    if (withinReach(horizontal, item, screen))
        return horizontal;
    const bool leftHalf = item.x + item.width / 2 < frame.x + frame.width / 2;
    const ArrowEdge side = leftHalf ? ArrowEdge::Left : ArrowEdge::Right;
    return withinReach(side, item, screen) ? side : horizontal;
}

BottomUpRect panelFrame(const QSizeF &panelSize, ArrowEdge edge) {
    if (isSide(edge))
        return {0.0, 0.0, panelSize.width() + kArrowHeight, panelSize.height() - kArrowHeight};
    return {0.0, 0.0, panelSize.width(), panelSize.height()};
}

AnchorChoice chooseAnchor(const AnchorFacts &facts) {
    if (!facts.iconGeometry.isEmpty())
        return {facts.iconGeometry, std::nullopt};
    if (facts.openedBy == OpenedBy::TrayClick) {
        if (facts.hostPoint)
            return {QRect(), facts.hostPoint};
        if (facts.pointer)
            return {QRect(), facts.pointer};
    }
    return {QRect(), facts.lastClick};
}

Placement cornerPlacement(PanelCorner corner, const ScreenArea &screen, const QSizeF &panelSize) {
    Placement placement;
    const bool top = PanelCorners::isTop(corner);
    placement.arrowEdge = top ? ArrowEdge::Top : ArrowEdge::Bottom;
    placement.arrow = false;
    const double reserved = reservedAlong(placement.arrowEdge, screen);
    const double bar = reserved > 0 ? reserved : screen.statusBarThickness;
    const BottomUpRect frame = panelFrame(panelSize, placement.arrowEdge);
    placement.target = frame;
    placement.target.x = PanelCorners::isRight(corner)
                             ? screen.frame.maxX() - kScreenEdgeGap - frame.width
                             : screen.frame.x + kScreenEdgeGap;
    placement.target.y = top ? screen.frame.maxY() - bar - frame.height : screen.frame.y + bar;
    keepInside(placement.target, screen.available);
    const double spotX = PanelCorners::isRight(corner)
                             ? placement.target.maxX() - kFallbackStatusWidth
                             : placement.target.x;
    const double spotY = top ? placement.target.maxY() - bar : placement.target.y;
    placement.statusRect = {spotX, spotY, kFallbackStatusWidth, bar};
    placement.arrowX = arrowXFor(placement.statusRect, placement.target);
    return placement;
}

Placement placePanel(const Anchor &anchor, const ScreenArea &screen, const QSizeF &panelSize) {
    Placement placement;
    std::optional<BottomUpRect> item = anchor.item;
    if (!item && anchor.pointer) {
        const BottomUpRect spot{anchor.pointer->x, anchor.pointer->y, 0.0, 0.0};
        item = itemAtPointer(*anchor.pointer, trayEdge(spot, screen), screen);
    }
    if (!item && anchor.corner)
        return cornerPlacement(*anchor.corner, screen, panelSize);
    if (!item) {
        placement.statusRect = fallbackStatusRect(screen);
        placement.arrowEdge = ArrowEdge::Top;
        placement.arrow = false;
    } else {
        placement.arrowEdge = trayEdge(*item, screen);
        // The panel grows out of the rectangle next to the item, on the side facing inwards.
        placement.statusRect = *item;
        switch (placement.arrowEdge) {
        case ArrowEdge::Top:
            placement.statusRect.y -= item->height;
            break;
        case ArrowEdge::Bottom:
            placement.statusRect.y += item->height;
            break;
        case ArrowEdge::Left:
            placement.statusRect.x += item->width;
            break;
        case ArrowEdge::Right:
            placement.statusRect.x -= item->width;
            break;
        }
    }
    const BottomUpRect frame = panelFrame(panelSize, placement.arrowEdge);
    if (isSide(placement.arrowEdge)) {
        placement.target = besideTarget(placement.statusRect, placement.arrowEdge, frame);
        keepInside(placement.target, screen.available);
        placement.arrowX = arrowYFor(placement.statusRect, placement.target);
    } else {
        placement.target = centredTarget(placement.statusRect, placement.arrowEdge, frame);
        clampToRightEdge(placement.target, screen.frame);
        keepInside(placement.target, screen.available);
        placement.arrowX = arrowXFor(placement.statusRect, placement.target);
    }
    return placement;
}

QString describe(const BottomUpRect &rect) {
    const auto number = [](double value) {
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    };
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(rect.x), number(rect.y), number(rect.width), number(rect.height));
}

} // namespace PanelGeometry
