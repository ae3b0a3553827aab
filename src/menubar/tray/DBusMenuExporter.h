#pragma once

#include "DBusMenuTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <optional>

class QAction;
class QMenu;

// A QMenu as a D-Bus menu (com.canonical.dbusmenu), the way StatusNotifierItem hosts read and
// show an item's menu. The host draws the menu itself: it asks for the items' labels, state and
// submenus, hears when they change, and sends back "clicked", which triggers the action as a
// click in the QMenu would. Each action gets a number of its own the first time it is seen; the
// menu itself is 0. It carries the context of the host's call being answered, which QtDBus
// keeps on the object behind an interface, so that a call naming no item gets an error back.
class DBusMenuExporter : public QObject, public QDBusContext {
    Q_OBJECT
public:
    static constexpr const char *kInterface = "com.canonical.dbusmenu";

    explicit DBusMenuExporter(QMenu *menu, QObject *parent = nullptr);
    ~DBusMenuExporter() override;

    // Puts the menu on `bus` at `path`; false when the path is already taken there.
    bool publish(const QDBusConnection &bus, const QString &path);

    // Goes up with every change of the menu's structure.
    uint revision() const { return m_revision; }

    // The item `id` with its properties (only `names`, unless empty) and its children `depth`
    // levels down (-1: all); nothing for an id that names no item.
    std::optional<DBusMenuLayoutItem> layout(int id, int depth, const QStringList &names);
    // The properties of each of `ids` that names an item.
    DBusMenuItemList properties(const QList<int> &ids, const QStringList &names);
    std::optional<QVariant> itemProperty(int id, const QString &name);
    // An event from the host; false for an id that names no item.
    bool handleEvent(int id, const QString &eventId);
    // The host is about to show the submenu `id`: its menu learns as a QMenu would, and what
    // that changed goes out before the answer. True when the host must read the layout again;
    // nothing for an id that names no menu.
    std::optional<bool> aboutToShow(int id);

    // The label as the protocol writes it: the access key after one underscore, a literal
    // underscore doubled, where Qt marks the key with '&' and writes "&&" for a literal one.
    static QString labelFor(const QString &qtText);

Q_SIGNALS:
    void layoutUpdated(uint revision, int parent);
    void itemsPropertiesUpdated(const DBusMenuItemList &updated,
                                const DBusMenuItemKeysList &removed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int idOf(QAction *action);
    QAction *actionOf(int id) const;
    QMenu *menuOf(int id) const;
    QVariantMap propertiesOf(int id, const QStringList &names);
    DBusMenuLayoutItem layoutOf(int id, int depth, const QStringList &names);
    void watch(QMenu *menu);
    void sendChanges();

    QPointer<QMenu> m_menu;
    QSet<QObject *> m_watched;
    QHash<QAction *, int> m_ids;
    QHash<int, QPointer<QAction>> m_actions;
    int m_nextId = 1;
    uint m_revision = 1;
    // Changes are gathered and sent together once the event loop turns: a menu being built or
    // a group of radio items switching makes many at once.
    QTimer m_sendTimer;
    bool m_layoutChanged = false;
    QSet<int> m_changedItems;
    QDBusConnection m_bus;
    QString m_path;
};
