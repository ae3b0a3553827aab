#include "LayerAnchoring.h"

#include <algorithm>

namespace LayerAnchorings {

LayerAnchoring atCorner(PanelCorner corner, int edgeGap) {
    LayerAnchoring anchoring;
    anchoring.edges = PanelCorners::isTop(corner) ? Qt::TopEdge : Qt::BottomEdge;
    if (PanelCorners::isRight(corner)) {
        anchoring.edges |= Qt::RightEdge;
        anchoring.margins.setRight(edgeGap);
    } else {
        anchoring.edges |= Qt::LeftEdge;
        anchoring.margins.setLeft(edgeGap);
    }
    return anchoring;
}

LayerAnchoring atPlace(const QRect &target, ArrowEdge arrowEdge, const QRect &screen) {
    LayerAnchoring anchoring;
    // The placement already kept the panel on the screen; a margin is never negative.
    const int fromLeft = std::max(0, target.left() - screen.left());
    const int fromTop = std::max(0, target.top() - screen.top());
    switch (arrowEdge) {
    case ArrowEdge::Top:
        anchoring.edges = Qt::TopEdge | Qt::LeftEdge;
        anchoring.margins.setLeft(fromLeft);
        break;
    case ArrowEdge::Bottom:
        anchoring.edges = Qt::BottomEdge | Qt::LeftEdge;
        anchoring.margins.setLeft(fromLeft);
        break;
    case ArrowEdge::Left:
        anchoring.edges = Qt::LeftEdge | Qt::TopEdge;
        anchoring.margins.setTop(fromTop);
        break;
    case ArrowEdge::Right:
        anchoring.edges = Qt::RightEdge | Qt::TopEdge;
        anchoring.margins.setTop(fromTop);
        break;
    }
    return anchoring;
}

} // namespace LayerAnchorings
