#pragma once

#include <QWidget>

class QScreen;

// A window that covers the whole screen, draws nothing and only hears clicks: shown under the
// panel where the panel is a Wayland layer surface. Such a surface keeps the keyboard while it
// is open and hears of no click outside it, so without this a click into another window would
// leave the panel open. The click that lands here closes the panel and goes no further, as the
// click that closes a menu does.
class OutsideClickCatcher : public QWidget {
    Q_OBJECT
public:
    OutsideClickCatcher();

    // Shows it over the whole of `screen` (the panel's; the compositor's choice when null), under
    // the panel, where the build can make layer surfaces.
    void cover(QScreen *screen);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
