#pragma once

#include <QString>

class QWindow;

// Brings a window of ours forward with the activation token the tray host handed over for the
// click that opened it, so that compositors with focus-stealing prevention (KWin, mutter) let
// it take the focus. Without a token it asks as any window does.
namespace WindowActivation {

// Before `window` (created, not yet shown) maps: an X window through XWayland carries the token
// as its startup id, which mutter matches with the action the token was issued for.
void prepare(QWindow *window, const QString &token);

// Once `window` is shown: asks for the focus; a Wayland window spends the token on it. The token
// never stays in the environment, where programs we start would inherit it.
void activate(QWindow *window, const QString &token);

} // namespace WindowActivation
