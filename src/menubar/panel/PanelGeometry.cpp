#include "PanelGeometry.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace PanelGeometry {

namespace {
// The arrow's base is 12 wide and the body is inset by 1 from the panel's bounds: an arrow
// tip closer than this to either side would leave the body altogether.
constexpr double kArrowTipMargin = 1.0 + 6.0;

BottomUpRect centredTarget(const BottomUpRect &statusRect, ArrowEdge edge, const QSizeF &size) {
    BottomUpRect target;
    target.width = size.width();
    target.height = size.height();
    target.x =
        roundHalfAwayInSinglePrecision((statusRect.x + 0.5 * statusRect.width) - size.width() / 2);
    // Below the item the panel's top edge meets the status rectangle's top edge (the item's
    // bottom); above it the panel's bottom edge meets the item's top.
    target.y = edge == ArrowEdge::Top ? statusRect.maxY() - size.height() : statusRect.y;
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
    if (target.maxY() > available.maxY())
        target.y = available.maxY() - target.height;
    if (target.y < available.y)
        target.y = available.y;
}

qint64 arrowXFor(const BottomUpRect &statusRect, const BottomUpRect &target) {
    const double tip =
        roundHalfAwayInSinglePrecision(statusRect.x + 0.5 * statusRect.width - target.x);
    return static_cast<qint64>(std::clamp(tip, kArrowTipMargin, target.width - kArrowTipMargin));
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

BottomUpRect fallbackStatusRect(const ScreenArea &screen) {
    const double thickness = screen.statusBarThickness;
    return {roundHalfAwayInSinglePrecision((screen.frame.width - kFallbackStatusWidth) / 2),
            screen.frame.height - 2 * thickness, kFallbackStatusWidth, thickness};
}

Placement placePanel(const std::optional<BottomUpRect> &item, const ScreenArea &screen,
                     const QSizeF &panelSize) {
    Placement placement;
    if (!item) {
        placement.statusRect = fallbackStatusRect(screen);
        placement.arrowEdge = ArrowEdge::Top;
    } else {
        const double itemCentreY = item->y + item->height / 2;
        const bool inLowerHalf = itemCentreY < screen.frame.y + screen.frame.height / 2;
        placement.arrowEdge = inLowerHalf ? ArrowEdge::Bottom : ArrowEdge::Top;
        placement.statusRect = *item;
        placement.statusRect.y += inLowerHalf ? item->height : -item->height;
    }
    placement.target = centredTarget(placement.statusRect, placement.arrowEdge, panelSize);
    clampToRightEdge(placement.target, screen.frame);
    keepInside(placement.target, screen.available);
    placement.arrowX = arrowXFor(placement.statusRect, placement.target);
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
