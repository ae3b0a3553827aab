#include "PanelDialogWatch.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

PanelDialogWatch::PanelDialogWatch(QWidget *panel, std::function<bool()> panelOpen)
    : QObject(panel)
    , m_panel(panel)
    , m_panelOpen(std::move(panelOpen)) {
    qApp->installEventFilter(this);
}

bool PanelDialogWatch::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || widget == m_panel)
        return false;
    if (type == QEvent::Hide) {
        forget(widget);
        return false;
    }
    const bool modal = widget->isModal() || widget->testAttribute(Qt::WA_ShowModal);
    if (!modal || m_dialogs.contains(widget) || !m_panelOpen())
        return false;
    if (m_dialogs.isEmpty()) {
        m_focus = m_panel->focusWidget();
        m_dialogs.append(widget);
        Q_EMIT dialogOpened();
    } else {
        m_dialogs.append(widget);
    }
    connect(widget, &QObject::destroyed, this, &PanelDialogWatch::forget, Qt::UniqueConnection);
    return false;
}

void PanelDialogWatch::forget(QObject *dialog) {
    const qsizetype before = m_dialogs.size();
    m_dialogs.removeIf(
        [dialog](const QPointer<QWidget> &shown) { return !shown || shown.data() == dialog; });
    if (before == 0 || !m_dialogs.isEmpty())
        return;
    // Once the dialog's own ending has run (its window gone, the focus handed back to whoever
    // the window system picks), so that what the panel does last stays.
    m_returning = true;
    QTimer::singleShot(0, this, [this, focus = m_focus] {
        if (!m_dialogs.isEmpty())
            return;
        Q_EMIT dialogsClosed(focus.data());
        m_returning = false;
    });
    m_focus.clear();
}
