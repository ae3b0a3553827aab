#include "LayerShell.h"

#include <QWindow>
#include <QtGlobal>
#include <cstring>

#if defined(NEROLAN_LAYER_SHELL)
#include <LayerShellQt/Window>
#include <wayland-client.h>
#endif

namespace LayerShell {

bool builtIn() {
#if defined(NEROLAN_LAYER_SHELL)
    return true;
#else
    return false;
#endif
}

#if defined(NEROLAN_LAYER_SHELL)
namespace {
void noteGlobal(void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        *static_cast<bool *>(data) = true;
}
void forgetGlobal(void *, wl_registry *, uint32_t) {}
const wl_registry_listener kRegistryListener{noteGlobal, forgetGlobal};

bool askCompositor() {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}
} // namespace
#endif

bool compositorOffersIt() {
#if defined(NEROLAN_LAYER_SHELL)
    static const bool offered = askCompositor();
    return offered;
#else
    return false;
#endif
}

void anchor(QWindow *window, PanelCorner corner, int edgeGap) {
#if defined(NEROLAN_LAYER_SHELL)
    using Surface = LayerShellQt::Window;
    Surface *surface = Surface::get(window);
    if (!surface)
        return;
    Surface::Anchors anchors = PanelCorners::isTop(corner) ? Surface::AnchorTop
                                                          : Surface::AnchorBottom;
    anchors |= PanelCorners::isRight(corner) ? Surface::AnchorRight : Surface::AnchorLeft;
    surface->setAnchors(anchors);
    // Above the layer that catches the clicks beside it (and above bars in the top layer).
    surface->setLayer(Surface::LayerOverlay);
    // Placed inside the area other surfaces (the bar) reserve, reserving none itself.
    surface->setExclusiveZone(0);
    surface->setMargins(PanelCorners::isRight(corner) ? QMargins(0, 0, edgeGap, 0)
                                                      : QMargins(edgeGap, 0, 0, 0));
    // Compositors hand the keyboard to a newly mapped layer surface only when it asks for it
    // exclusively, and (sway 1.10) take it away again when it relaxes that to "on demand".
    // So the panel keeps it while open, as a menu does: Escape and the tray item close it.
    surface->setKeyboardInteractivity(Surface::KeyboardInteractivityExclusive);
    surface->setScope(QStringLiteral("nerolan-menubar-panel"));
#else
    Q_UNUSED(window);
    Q_UNUSED(corner);
    Q_UNUSED(edgeGap);
#endif
}

void coverScreen(QWindow *window) {
#if defined(NEROLAN_LAYER_SHELL)
    using Surface = LayerShellQt::Window;
    Surface *surface = Surface::get(window);
    if (!surface)
        return;
    surface->setAnchors(Surface::Anchors(Surface::AnchorTop | Surface::AnchorBottom |
                                         Surface::AnchorLeft | Surface::AnchorRight));
    surface->setLayer(Surface::LayerTop);
    // Over the bars' reserved areas too: a click on the tray item closes the panel like any.
    surface->setExclusiveZone(-1);
    surface->setKeyboardInteractivity(Surface::KeyboardInteractivityNone);
    surface->setScope(QStringLiteral("nerolan-menubar-outside"));
#else
    Q_UNUSED(window);
#endif
}

} // namespace LayerShell
