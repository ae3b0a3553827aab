#include "FittingScrollArea.h"

#include <QEvent>

FittingScrollArea::FittingScrollArea(QWidget *parent)
    : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area itself takes no focus: Tab goes straight to the controls, and the area scrolls
    // the focused one into view.
    setFocusPolicy(Qt::NoFocus);
}

QSize FittingScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    const QSize content = widget() ? widget()->sizeHint() : QSize();
    return content.expandedTo(QSize(0, 0)) + QSize(frame, frame);
}

bool FittingScrollArea::event(QEvent *event) {
    // The content's size hint changed (a font change, rows shown or hidden): the layouts
    // around the area ask again.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::event(event);
}
