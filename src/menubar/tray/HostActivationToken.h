#pragma once

#include <QString>

// The activation token a tray host hands over just before it activates the item
// (ProvideXdgActivationToken). A Wayland compositor lets a window take the focus only with a
// token it issued for a user's action; the host got one for the click on its item, and the
// window that click opens spends it. One token, one window: taking it clears it.
namespace HostActivationToken {

void offer(const QString &token);
// The token offered since the last take, or an empty text.
QString take();

} // namespace HostActivationToken
