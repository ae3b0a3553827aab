#pragma once

#include "PanelColours.h"
#include "PanelGeometry.h"

#include <QPainterPath>
#include <QWidget>

// The panel's content: the window itself is transparent and this view draws its whole shape,
// a white, slightly translucent body with rounded corners, an arrow pointing at the tray item
// and a thin opaque white outline around both (in a dark colour scheme the body takes the
// scheme's window colour; see PanelColours). The controls lie on top of it, in contentArea().
class BackgroundView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint64 arrowX READ arrowX WRITE setArrowX)
public:
    static constexpr double kLineThickness = 1.0;
    static constexpr double kArrowHeight = PanelGeometry::kArrowHeight;
    static constexpr qint64 kArrowHalfBase = 6;
    static constexpr double kCornerRadius = 6.0;
    static constexpr double kOutlineWidth = 2.0;
    static constexpr float kFillAlpha = PanelColours::kFillAlpha;

    explicit BackgroundView(QWidget *parent = nullptr);

    // The arrow tip's x in the view's own coordinates; with the arrow on a side, its y counted
    // from the top. Setting it always repaints, even to the value it has.
    qint64 arrowX() const { return m_arrowX; }
    void setArrowX(qint64 arrowX);

    // Top: the arrow points up at a tray item above the panel. Bottom: the whole shape is
    // mirrored for a tray item below it. Left and Right: the shape is turned on its side for a
    // tray strip along that edge of the screen.
    ArrowEdge arrowEdge() const { return m_arrowEdge; }
    void setArrowEdge(ArrowEdge edge);

    // Without an arrow the edge that would carry it is straight; the room it takes stays, so
    // the controls keep their place.
    bool showsArrow() const { return m_showsArrow; }
    void setShowsArrow(bool shows);

    // Where the panel's controls go: inside the body, clear of the arrow and the corners.
    // It keeps the full panel's size while the window grows, which only uncovers it.
    QWidget *contentArea() const { return m_contentArea; }

    // The panel's full size: the documented 255 x 375, or larger where the content's size hint
    // needs more room (a large font), so that nothing is cut off or scrolls.
    QSize neededSize() const;

    // The body's outline for a view of `bounds`, in bottom-up view coordinates (origin at the
    // bottom-left corner, y up) with the arrow on the top edge. It runs clockwise from the
    // arrow's tip; each corner is a cubic curve with both control points on the corner.
    static QPainterPath bodyPath(const QSizeF &bounds, qint64 arrowX, bool withArrow = true);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeContentArea();

    qint64 m_arrowX = 0;
    ArrowEdge m_arrowEdge = ArrowEdge::Top;
    bool m_showsArrow = true;
    QWidget *m_contentArea;
};
