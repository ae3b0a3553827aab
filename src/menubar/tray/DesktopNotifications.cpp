/*
 * Sends one notification at a time over D-Bus. notify() hands a request to send(), or parks it in
 * m_waiting while m_awaitingId marks an unanswered call. The reply handler in send() stores the
 * new id or runs the fallback, then sends whatever is parked.
 */
#include "DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcNotifications, "nerolan.notifications")

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus) {}

void DesktopNotifications::notify(const QString &summary, const QString &body, Urgency urgency,
                                  int timeoutMs, std::function<void()> fallback) {
    Request request{summary, body, urgency, timeoutMs, std::move(fallback)};
    if (!m_bus.isConnected()) {
        // With no bus the fallback runs inside notify(), before it returns; after a failed send it
        // runs later, from the event loop. It must be callable, as an empty std::function throws.
        request.fallback();
        return;
    }
    if (m_awaitingId) {
        if (m_waiting)
            qCInfo(lcNotifications, "Notification \"%s\" overtaken by a newer one",
                   qPrintable(m_waiting->body));
        // If B and then C arrive while A is unanswered, C takes B's place and goes out after A's
        // reply.
        m_waiting = std::move(request);
        return;
    }
    send(std::move(request));
}

void DesktopNotifications::send(Request request) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                       QLatin1String(kInterface), QStringLiteral("Notify"));
    QVariantMap hints;
    // The urgency hint is a byte on the wire; services ignore it in any other type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(request.urgency)));
    hints.insert(QStringLiteral("desktop-entry"), QLatin1String(kApplicationName));
    // Notify takes its arguments by position and type. The second is the id to replace, where 0
    // asks for a new notification.
    call << QLatin1String(kApplicationName) << m_lastId << QLatin1String(kApplicationName)
         << request.summary << request.body << QStringList() << hints << request.timeoutMs;

    // Asynchronous with a bound: an absent service answers at once with an error, a hung one
    // runs into the bound; neither holds up the event loop.
    m_awaitingId = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallBoundMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, fallback = std::move(request.fallback)] {
                watcher->deleteLater();
                m_awaitingId = false;
                const QDBusPendingReply<uint> reply = *watcher;
                if (reply.isError()) {
                    qCInfo(lcNotifications,
                           "No desktop notification service took it (%s); using the tray's own "
                           "message",
                           qPrintable(reply.error().message()));
                    fallback();
                } else {
                    m_lastId = reply.value();
                }
                if (m_waiting) {
                    // Emptying m_waiting before sending matters: a moved-from optional still holds
                    // a value, so the next reply would send it again.
                    Request next = std::move(*m_waiting);
                    m_waiting.reset();
                    send(std::move(next));
                }
            });
}
