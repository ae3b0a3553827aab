#include "PanelInputGrab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>

Q_DECLARE_LOGGING_CATEGORY(lcPanel)

PanelInputGrab::PanelInputGrab(QWidget *panel)
    : QObject(panel)
    , m_panel(panel) {
    // The panel's own events, clicks on its controls and other windows of ours showing.
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (focused && focused == m_panel->windowHandle())
            take();
    });
}

bool PanelInputGrab::eventFilter(QObject *watched, QEvent *event) {
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const QEvent::Type type = event->type();
    if (widget == m_panel) {
        if (type == QEvent::Show)
            m_yielded = false;
        // The first paint comes once the window is mapped, which a grab needs.
        else if (type == QEvent::Paint && !m_held)
            take();
        else if (type == QEvent::Hide)
            release();
    } else if (type == QEvent::MouseButtonPress && widget->window() == m_panel) {
        take();
    } else if (type == QEvent::Show && m_held && widget->isWindow() &&
               // A drop-down list of the panel's own is a popup that grabs for itself; any
               // other window is one the operator must be able to type into.
               widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip) {
        m_yielded = true;
        release();
    }
    return false;
}

void PanelInputGrab::resume() {
    m_yielded = false;
    take();
}

void PanelInputGrab::take() {
    if (m_yielded || !m_panel->isVisible())
        return;
    QWindow *window = m_panel->windowHandle();
    if (!window)
        return;
    const bool held = window->setKeyboardGrabEnabled(true) && window->setMouseGrabEnabled(true);
    if (held != m_held)
        qCDebug(lcPanel, held ? "The panel holds the keyboard and the pointer"
                              : "The panel could not take the keyboard and the pointer");
    m_held = held;
}

void PanelInputGrab::release() {
    if (!m_held)
        return;
    if (QWindow *window = m_panel->windowHandle()) {
        window->setMouseGrabEnabled(false);
        window->setKeyboardGrabEnabled(false);
    }
    m_held = false;
    qCDebug(lcPanel, "The panel gives the keyboard and the pointer back");
}
