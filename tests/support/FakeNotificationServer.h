#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Plays the desktop's notification service on a bus: records every Notify call and answers it
// with an id, the same id when the call replaces a notification it showed.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QVariantMap hints;
        int expireTimeout = 0;
        uint answeredId = 0;

        // The urgency hint as a number; -1 when missing or not a byte, as services ignore it.
        int urgency() const;
    };

    // Connects on its own to the bus at `address` and takes the service's name there.
    explicit FakeNotificationServer(const QString &busAddress, QObject *parent = nullptr);
    ~FakeNotificationServer() override;

    // Whether it holds the service's name; if not, why (error()).
    bool isServing() const { return m_serving; }
    QString error() const { return m_error; }

    const QList<Call> &calls() const { return m_calls; }

public Q_SLOTS:
    uint Notify(const QString &app_name, uint replaces_id, const QString &app_icon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expire_timeout);
    QStringList GetCapabilities();
    QString GetServerInformation(QString &vendor, QString &version, QString &spec_version);
    void CloseNotification(uint id);

Q_SIGNALS:
    void notified();

private:
    QString m_connectionName;
    QDBusConnection m_bus;
    bool m_serving = false;
    QString m_error;
    QList<Call> m_calls;
    QList<uint> m_shown;
    uint m_nextId = 1;
};
