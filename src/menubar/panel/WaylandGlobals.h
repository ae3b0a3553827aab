#pragma once

#include <QStringList>

// What the Wayland compositor named by WAYLAND_DISPLAY offers an ordinary client, asked once on
// a connection of our own before the application picks its platform: whether the panel can be
// a layer surface, and, for an app going through XWayland, what kind of compositor it is behind.
namespace WaylandGlobals {

// Whether this build can ask at all (it was built with libwayland-client).
bool canAsk();

// The interfaces the compositor announces (e.g. "zwlr_layer_shell_v1"); empty without a
// Wayland display, when it cannot be reached, or in a build that cannot ask. Asked once.
const QStringList &offered();

inline bool offers(const char *interface) {
    return offered().contains(QLatin1String(interface));
}

} // namespace WaylandGlobals
