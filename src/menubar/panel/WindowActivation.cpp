#include "WindowActivation.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(NEROLAN_XCB)
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace {
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#if defined(NEROLAN_XCB)
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

void setStartupId(QWindow *window, const QString &token) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t property = internAtom(connection, "_NET_STARTUP_ID");
    const xcb_atom_t type = internAtom(connection, "UTF8_STRING");
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return;
    const QByteArray id = token.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property,
                        type, 8, uint32_t(id.size()), id.constData());
    xcb_flush(connection);
}
#endif
} // namespace

namespace WindowActivation {

void prepare(QWindow *window, const QString &token) {
    if (!window || token.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
#if defined(NEROLAN_XCB)
    setStartupId(window, token);
#endif
}

void activate(QWindow *window, const QString &token) {
    if (!window)
        return;
    const bool handOver = onWayland() && !token.isEmpty();
    // Qt's Wayland windows (and LayerShellQt's surfaces) spend a token found here on the
    // activation they request.
    if (handOver)
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    window->requestActivate();
    if (handOver)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace WindowActivation
