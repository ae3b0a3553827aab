#include "SupervisionNotifier.h"

#include "myTask.h"

#include <QPointer>
#include <QSystemTrayIcon>

namespace {
int notificationTimeoutMs(DesktopNotifications::Urgency urgency) {
    // A server that is down stays news until it runs again: the freedesktop rules have the
    // service keep a critical notification until the operator closes it, and the recovery
    // replaces it. A timeout of ours would override that, so critical ones carry none (-1: the
    // service's own rule for the urgency).
    return urgency == DesktopNotifications::Urgency::Critical ? -1 : 5000;
}

int trayMessageTimeoutMs(DesktopNotifications::Urgency urgency) {
    // The tray's own message has no service with rules behind it: 0 keeps the red one up until
    // it is clicked or the recovery's message takes its place.
    return urgency == DesktopNotifications::Urgency::Critical ? 0 : 5000;
}
} // namespace

SupervisionNotifier::SupervisionNotifier(QObject *parent)
    : SupervisionNotifier(QDBusConnection::sessionBus(), parent) {}

SupervisionNotifier::SupervisionNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_desktop(bus) {}

void SupervisionNotifier::resultChanged(bool healthy, const QString &errorText) {
    // The monitor's text is English, as the log keeps it; the operator reads it in the
    // language of the tray.
    const QString record = healthy ? QStringLiteral("The server is running again.")
                                   : (errorText.isEmpty() ? QStringLiteral("Error") : errorText);
    const QString text =
        healthy ? recoveredText()
                : (errorText.isEmpty()
                       ? tr("Error")
                       : (errorText == myTask::getErrDesc() ? myTask::getShownErrDesc() : errorText));
    const DesktopNotifications::Urgency urgency =
        healthy ? DesktopNotifications::Urgency::Normal : DesktopNotifications::Urgency::Critical;
    const int trayMessageMs = trayMessageTimeoutMs(urgency);
    // The tray item may be gone by the time the service's refusal arrives.
    const QPointer<QSystemTrayIcon> icon = m_icon;
    m_desktop.notify(title(), text, urgency, notificationTimeoutMs(urgency),
                     [this, icon, healthy, text, trayMessageMs] {
                         if (icon)
                             icon->showMessage(title(), text,
                                               healthy ? QSystemTrayIcon::Information
                                                       : QSystemTrayIcon::Critical,
                                               trayMessageMs);
                         Q_EMIT shownAsTrayMessage(text);
                     });
    Q_EMIT notified(title(), text, record);
}
