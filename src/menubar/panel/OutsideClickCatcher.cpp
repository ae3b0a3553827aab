#include "OutsideClickCatcher.h"

#include "LayerShell.h"

#include <QMouseEvent>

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

void OutsideClickCatcher::mousePressEvent(QMouseEvent *event) {
    event->accept();
    Q_EMIT clicked();
}
