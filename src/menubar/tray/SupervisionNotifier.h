#pragma once

#include "DesktopNotifications.h"

#include <QObject>
#include <QString>

class QSystemTrayIcon;

// Tells the operator through a desktop notification when the server turns unhealthy (with the
// error text) and, once, when it is healthy again. It is fed only with changes of the result,
// so a state that stays the same is never announced twice. The desktop's notification service
// shows it where one runs (a red one as critical, and each replacing the one before); without
// one the tray item's own message does.
class SupervisionNotifier : public QObject {
    Q_OBJECT
public:
    explicit SupervisionNotifier(QObject *parent = nullptr);
    // Notifies through the notification service on `bus` rather than the session bus.
    explicit SupervisionNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    void setTrayIcon(QSystemTrayIcon *icon) { m_icon = icon; }

    // The supervision result changed to `healthy`; `errorText` is the monitor's text.
    void resultChanged(bool healthy, const QString &errorText);

    //: Title of the desktop notifications about the server.
    static QString title() { return tr("Nerolan server"); }
    static QString recoveredText() { return tr("The server is running again."); }

Q_SIGNALS:
    // Every notification shown, for tests; `record` is the text in English, for the log.
    void notified(const QString &title, const QString &text, const QString &record);
    // No notification service took it, so the tray item's own message showed it.
    void shownAsTrayMessage(const QString &text);

private:
    QSystemTrayIcon *m_icon = nullptr;
    DesktopNotifications m_desktop;
};
