// SPDX-License-Identifier: Apache-2.0
// The tray menu over D-Bus for StatusNotifierItem hosts, which draw an item's menu themselves.
#include "DBusMenuExporter.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenu>

Q_LOGGING_CATEGORY(lcDBusMenu, "nerolan.tray.menu")

namespace {
// The properties this menu ever gives an item. One that an item no longer has must be named
// as removed, or the host keeps showing its old value.
const QStringList kItemProperties{QStringLiteral("type"),
                                  QStringLiteral("label"),
                                  QStringLiteral("enabled"),
                                  QStringLiteral("visible"),
                                  QStringLiteral("toggle-type"),
                                  QStringLiteral("toggle-state"),
                                  QStringLiteral("children-display")};

// An empty list of names asks for everything. A name the item does not have is left out rather
// than given an empty value.
QVariantMap only(const QVariantMap &properties, const QStringList &names) {
    if (names.isEmpty())
        return properties;
    QVariantMap chosen;
    for (const QString &name : names) {
        if (properties.contains(name))
            chosen.insert(name, properties.value(name));
    }
    return chosen;
}
} // namespace

// The protocol's face of the exporter: method and property names as hosts call them.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    // The exporter is the adaptor's parent: QtDBus finds the interface among the exported object's
    // children, and the parent also deletes it. The connections pass the exporter's signals on as
    // the protocol's signals.
    explicit DBusMenuAdaptor(DBusMenuExporter *exporter)
        : QDBusAbstractAdaptor(exporter)
        , m_exporter(exporter) {
        connect(exporter, &DBusMenuExporter::layoutUpdated, this, &DBusMenuAdaptor::LayoutUpdated);
        connect(exporter, &DBusMenuExporter::itemsPropertiesUpdated, this,
                &DBusMenuAdaptor::ItemsPropertiesUpdated);
    }

    uint version() const { return 3; }
    QString textDirection() const {
        return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                     : QStringLiteral("ltr");
    }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    // The returned revision is the first value of the reply and layout the second. For an unknown
    // id an error goes out instead, and QtDBus then ignores both.
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                   DBusMenuLayoutItem &layout) {
        if (const auto found = m_exporter->layout(parentId, recursionDepth, propertyNames))
            layout = *found;
        else
            noSuchItem(parentId);
        return m_exporter->revision();
    }

    QList<DBusMenuItem> GetGroupProperties(const QList<int> &ids,
                                           const QStringList &propertyNames) {
        return m_exporter->properties(ids, propertyNames);
    }

    QDBusVariant GetProperty(int id, const QString &name) {
        const auto value = m_exporter->itemProperty(id, name);
        if (!value)
            refuse(QStringLiteral("Item %1 has no property %2").arg(id).arg(name));
        // The 0 is only a filler for the refused case, where the error has already been sent and
        // this value is ignored.
        return QDBusVariant(value.value_or(QVariant(0)));
    }

    void Event(int id, const QString &eventId, const QDBusVariant &, uint) {
        if (!m_exporter->handleEvent(id, eventId))
            noSuchItem(id);
    }

    // Unknown ids are reported in the answer, and the call fails only when not one event found its
    // item. With events for items 1 and 9, where 9 is unknown, the answer is a list holding 9; if
    // both are unknown, it is an error. An empty group is answered with an empty list.
    QList<int> EventGroup(const QList<DBusMenuEvent> &events) {
        QList<int> unknown;
        for (const DBusMenuEvent &event : events) {
            if (!m_exporter->handleEvent(event.id, event.eventId))
                unknown.append(event.id);
        }
        if (!events.isEmpty() && unknown.size() == events.size())
            refuse(QStringLiteral("No such items"));
        return unknown;
    }

    // An item without a submenu counts as an error here too, since there is no menu to prepare.
    bool AboutToShow(int id) {
        const auto needsUpdate = m_exporter->aboutToShow(id);
        if (!needsUpdate)
            noSuchItem(id);
        return needsUpdate.value_or(false);
    }

    // idErrors is the second value of the reply. The ids are handled in turn, and each
    // aboutToShow() sends and clears what is pending, so a layout change that was waiting is
    // reported with the first valid id. Later ids are listed only if preparing their own menus
    // changes the layout again.
    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors) {
        QList<int> updatesNeeded;
        for (int id : ids) {
            const auto needsUpdate = m_exporter->aboutToShow(id);
            if (!needsUpdate)
                idErrors.append(id);
            else if (*needsUpdate)
                updatesNeeded.append(id);
        }
        return updatesNeeded;
    }

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<DBusMenuItem> &updatedProps,
                                const QList<DBusMenuItemKeys> &removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    void noSuchItem(int id) { refuse(QStringLiteral("No item %1 in the menu").arg(id)); }
    // A direct C++ call has no message to answer, so the error is sent only during a call from the
    // bus. The call context belongs to the exporter, not to this adaptor. Sending the error does
    // not end the slot, so callers still go on to return something.
    void refuse(const QString &why) {
        if (m_exporter->calledFromDBus())
            m_exporter->sendErrorReply(QDBusError::InvalidArgs, why);
    }

    DBusMenuExporter *m_exporter;
};

DBusMenuExporter::DBusMenuExporter(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_bus(QString()) {
    DBusMenuTypes::registerWithDBus();
    // No pointer is kept: the adaptor is a child of this object and is deleted with it.
    new DBusMenuAdaptor(this);
    m_sendTimer.setSingleShot(true);
    m_sendTimer.setInterval(0);
    connect(&m_sendTimer, &QTimer::timeout, this, &DBusMenuExporter::sendChanges);
    if (menu)
        watch(menu);
}

DBusMenuExporter::~DBusMenuExporter() {
    // The path is set only after a successful registration, so a failed publish() never leads to
    // removing an object that someone else has at that path.
    if (!m_path.isEmpty())
        m_bus.unregisterObject(m_path);
}

bool DBusMenuExporter::publish(const QDBusConnection &bus, const QString &path) {
    m_bus = bus;
    // ExportAdaptors puts only the adaptor's interface on the bus, not this class's own signals.
    if (!m_bus.registerObject(path, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcDBusMenu, "Cannot put the tray menu on the session bus at %s: %s",
                  qPrintable(path), qPrintable(m_bus.lastError().message()));
        return false;
    }
    m_path = path;
    return true;
}

QString DBusMenuExporter::labelFor(const QString &qtText) {
    QString label;
    label.reserve(qtText.size());
    // Each ampersand is read together with the character after it, which is why the index also
    // moves inside the loop. For example, "Save && &Quit_now" becomes "Save & _Quit__now". An
    // ampersand at the very end has nothing to mark and is copied, and a marked underscore becomes
    // a plain literal one.
    for (qsizetype i = 0; i < qtText.size(); ++i) {
        const QChar c = qtText.at(i);
        if (c == QLatin1Char('_')) {
            label += QLatin1String("__");
        } else if (c == QLatin1Char('&') && i + 1 < qtText.size()) {
            const QChar next = qtText.at(++i);
            if (next == QLatin1Char('&'))
                label += next;
            else if (next == QLatin1Char('_'))
                label += QLatin1String("__");
            else
                label += QLatin1Char('_') + QString(next);
        } else {
            label += c;
        }
    }
    return label;
}

// Looks up an action's number or gives it the next one. m_ids is keyed by address, so its entry
// must go when the action is destroyed; otherwise a new action at the same address would inherit
// the old number. The entry in m_actions stays, but its QPointer turns null, so the old number
// names nothing.
int DBusMenuExporter::idOf(QAction *action) {
    const auto known = m_ids.constFind(action);
    if (known != m_ids.constEnd())
        return *known;
    const int id = m_nextId++;
    m_ids.insert(action, id);
    m_actions.insert(id, action);
    // Numbers are never handed out twice: a host may still hold one of a removed action.
    connect(action, &QObject::destroyed, this, [this, action] { m_ids.remove(action); });
    return id;
}

// Null both for a number never given out and for one whose action is gone.
QAction *DBusMenuExporter::actionOf(int id) const {
    return m_actions.value(id).data();
}

// Null when the number names nothing, when the action has no submenu, or when the root menu has
// been destroyed.
QMenu *DBusMenuExporter::menuOf(int id) const {
    if (id == 0)
        return m_menu.data();
    QAction *action = actionOf(id);
    return action ? action->menu() : nullptr;
}

// Builds the full set from the action's present state and then narrows it to the names asked for;
// nothing is cached. An unknown id gives an empty map, so callers that must tell it apart check
// the id first.
QVariantMap DBusMenuExporter::propertiesOf(int id, const QStringList &names) {
    QVariantMap properties;
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        return only(properties, names);
    }
    QAction *action = actionOf(id);
    if (!action)
        return properties;
    properties.insert(QStringLiteral("visible"), action->isVisible());
    // A separator stops here without label or enabled, so when an item turns into one,
    // sendChanges() names those as removed.
    if (action->isSeparator()) {
        properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        return only(properties, names);
    }
    properties.insert(QStringLiteral("label"), labelFor(action->text()));
    properties.insert(QStringLiteral("enabled"), action->isEnabled());
    if (action->isCheckable()) {
        // Only membership of an exclusive group makes a radio item; a checkable action in a
        // non-exclusive group is shown with a checkmark.
        const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
        properties.insert(QStringLiteral("toggle-type"),
                          radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
        properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
    }
    if (action->menu())
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    return only(properties, names);
}

// Goes down the menu recursively, and numbers each action it meets for the first time. With depth
// 2 the children are built with 1 and their children with 0, where it stops. A negative depth is
// passed on unchanged and so reaches the end of every submenu. Hidden actions are included, with
// visible set to false.
DBusMenuLayoutItem DBusMenuExporter::layoutOf(int id, int depth, const QStringList &names) {
    DBusMenuLayoutItem item;
    item.id = id;
    item.properties = propertiesOf(id, names);
    if (depth == 0)
        return item;
    if (QMenu *menu = menuOf(id)) {
        for (QAction *action : menu->actions())
            item.children.append(layoutOf(idOf(action), depth < 0 ? depth : depth - 1, names));
    }
    return item;
}

std::optional<DBusMenuLayoutItem> DBusMenuExporter::layout(int id, int depth,
                                                           const QStringList &names) {
    // Checked up front because layoutOf() would return a bare item with no properties for an
    // unknown id.
    if (id != 0 && !actionOf(id))
        return std::nullopt;
    if (id == 0 && !m_menu)
        return std::nullopt;
    return layoutOf(id, depth, names);
}

// Unknown ids are skipped, so the result can be shorter than the request and must be matched by
// id, not by position.
DBusMenuItemList DBusMenuExporter::properties(const QList<int> &ids, const QStringList &names) {
    DBusMenuItemList items;
    for (int id : ids) {
        if (id == 0 || actionOf(id))
            items.append({id, propertiesOf(id, names)});
    }
    return items;
}

// Gives nothing both for an unknown item and for a property the item lacks, such as the label of a
// separator.
std::optional<QVariant> DBusMenuExporter::itemProperty(int id, const QString &name) {
    if (id != 0 && !actionOf(id))
        return std::nullopt;
    const QVariantMap properties = propertiesOf(id, {name});
    if (!properties.contains(name))
        return std::nullopt;
    return properties.value(name);
}

// The result says whether the id names something, not whether anything was done. Events for the
// root are accepted and ignored while the menu exists.
bool DBusMenuExporter::handleEvent(int id, const QString &eventId) {
    if (id == 0)
        return bool(m_menu);
    QAction *action = actionOf(id);
    if (!action)
        return false;
    // Events other than a click are accepted without effect, and so are clicks on separators and
    // on items that open a submenu. The action is the timer's context object, so a trigger still
    // waiting is dropped if the action is destroyed first.
    if (eventId == QLatin1String("clicked") && !action->menu() && !action->isSeparator()) {
        // Later, not inside the host's call: an action may open a dialog with an event loop of
        // its own, and the host would wait for the answer all that time. A disabled action does
        // nothing when triggered, as in the QMenu.
        QTimer::singleShot(0, action, &QAction::trigger);
    }
    return true;
}

std::optional<bool> DBusMenuExporter::aboutToShow(int id) {
    QMenu *menu = menuOf(id);
    if (!menu)
        return std::nullopt;
    // The host draws the menu, so the QMenu is not popped up and its signal has to be emitted by
    // hand. Slots that fill the menu run inside this line, and their added or removed actions
    // reach eventFilter() before the next line reads the flag.
    Q_EMIT menu->aboutToShow();
    // Copied first because sendChanges() clears the flag. Changes still waiting from before this
    // call count too; a change of properties alone gives false.
    const bool layoutChanged = m_layoutChanged;
    // The host reads what changed before it hears the answer and shows the menu.
    sendChanges();
    return layoutChanged;
}

// Follows a menu and its present submenus. The menu is recorded before the recursion, so one that
// is reached twice gets one filter and a loop of menus would end. The destroyed handler uses the
// pointer only as a key, and removing it lets a later menu at the same address be watched.
void DBusMenuExporter::watch(QMenu *menu) {
    if (m_watched.contains(menu))
        return;
    m_watched.insert(menu);
    connect(menu, &QObject::destroyed, this, [this, menu] { m_watched.remove(menu); });
    menu->installEventFilter(this);
    for (QAction *action : menu->actions()) {
        if (QMenu *submenu = action->menu())
            watch(submenu);
    }
}

bool DBusMenuExporter::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    // The action is asked for its submenu only when added, as a removed one may already be on its
    // way to destruction. Starting the timer again while it runs merely restarts it, so a burst of
    // changes leads to one sending.
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved: {
        QAction *action = static_cast<QActionEvent *>(event)->action();
        if (event->type() == QEvent::ActionAdded && action->menu())
            watch(action->menu());
        m_layoutChanged = true;
        m_sendTimer.start();
        break;
    }
    case QEvent::ActionChanged: {
        QAction *action = static_cast<QActionEvent *>(event)->action();
        // A submenu set on an action after it was added is watched from then on.
        if (QMenu *submenu = action->menu())
            watch(submenu);
        // Only the number is stored, so an action destroyed before the sending is simply skipped
        // there.
        m_changedItems.insert(idOf(action));
        m_sendTimer.start();
        break;
    }
    default:
        break;
    }
    // The event is only observed; the menu still handles it itself.
    return QObject::eventFilter(watched, event);
}

void DBusMenuExporter::sendChanges() {
    // aboutToShow() calls this directly, and the timer must not fire for the same changes again.
    m_sendTimer.stop();
    if (m_layoutChanged) {
        // A new layout carries every item's properties as well.
        m_layoutChanged = false;
        m_changedItems.clear();
        // Raised before the signal, so a host that answers it with GetLayout gets the same number
        // back. The parent 0 tells it to read the whole menu again.
        ++m_revision;
        Q_EMIT layoutUpdated(m_revision, 0);
        return;
    }
    if (m_changedItems.isEmpty())
        return;
    DBusMenuItemList updated;
    DBusMenuItemKeysList removed;
    for (int id : std::as_const(m_changedItems)) {
        if (!actionOf(id))
            continue;
        // The item's full current properties are sent, as the set of changed items does not record
        // which property changed.
        const QVariantMap properties = propertiesOf(id, {});
        updated.append({id, properties});
        QStringList gone;
        // Names each property the item lacks now, whether or not it had it before. For a plain
        // enabled item these are type, toggle-type, toggle-state and children-display.
        for (const QString &name : kItemProperties) {
            if (!properties.contains(name))
                gone.append(name);
        }
        removed.append({id, gone});
    }
    m_changedItems.clear();
    if (!updated.isEmpty())
        Q_EMIT itemsPropertiesUpdated(updated, removed);
}

#include "DBusMenuExporter.moc"
