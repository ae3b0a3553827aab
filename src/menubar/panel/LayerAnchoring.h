#pragma once

#include "PanelCorner.h"
#include "PanelGeometry.h"

#include <QMargins>
#include <QRect>
#include <Qt>

// How a layer surface is held in place: the screen edges it is anchored to and its distance from
// each. A compositor puts a layer surface only relative to the edges of its output (and of the
// room other surfaces reserve there), never at a point, so a place worked out in screen
// coordinates is said this way.
struct LayerAnchoring {
    Qt::Edges edges;
    QMargins margins;
    bool operator==(const LayerAnchoring &) const = default;
};

namespace LayerAnchorings {

// In the remembered corner: against the bar on that corner's edge, `edgeGap` from the side.
LayerAnchoring atCorner(PanelCorner corner, int edgeGap);

// At the place worked out for the panel (`target`, Qt's global coordinates, on the output whose
// geometry is `screen`), its arrow on `arrowEdge`: anchored to the screen edge the arrow faces,
// with no margin there (the compositor sets it against the bar reserving room on that edge), and
// to the start of the cross axis with the margin that puts the panel where it was worked out.
LayerAnchoring atPlace(const QRect &target, ArrowEdge arrowEdge, const QRect &screen);

} // namespace LayerAnchorings
