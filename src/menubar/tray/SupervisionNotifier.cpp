#include "SupervisionNotifier.h"

#include "myTask.h"

#include <QPointer>
#include <QSystemTrayIcon>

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
    const int shownMs = healthy ? 5000 : 15000;
    // The tray item may be gone by the time the service's refusal arrives.
    const QPointer<QSystemTrayIcon> icon = m_icon;
    m_desktop.notify(
        title(), text,
        healthy ? DesktopNotifications::Urgency::Normal : DesktopNotifications::Urgency::Critical,
        shownMs, [this, icon, healthy, text, shownMs] {
            if (icon)
                icon->showMessage(
                    title(), text,
                    healthy ? QSystemTrayIcon::Information : QSystemTrayIcon::Critical, shownMs);
            Q_EMIT shownAsTrayMessage(text);
        });
    Q_EMIT notified(title(), text, record);
}
