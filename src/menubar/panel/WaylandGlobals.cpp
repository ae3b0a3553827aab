#include "WaylandGlobals.h"

#include <QtGlobal>

#if defined(NEROLAN_WAYLAND_CLIENT)
#include <wayland-client.h>
#endif

namespace WaylandGlobals {

bool canAsk() {
#if defined(NEROLAN_WAYLAND_CLIENT)
    return true;
#else
    return false;
#endif
}

#if defined(NEROLAN_WAYLAND_CLIENT)
namespace {
void noteGlobal(void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
    static_cast<QStringList *>(data)->append(QString::fromLatin1(interface));
}
void forgetGlobal(void *, wl_registry *, uint32_t) {}
const wl_registry_listener kRegistryListener{noteGlobal, forgetGlobal};

QStringList askCompositor() {
    QStringList interfaces;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return interfaces;
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return interfaces;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &interfaces);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return interfaces;
}
} // namespace
#endif

const QStringList &offered() {
#if defined(NEROLAN_WAYLAND_CLIENT)
    static const QStringList interfaces = askCompositor();
#else
    static const QStringList interfaces;
#endif
    return interfaces;
}

} // namespace WaylandGlobals
