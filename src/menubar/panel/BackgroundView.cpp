#include "BackgroundView.h"

#include <QPainter>
#include <QPen>
#include <QTransform>

namespace {
// Qt measures its pen's miter limit from the join point in pen widths; 5 lets a join reach
// as far as a miter limit of 10 measured tip to tip, the usual default for vector drawing,
// so the outline's arrow tip is sharp rather than bevelled.
constexpr double kOutlineMiterLimit = 5.0;

// The content area's margins from the view's bounds: the line, plus the corner radius, plus
// the arrow on the edge that has it.
constexpr int kContentSideMargin =
    int(BackgroundView::kLineThickness + BackgroundView::kCornerRadius);
constexpr int kContentArrowMargin = kContentSideMargin + int(BackgroundView::kArrowHeight);
constexpr QSize kContentMargins(2 * kContentSideMargin, kContentSideMargin + kContentArrowMargin);
} // namespace

BackgroundView::BackgroundView(QWidget *parent)
    : QWidget(parent)
    , m_contentArea(new QWidget(this)) {
    m_contentArea->setObjectName(QStringLiteral("panelContentArea"));
    placeContentArea();
}

void BackgroundView::setArrowX(qint64 arrowX) {
    m_arrowX = arrowX;
    update();
}

void BackgroundView::setArrowEdge(ArrowEdge edge) {
    if (edge == m_arrowEdge)
        return;
    m_arrowEdge = edge;
    placeContentArea();
    update();
}

void BackgroundView::setShowsArrow(bool shows) {
    if (shows == m_showsArrow)
        return;
    m_showsArrow = shows;
    update();
}

QPainterPath BackgroundView::bodyPath(const QSizeF &bounds, qint64 arrowX, bool withArrow) {
    const double minX = kLineThickness;
    const double minY = kLineThickness;
    const double maxX = bounds.width() - kLineThickness;
    const double maxY = bounds.height() - kLineThickness;
    const double bodyTop = maxY - kArrowHeight;
    const double r = kCornerRadius;
    // The base's ends are worked out on the integer and only then widened.
    const double tip = double(arrowX);
    const double baseRight = double(arrowX + kArrowHalfBase);
    const double baseLeft = double(arrowX - kArrowHalfBase);

    QPainterPath path;
    // Without an arrow its tip lies on the body's edge, between the base's ends.
    path.moveTo(tip, withArrow ? maxY : bodyTop);
    path.lineTo(baseRight, bodyTop);
    path.lineTo(maxX - r, bodyTop);
    path.cubicTo(QPointF(maxX, bodyTop), QPointF(maxX, bodyTop), QPointF(maxX, bodyTop - r));
    path.lineTo(maxX, minY + r);
    path.cubicTo(QPointF(maxX, minY), QPointF(maxX, minY), QPointF(maxX - r, minY));
    path.lineTo(minX + r, minY);
    path.cubicTo(QPointF(minX, minY), QPointF(minX, minY), QPointF(minX, minY + r));
    path.lineTo(minX, bodyTop - r);
    path.cubicTo(QPointF(minX, bodyTop), QPointF(minX, bodyTop), QPointF(minX + r, bodyTop));
    path.lineTo(baseLeft, bodyTop);
    path.closeSubpath();
    return path;
}

void BackgroundView::paintEvent(QPaintEvent *) {
    // The whole shape is drawn every time; Qt limits what changes on screen to the dirty area.
    // On a side the shape is built for the view's bounds turned a quarter, arrow on top.
    const bool sideways = m_arrowEdge == ArrowEdge::Left || m_arrowEdge == ArrowEdge::Right;
    const QSizeF bounds = sideways ? QSizeF(size()).transposed() : QSizeF(size());
    const QPainterPath body = bodyPath(bounds, m_arrowX, m_showsArrow);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shape is built bottom-up. Flipping it into Qt's top-down coordinates puts the arrow
    // on the top edge; drawing it unflipped mirrors it, arrow on the bottom edge. Swapping the
    // axes lays the top edge along the left side, the shape's x running down the view;
    // counting x back from the right instead puts the arrow on the right side.
    if (m_arrowEdge == ArrowEdge::Top)
        painter.setTransform(QTransform(1, 0, 0, -1, 0, bounds.height()));
    else if (m_arrowEdge == ArrowEdge::Left)
        painter.setTransform(QTransform(0, 1, -1, 0, width(), 0));
    else if (m_arrowEdge == ArrowEdge::Right)
        painter.setTransform(QTransform(0, 1, 1, 0, 0, 0));

    painter.fillPath(body, PanelColours::bodyFill(palette()));

    painter.save();
    // The bounds counter-clockwise plus the clockwise body: under the non-zero rule the
    // region is the bounds minus the body's interior, so only the outer half of the outline
    // remains, a 1-wide line in the margin around the body.
    QPainterPath outside;
    outside.moveTo(0, 0);
    outside.lineTo(bounds.width(), 0);
    outside.lineTo(bounds.width(), bounds.height());
    outside.lineTo(0, bounds.height());
    outside.closeSubpath();
    outside.addPath(body);
    outside.setFillRule(Qt::WindingFill);
    painter.setClipPath(outside);

    QPen outline(PanelColours::outline(palette()), kOutlineWidth);
    outline.setJoinStyle(Qt::MiterJoin);
    outline.setMiterLimit(kOutlineMiterLimit);
    painter.strokePath(body, outline);
    painter.restore();
}

void BackgroundView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeContentArea();
}

QSize BackgroundView::neededSize() const {
    return QSize(int(PanelGeometry::kPanelWidth), int(PanelGeometry::kPanelHeight))
        .expandedTo(m_contentArea->sizeHint() + kContentMargins);
}

void BackgroundView::placeContentArea() {
    const QSize full = neededSize() - kContentMargins;
    // Anchored at the arrow's edge, so the controls keep their place relative to the tray
    // item while the window grows from it.
    QPoint topLeft(kContentSideMargin, kContentArrowMargin);
    if (m_arrowEdge == ArrowEdge::Bottom)
        topLeft.setY(height() - kContentArrowMargin - full.height());
    else if (m_arrowEdge == ArrowEdge::Left)
        topLeft = QPoint(kContentArrowMargin, kContentSideMargin);
    else if (m_arrowEdge == ArrowEdge::Right)
        topLeft = QPoint(width() - kContentArrowMargin - full.width(), kContentSideMargin);
    m_contentArea->setGeometry(QRect(topLeft, full));
}
