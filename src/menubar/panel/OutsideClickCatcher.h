#pragma once

#include <QWidget>

class QScreen;

// A window that covers the whole screen, draws nothing and only hears clicks, for panels that
// hear of no click outside them: under a Wayland layer surface, which keeps the keyboard while
// it is open; and through XWayland on a compositor that refuses X grabs (mutter), where a click
// on the desktop or the shell's top bar leaves the focused panel focused. The click that lands
// here closes the panel and goes no further, as the click that closes a menu does.
class OutsideClickCatcher : public QWidget {
    Q_OBJECT
public:
    OutsideClickCatcher();

    // Shows it over the whole of `screen` (the panel's; the compositor's choice when null), under
    // the panel, where the build can make layer surfaces.
    void cover(QScreen *screen);
    // Through XWayland: an unmanaged window over the whole of `screen`, the shell's bars
    // included, with a hole where the panel is (`panel`, Qt's global coordinates) through which
    // the panel gets its own clicks. The panel itself keeps the keyboard.
    void coverAround(QScreen *screen, const QRect &panel);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
