#pragma once

#include "LayerAnchoring.h"

class QScreen;

class QWindow;

// The panel as a Wayland layer surface: the one way a Wayland client may put a window at an
// edge of the screen (next to a bar, inside the area the bar leaves free). Available where the
// app was built with LayerShellQt and the compositor offers the wlr layer shell (sway and the
// other wlroots compositors, KDE Plasma); GNOME does not.
namespace LayerShell {

// Whether this build can make layer surfaces at all.
bool builtIn();

// Whether the Wayland compositor named by WAYLAND_DISPLAY offers the layer shell, asked once on a
// connection of our own, so it can be known before the application picks its platform. False
// without a Wayland display or in a build without layer surfaces.
bool compositorOffersIt();

// Makes `window`, created but not yet shown, a layer surface above normal windows on `screen`'s
// output, held as `anchoring` says, that holds the keyboard while it is open. Does nothing in a
// build without layer surfaces.
void anchor(QWindow *window, const LayerAnchoring &anchoring, QScreen *screen);

// Makes `window`, created but not yet shown, a layer surface over the whole screen, bars
// included, under the panel (which is in the layer above) and without the keyboard: it catches
// the clicks outside the panel. Does nothing in a build without layer surfaces.
void coverScreen(QWindow *window);

} // namespace LayerShell
