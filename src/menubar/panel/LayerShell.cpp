#include "LayerShell.h"

#include "WaylandGlobals.h"

#include <QScreen>
#include <QWindow>
#include <QtGlobal>

#if defined(NEROLAN_LAYER_SHELL)
#include <LayerShellQt/Window>
#endif

namespace LayerShell {

bool builtIn() {
#if defined(NEROLAN_LAYER_SHELL)
    return true;
#else
    return false;
#endif
}

bool compositorOffersIt() {
    return builtIn() && WaylandGlobals::offers("zwlr_layer_shell_v1");
}

void anchor(QWindow *window, const LayerAnchoring &anchoring, QScreen *screen) {
#if defined(NEROLAN_LAYER_SHELL)
    using Surface = LayerShellQt::Window;
    Surface *surface = Surface::get(window);
    if (!surface)
        return;
    Surface::Anchors anchors;
    if (anchoring.edges & Qt::TopEdge)
        anchors |= Surface::AnchorTop;
    if (anchoring.edges & Qt::BottomEdge)
        anchors |= Surface::AnchorBottom;
    if (anchoring.edges & Qt::LeftEdge)
        anchors |= Surface::AnchorLeft;
    if (anchoring.edges & Qt::RightEdge)
        anchors |= Surface::AnchorRight;
    surface->setAnchors(anchors);
    // On the output that holds the tray item, not wherever the compositor would pick.
    if (screen)
        window->setScreen(screen);
    // Above the layer that catches the clicks beside it (and above bars in the top layer).
    surface->setLayer(Surface::LayerOverlay);
    // Placed inside the area other surfaces (the bar) reserve, reserving none itself.
    surface->setExclusiveZone(0);
    surface->setMargins(anchoring.margins);
    // Compositors hand the keyboard to a newly mapped layer surface only when it asks for it
    // exclusively, and (sway 1.10) take it away again when it relaxes that to "on demand".
    // So the panel keeps it while open, as a menu does: Escape and the tray item close it.
    surface->setKeyboardInteractivity(Surface::KeyboardInteractivityExclusive);
    surface->setScope(QStringLiteral("nerolan-menubar-panel"));
#else
    Q_UNUSED(window);
    Q_UNUSED(anchoring);
    Q_UNUSED(screen);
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
