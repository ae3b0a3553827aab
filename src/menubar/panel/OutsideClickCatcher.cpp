#include "OutsideClickCatcher.h"

#include "LayerShell.h"

#include <QMouseEvent>
#include <QRegion>
#include <QScreen>

OutsideClickCatcher::OutsideClickCatcher()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("OutsideClickCatcher"));
    // Nothing painted: the screen shows through, the clicks do not.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void OutsideClickCatcher::cover(QScreen *screen) {
    if (isVisible())
        return;
    // The surface's role (and its output) is fixed when it first maps: made anew for every
    // showing.
    destroy(true, true);
    if (screen)
        setScreen(screen);
    create();
    LayerShell::coverScreen(windowHandle());
    show();
}

void OutsideClickCatcher::coverAround(QScreen *screen, const QRect &panel) {
    if (!screen)
        return;
    // Above the compositor's own bars, as an X menu is; never given the focus.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                   Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QRect area = screen->geometry();
    setGeometry(area);
    setMask(QRegion(QRect(QPoint(0, 0), area.size())) - QRegion(panel.translated(-area.topLeft())));
    show();
    raise();
}

void OutsideClickCatcher::mousePressEvent(QMouseEvent *event) {
    event->accept();
    Q_EMIT clicked();
}
