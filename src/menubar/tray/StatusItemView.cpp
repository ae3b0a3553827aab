#include "StatusItemView.h"

#include "CurrentClick.h"
#include "IndicatorPainter.h"
#include "TrayHostPoint.h"
#include "myTask.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSystemTrayIcon>

namespace {
// Tray hosts ask for different sizes (16 to 24 points, doubled on HiDPI screens); handing
// them each size drawn natively keeps the circle crisp instead of scaled.
constexpr int kIconSizes[] = {16, 22, 24, 32, 44, 48, 64};

// Whether the pointer's position, read as the tray host's click arrives, is where that click
// happened. A Wayland client learns the pointer only over its own surfaces; an X client under
// XWayland sees the X pointer, which stays where it last was over an X window while clicks land
// on a Wayland bar. A stale position would anchor the panel somewhere in the screen's middle.
bool pointerFollowsTrayClicks() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return false;
    return !(platform == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}
} // namespace

StatusItemView::StatusItemView(QSystemTrayIcon *statusItem, QObject *parent)
    : QObject(parent)
    , m_statusItem(statusItem) {
    connect(m_statusItem, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A plain left click is the tray's counterpart of the menu-bar click. Read
                // now, the pointer is still where the click happened (where it follows
                // clicks at all): the only hint of the item's place on tray hosts that never
                // tell its geometry.
                if (reason != QSystemTrayIcon::Trigger)
                    return;
                std::optional<QPoint> pointer;
                if (pointerFollowsTrayClicks())
                    pointer = QCursor::pos();
                mouseDown(QGuiApplication::queryKeyboardModifiers(), pointer);
            });
    drawRect();
}

void StatusItemView::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    drawRect();
}

void StatusItemView::setNeedsLayoutAndDisplay() {
    drawRect();
}

QRect StatusItemView::trayGeometry() const {
    return m_statusItem->geometry();
}

QString StatusItemView::currentToolTip() const
{
    const SupervisionPhase::Look look = SupervisionPhase::look();
    if (look == SupervisionPhase::Look::Neutral)
        return SupervisionPhase::neutralText();
    const QString error = myTask::getShownErrDesc();
    if (look == SupervisionPhase::Look::Healthy || error.isNull())
        return IndicatorPainter::label(look);
    //: The tray item's tooltip: %1 is the word "Error", %2 the error text.
    return tr("%1: %2").arg(IndicatorPainter::label(look), error);
}

QString StatusItemView::shownToolTip() const {
    return m_statusItem->toolTip();
}

void StatusItemView::mouseDown(Qt::KeyboardModifiers modifiers, std::optional<QPoint> pointer,
                               std::optional<QPoint> hostPoint) {
    CurrentClick::Scope click(modifiers, pointer, hostPoint);
    if (m_action)
        m_action();
}

void StatusItemView::activatedByHost(QPoint sent) {
    // Where the pointer does not follow the click (a Wayland bar), only a point the host sent
    // in screen coordinates tells where the item is; anything else leaves the placement to what
    // is remembered, never to the pointer's stale position.
    std::optional<QPoint> pointer;
    if (pointerFollowsTrayClicks())
        pointer = QCursor::pos();
    mouseDown(QGuiApplication::queryKeyboardModifiers(), pointer,
              TrayHostPoint::screenPoint(sent));
}

QIcon StatusItemView::iconFor(SupervisionPhase::Look look, bool highlighted) {
    // Each look is drawn once and then handed out as the same icon. A freshly drawn icon on
    // every redraw (two highlight changes and a probe answer per panel opening) handed the
    // tray new pixmaps each time, and what Qt keeps per pixmap painted (its pixmap cache
    // among others) made the app grow by some kilobytes with every opening.
    QIcon &icon = m_icons[int(look)][highlighted ? 1 : 0];
    if (icon.isNull()) {
        for (int side : kIconSizes)
            icon.addPixmap(
                QPixmap::fromImage(IndicatorPainter::paint(look, highlighted, QSize(side, side))));
    }
    return icon;
}

void StatusItemView::drawRect()
{
    const SupervisionPhase::Look look = SupervisionPhase::look();
    bool changed = look != m_look;
    m_look = look;
    const QIcon icon = iconFor(look, m_highlighted);
    if (icon.cacheKey() != m_icon.cacheKey()) {
        m_icon = icon;
        m_statusItem->setIcon(m_icon);
        changed = true;
    }
    const QString toolTip = currentToolTip();
    if (toolTip != m_statusItem->toolTip()) {
        m_statusItem->setToolTip(toolTip);
        changed = true;
    }
    ++m_drawCount;
    if (changed)
        Q_EMIT appearanceChanged();
}
