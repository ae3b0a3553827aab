/*
 * Answers desktop notification calls over a bus connection of its own and keeps them for a test to
 * inspect. The constructor connects, exports the slots and claims the service name, stopping with
 * an error text at the first step that fails. A separate list of shown ids decides whether a call
 * replaces or adds.
 */
#include "FakeNotificationServer.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QUuid>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

int FakeNotificationServer::Call::urgency() const {
    const QVariant hint = hints.value(QStringLiteral("urgency"));
    // A D-Bus byte arrives as uchar, so an urgency sent as a plain int 2 gives -1.
    return hint.typeId() == QMetaType::UChar ? int(hint.value<uchar>()) : -1;
}

FakeNotificationServer::FakeNotificationServer(const QString &busAddress, QObject *parent)
    : QObject(parent)
    , m_connectionName(QStringLiteral("fakeNotifications-") + QUuid::createUuid().toString())
    , m_bus(QDBusConnection::connectToBus(busAddress, m_connectionName)) {
    if (!m_bus.isConnected()) {
        m_error = m_bus.lastError().message();
        return;
    }
    if (!m_bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots)) {
        m_error = QStringLiteral("cannot register %1").arg(kPath);
        return;
    }
    // The name comes last, so a client that sees it can already reach the object.
    if (!m_bus.registerService(kService)) {
        m_error = m_bus.lastError().message();
        return;
    }
    m_serving = true;
}

FakeNotificationServer::~FakeNotificationServer() {
    if (m_serving)
        m_bus.unregisterService(kService);
    m_bus.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

// Ids start at 1, so replaces_id 0 gets a new one: calls with 0, 0 and 1 answer 1, 2 and 1.
uint FakeNotificationServer::Notify(const QString &app_name, uint replaces_id,
                                    const QString &app_icon, const QString &summary,
                                    const QString &body, const QStringList &,
                                    const QVariantMap &hints, int expire_timeout) {
    // As a real service: an id it showed is replaced in place, anything else is a new one.
    const uint id = m_shown.contains(replaces_id) ? replaces_id : m_nextId++;
    if (!m_shown.contains(id))
        m_shown.append(id);
    m_calls.append({app_name, replaces_id, app_icon, summary, body, hints, expire_timeout, id});
    // Emitted after the append, so a directly connected slot finds this call in calls().
    Q_EMIT notified();
    return id;
}

QStringList FakeNotificationServer::GetCapabilities() {
    return {QStringLiteral("body")};
}

QString FakeNotificationServer::GetServerInformation(QString &vendor, QString &version,
                                                     QString &spec_version) {
    vendor = QStringLiteral("nerolan tests");
    version = QStringLiteral("1");
    spec_version = QStringLiteral("1.2");
    return QStringLiteral("fake notification server");
}

void FakeNotificationServer::CloseNotification(uint id) {
    // The recorded call stays; a later Notify replacing this id gets a fresh one.
    m_shown.removeAll(id);
}
