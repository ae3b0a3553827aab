#include "Panel.h"

#include "BackgroundView.h"
#include "PanelGeometry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
Qt::WindowFlags flagsFor(PanelWindowKind kind) {
    switch (kind) {
    case PanelWindowKind::Placed:
        return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    case PanelWindowKind::Unmanaged:
        // A normal window's type, not a tool's: compositors give the keyboard to an
        // override-redirect window only when its type is not one of the utility kinds, and
        // the panel needs it for its fields and for Escape.
        return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
               Qt::X11BypassWindowManagerHint;
    case PanelWindowKind::Managed:
        // A normal window's type too: such compositors do not focus a newly mapped utility
        // window.
        return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    case PanelWindowKind::LayerSurface:
    case PanelWindowKind::Floating:
        return Qt::Window | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}
} // namespace

Panel::Panel(PanelWindowKind kind)
    : QWidget(nullptr, flagsFor(kind))
    , m_kind(kind)
    , m_backgroundView(new BackgroundView(this)) {
    setObjectName(QStringLiteral("Panel"));
    // What a screen reader announces when the panel takes the focus.
    setAccessibleName(tr("Nerolan server"));
    // Only the pixels the background view paints are visible.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // Closing the panel must never end a tray application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMouseTracking(true);
    resize(int(PanelGeometry::kPanelWidth), int(PanelGeometry::kPanelHeight));
}

void Panel::releaseNativeWindow() {
    if (isVisible() || !testAttribute(Qt::WA_WState_Created))
        return;
    destroy(true, true);
}

bool Panel::event(QEvent *event) {
    if (event->type() == QEvent::WindowDeactivate)
        Q_EMIT resignedKey();
    return QWidget::event(event);
}

void Panel::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT cancelOperation();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Panel::mousePressEvent(QMouseEvent *event) {
    if (!rect().contains(event->position().toPoint())) {
        Q_EMIT clickedOutside();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Panel::closeEvent(QCloseEvent *event) {
    Q_EMIT willClose();
    QWidget::closeEvent(event);
}

void Panel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_backgroundView->setGeometry(rect());
}
