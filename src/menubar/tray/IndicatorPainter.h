#pragma once

#include "SupervisionPhase.h"

#include <QImage>
#include <QSize>

// Paints the status indicator: a filled circle, green while the server is healthy, red when it
// is not and grey while that is not known yet, with its label "Nerol" / "Error" / "Checking…"
// where the item is wide enough.
//
// A classic menu-bar item is 64 x 22 points: the circle sits in (0, 4, 16, 16) and the label's
// baseline starts at (20, 4), both measured from the bottom-left. Linux tray hosts give a
// square cell instead; there the circle fills the cell and the label goes into the tooltip.
namespace IndicatorPainter {

using Look = SupervisionPhase::Look;

QString label(bool healthy);
QString label(Look look);

// True when a cell of this size can hold the circle and the label side by side.
bool isWide(QSize logicalSize);

// The indicator at `logicalSize` points, rendered for `devicePixelRatio` so it stays crisp on
// HiDPI screens. `highlighted` draws the pressed background shown while the panel is open.
QImage paint(bool healthy, bool highlighted, QSize logicalSize, qreal devicePixelRatio = 1.0);
QImage paint(Look look, bool highlighted, QSize logicalSize, qreal devicePixelRatio = 1.0);

} // namespace IndicatorPainter
