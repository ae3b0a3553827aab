#include "FittingScrollArea.h"

#include <algorithm>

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
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        allowScrollBarOnlyWhereNeeded();
    }
    return QScrollArea::event(event);
}

void FittingScrollArea::resizeEvent(QResizeEvent *event) {
    allowScrollBarOnlyWhereNeeded();
    QScrollArea::resizeEvent(event);
}

void FittingScrollArea::allowScrollBarOnlyWhereNeeded() {
    // Wrapped texts make the content taller beside a scroll bar than across the whole width:
    // once the bar showed (the area was smaller for a moment, while the panel grew), Qt's own
    // rule kept it where the content fits the whole width with room to spare. Whether it may
    // show is judged at the whole width.
    QWidget *content = widget();
    if (!content)
        return;
    const int frame = 2 * frameWidth();
    const int width = this->width() - frame;
    const int needed = std::max(content->hasHeightForWidth() ? content->heightForWidth(width)
                                                             : content->sizeHint().height(),
                                content->minimumSizeHint().height());
    const Qt::ScrollBarPolicy policy =
        needed <= height() - frame ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    if (verticalScrollBarPolicy() != policy)
        setVerticalScrollBarPolicy(policy);
}
