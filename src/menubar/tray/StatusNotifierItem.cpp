// SPDX-License-Identifier: Apache-2.0
// The tray item on StatusNotifierItem hosts: our own item object on the session bus, so that the
// point a host sends with a click reaches the panel's placement.
#include "StatusNotifierItem.h"

#include "DBusMenuExporter.h"
#include "HostActivationToken.h"
#include "StatusItemView.h"
#include "TrayHostPoint.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <QMenu>
#include <QTimer>

Q_LOGGING_CATEGORY(lcNotifierItem, "nerolan.tray")

namespace {
// How long the start waits for the watcher to say whether a host shows items.
constexpr int kHostQueryBoundMs = 2000;
// A watcher that has just appeared is asked this often, this far apart, to list the item.
constexpr int kRegisterAttempts = 5;
constexpr int kRegisterRetryMs = 400;
// Items of one process are told apart by a number in their bus name.
int g_itemsMade = 0;
} // namespace

// The protocol's face of the item: the property, method and signal names hosts use.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ none)
    Q_PROPERTY(QString IconName READ none)
    Q_PROPERTY(StatusNotifierPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ none)
    Q_PROPERTY(StatusNotifierPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ none)
    // Hosts that show an attention icon while the item needs attention show the same one:
    // the red of the indicator is the news.
    Q_PROPERTY(StatusNotifierPixmaps AttentionIconPixmap READ iconPixmap)
    Q_PROPERTY(QString AttentionMovieName READ none)
    Q_PROPERTY(StatusNotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem *item)
        : QDBusAbstractAdaptor(item)
        , m_item(item) {
        connect(item, &StatusNotifierItem::newIcon, this, [this] {
            Q_EMIT NewIcon();
            Q_EMIT NewAttentionIcon();
        });
        connect(item, &StatusNotifierItem::newToolTip, this,
                &StatusNotifierItemAdaptor::NewToolTip);
        connect(item, &StatusNotifierItem::newStatus, this, &StatusNotifierItemAdaptor::NewStatus);
    }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QCoreApplication::applicationName(); }
    QString title() const { return m_item->title(); }
    QString status() const { return m_item->status(); }
    int windowId() const { return 0; }
    QString none() const { return {}; }
    StatusNotifierPixmaps iconPixmap() const { return m_item->iconPixmap(); }
    StatusNotifierPixmaps noPixmaps() const { return {}; }
    StatusNotifierToolTip toolTip() const { return m_item->toolTip(); }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return m_item->menuPath(); }

public Q_SLOTS:
    void Activate(int x, int y) { m_item->activate(QPoint(x, y)); }
    // Sent before Activate by hosts on Wayland: the token that lets the panel take the focus.
    void ProvideXdgActivationToken(const QString &token) { HostActivationToken::offer(token); }
    void ContextMenu(int x, int y) { m_item->contextMenu(QPoint(x, y)); }
    // A middle click and the wheel mean nothing to this item.
    void SecondaryActivate(int, int) {}
    void Scroll(int, const QString &) {}

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString &status);

private:
    StatusNotifierItem *m_item;
};

bool StatusNotifierItem::hostIsRegistered(const QDBusConnection &bus) {
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kWatcherService), QLatin1String(kWatcherPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QLatin1String(kWatcherInterface) << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(call, QDBus::Block, kHostQueryBoundMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

StatusNotifierItem::StatusNotifierItem(StatusItemView *view, const QDBusConnection &bus,
                                       QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_bus(bus)
    , m_serviceName(QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(++g_itemsMade)) {
    StatusNotifierTypes::registerWithDBus();
    new StatusNotifierItemAdaptor(this);
    m_iconKey = m_view->currentIcon().cacheKey();
    m_toolTip = m_view->shownToolTip();
    m_status = status();
    connect(m_view, &StatusItemView::appearanceChanged, this, &StatusNotifierItem::viewChanged);
}

StatusNotifierItem::~StatusNotifierItem() {
    // Giving up the name is what tells the watcher and the hosts that the item is gone.
    if (m_published) {
        m_bus.unregisterService(m_serviceName);
        m_bus.unregisterObject(QLatin1String(kItemPath));
    }
    m_menuExporter.reset();
}

bool StatusNotifierItem::publish() {
    if (!m_bus.isConnected()) {
        qCWarning(lcNotifierItem, "No session bus for the tray item");
        return false;
    }
    if (!m_bus.registerObject(QLatin1String(kItemPath), this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcNotifierItem, "Cannot put the tray item on the session bus: %s",
                  qPrintable(m_bus.lastError().message()));
        return false;
    }
    if (!m_bus.registerService(m_serviceName)) {
        qCWarning(lcNotifierItem, "Cannot take the bus name %s for the tray item: %s",
                  qPrintable(m_serviceName), qPrintable(m_bus.lastError().message()));
        m_bus.unregisterObject(QLatin1String(kItemPath));
        return false;
    }
    m_published = true;
    if (m_menuExporter)
        m_menuExporter->publish(m_bus, QLatin1String(kMenuPath));
    // A watcher that restarts (a bar restarted, a desktop's shell replaced) forgets its items.
    auto *watcher = new QDBusServiceWatcher(QLatin1String(kWatcherService), m_bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this,
            &StatusNotifierItem::registerWithWatcher);
    registerWithWatcher();
    return true;
}

void StatusNotifierItem::registerWithWatcher() {
    m_registerAttemptsLeft = kRegisterAttempts;
    askWatcherToList();
}

void StatusNotifierItem::askWatcherToList() {
    --m_registerAttemptsLeft;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kWatcherService), QLatin1String(kWatcherPath),
        QLatin1String(kWatcherInterface), QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending] {
        pending->deleteLater();
        const QDBusPendingReply<> reply = *pending;
        if (!reply.isError()) {
            qCInfo(lcNotifierItem, "Tray item %s listed with the StatusNotifierWatcher",
                   qPrintable(m_serviceName));
            return;
        }
        // A watcher that has just taken its name may not answer on it yet.
        if (m_registerAttemptsLeft > 0) {
            QTimer::singleShot(kRegisterRetryMs, this, &StatusNotifierItem::askWatcherToList);
            return;
        }
        qCWarning(lcNotifierItem, "The tray did not take the item %s: %s %s",
                  qPrintable(m_serviceName), qPrintable(reply.error().name()),
                  qPrintable(reply.error().message()));
    });
}

void StatusNotifierItem::setMenu(QMenu *menu) {
    m_menu = menu;
    m_menuExporter = std::make_unique<DBusMenuExporter>(menu);
    if (m_published)
        m_menuExporter->publish(m_bus, QLatin1String(kMenuPath));
}

QString StatusNotifierItem::status() const {
    return m_view->showsFailure() ? QStringLiteral("NeedsAttention") : QStringLiteral("Active");
}

QString StatusNotifierItem::title() const {
    return QCoreApplication::applicationName();
}

StatusNotifierPixmaps StatusNotifierItem::iconPixmap() {
    const QIcon icon = m_view->currentIcon();
    if (icon.cacheKey() != m_pixmapsKey) {
        QList<int> sides;
        for (const QSize &size : icon.availableSizes())
            sides.append(size.width());
        m_pixmaps = StatusNotifierTypes::pixmapsOf(icon, sides);
        m_pixmapsKey = icon.cacheKey();
    }
    return m_pixmaps;
}

StatusNotifierToolTip StatusNotifierItem::toolTip() const {
    return {QString(), {}, m_view->shownToolTip(), QString()};
}

QDBusObjectPath StatusNotifierItem::menuPath() const {
    // The protocol's way of saying "no menu".
    return QDBusObjectPath(m_menuExporter ? QLatin1String(kMenuPath)
                                          : QLatin1String("/NO_DBUSMENU"));
}

void StatusNotifierItem::activate(QPoint hostPoint) {
    m_view->activatedByHost(hostPoint);
}

void StatusNotifierItem::contextMenu(QPoint hostPoint) {
    // Only for hosts that do not show the D-Bus menu themselves.
    if (!m_menu)
        return;
    m_menu->popup(TrayHostPoint::screenPoint(hostPoint).value_or(QCursor::pos()));
}

void StatusNotifierItem::viewChanged() {
    const qint64 iconKey = m_view->currentIcon().cacheKey();
    if (iconKey != m_iconKey) {
        m_iconKey = iconKey;
        Q_EMIT newIcon();
    }
    const QString toolTip = m_view->shownToolTip();
    if (toolTip != m_toolTip) {
        m_toolTip = toolTip;
        Q_EMIT newToolTip();
    }
    const QString now = status();
    if (now != m_status) {
        m_status = now;
        Q_EMIT newStatus(now);
    }
}

#include "StatusNotifierItem.moc"
