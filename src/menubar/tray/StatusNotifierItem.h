#pragma once

#include "StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class DBusMenuExporter;
class QMenu;
class StatusItemView;

// The tray item as a StatusNotifierItem of our own on the session bus, for the hosts that show
// items that way (most bars and desktops today). It shows what the status item view draws (icon,
// tooltip, a red state as "NeedsAttention", which hosts highlight) and hands the host's clicks to
// the view together with the point the host sent, which tells where the item is on hosts that
// send screen coordinates; Qt's own item drops that point. The menu goes along over D-Bus.
class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kWatcherService = "org.kde.StatusNotifierWatcher";
    static constexpr const char *kWatcherPath = "/StatusNotifierWatcher";
    static constexpr const char *kWatcherInterface = "org.kde.StatusNotifierWatcher";
    static constexpr const char *kInterface = "org.kde.StatusNotifierItem";
    static constexpr const char *kItemPath = "/StatusNotifierItem";
    static constexpr const char *kMenuPath = "/MenuBar";

    // Whether a watcher with a host that shows its items runs on `bus`. Asks with a short bound,
    // so a hung bus delays the start by that much at most.
    static bool hostIsRegistered(const QDBusConnection &bus);

    // Follows `view`, which must outlive the item. Nothing is on the bus before publish().
    StatusNotifierItem(StatusItemView *view, const QDBusConnection &bus, QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    // Puts the item on the bus under a name of its own and has the watcher list it, then again
    // whenever a watcher (re)appears. False, with the reason logged, when the bus refuses.
    bool publish();
    // The bus name the item is listed under: org.kde.StatusNotifierItem-<pid>-<n>.
    QString serviceName() const { return m_serviceName; }

    // The menu hosts show on a right click; it must outlive the item or be destroyed first.
    void setMenu(QMenu *menu);

    QString status() const;
    QString title() const;
    StatusNotifierPixmaps iconPixmap();
    StatusNotifierToolTip toolTip() const;
    QDBusObjectPath menuPath() const;

    // The host's clicks; `hostPoint` is what the host sent with them.
    void activate(QPoint hostPoint);
    void contextMenu(QPoint hostPoint);

Q_SIGNALS:
    void newIcon();
    void newToolTip();
    void newStatus(const QString &status);

private:
    void viewChanged();
    void registerWithWatcher();
    void askWatcherToList();

    StatusItemView *m_view;
    QDBusConnection m_bus;
    QString m_serviceName;
    bool m_published = false;
    int m_registerAttemptsLeft = 0;
    QPointer<QMenu> m_menu;
    std::unique_ptr<DBusMenuExporter> m_menuExporter;
    // What the host was last told, so that only real changes are announced.
    qint64 m_iconKey = 0;
    QString m_toolTip;
    QString m_status;
    // The icon's pixmaps for m_pixmapsKey; encoding them is the costly part of a host's read.
    qint64 m_pixmapsKey = 0;
    StatusNotifierPixmaps m_pixmaps;
};
