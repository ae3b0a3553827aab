#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Desktop notifications through the freedesktop notification service on the session bus,
// which every current desktop runs whatever its tray is. Each notification replaces the one
// sent before it, so a red state and the green one after it do not pile up. Sending never
// waits: the call is asynchronous and bounded, and when no service takes it (none on the bus,
// an error, no answer in time) the caller's fallback runs instead.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    enum class Urgency : uchar { Low = 0, Normal = 1, Critical = 2 };

    static constexpr const char *kService = "org.freedesktop.Notifications";
    static constexpr const char *kPath = "/org/freedesktop/Notifications";
    static constexpr const char *kInterface = "org.freedesktop.Notifications";
    // The name the desktop shows the notification under, and the installed icon's name.
    static constexpr const char *kApplicationName = "nerolan-menubar";
    // How long a send may wait for the service's answer before the fallback takes over.
    static constexpr int kCallBoundMs = 5000;

    explicit DesktopNotifications(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                                  QObject *parent = nullptr);

    // `fallback` runs, once, when the notification did not reach a notification service.
    void notify(const QString &summary, const QString &body, Urgency urgency, int timeoutMs,
                std::function<void()> fallback);

    // The id the service gave the last notification it showed; 0 before the first.
    uint lastId() const { return m_lastId; }

private:
    struct Request {
        QString summary;
        QString body;
        Urgency urgency;
        int timeoutMs;
        std::function<void()> fallback;
    };
    void send(Request request);

    QDBusConnection m_bus;
    uint m_lastId = 0;
    // While a send awaits its id, the next one waits too, so that it can replace it; only the
    // newest waits, as it would replace any older one at once anyway.
    bool m_awaitingId = false;
    std::optional<Request> m_waiting;
};
