#include "MenuItemStates.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace {
// Marks the menus whose items this interface is for; other menus keep Qt's.
constexpr const char *kReadsItemStates = "nerolanReadsItemStates";

QMenu *owningMenu(const QAction *action) {
    for (QObject *owner : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(owner);
            menu && menu->property(kReadsItemStates).toBool())
            return menu;
    }
    return nullptr;
}

QString withoutAccelerator(QString text) {
    // "&&" is a literal ampersand, a single one marks the access key.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&')
            text.remove(i, 1);
    }
    return text;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu *menu, QAction *action)
        : m_menu(menu)
        , m_action(action) {}

    bool isValid() const override { return m_menu && m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_menu ? m_menu->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(m_menu.data());
    }
    int childCount() const override { return isValid() && m_action->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override {
        if (index != 0 || !isValid() || !m_action->menu())
            return nullptr;
        return QAccessible::queryAccessibleInterface(m_action->menu());
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && isValid() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        QAccessibleInterface *submenu = child(0);
        return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name:
            return withoutAccelerator(m_action->text());
        case QAccessible::Accelerator:
            return m_action->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        return m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override {
        if (!isValid())
            return QAccessible::NoRole;
        if (m_action->isSeparator())
            return QAccessible::Separator;
        // Readers say whether an item can be checked only for these roles: Qt has no role for
        // a check item in a menu, and does not pass the checkable state on.
        if (m_action->isCheckable()) {
            const QActionGroup *group = m_action->actionGroup();
            return group && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        }
        // The entry that opens a submenu is read as a menu.
        if (m_action->menu())
            return QAccessible::PopupMenu;
        return QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (!m_menu->isVisible() || !m_action->isVisible())
            state.invisible = true;
        if (!m_action->isEnabled() || m_action->isSeparator())
            state.disabled = true;
        else
            state.focusable = true;
        if (m_menu->activeAction() == m_action)
            state.focused = true;
        state.hotTracked = true;
        if (m_action->isCheckable()) {
            state.checkable = true;
            state.checked = m_action->isChecked();
        }
        if (QMenu *submenu = m_action->menu()) {
            state.hasPopup = true;
            state.expandable = true;
            state.expanded = submenu->isVisible();
            state.collapsed = !submenu->isVisible();
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        if (!isValid() || m_action->isSeparator())
            return {};
        if (m_action->menu())
            return {showMenuAction()};
        return m_action->isCheckable() ? QStringList{toggleAction()} : QStringList{pressAction()};
    }
    void doAction(const QString &name) override {
        if (!isValid() || !m_action->isEnabled())
            return;
        if (name == showMenuAction())
            m_menu->setActiveAction(m_action);
        else if (name == pressAction() || name == toggleAction())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

// The menu finds its items by their objects, whatever role they have (Qt's own menu knows its
// children only by the two roles of its own items, and a reader drops a child its parent does
// not know).
class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu *menu)
        : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override {
        return QAccessible::queryAccessibleInterface(menu()->actions().value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object())))
                     : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        QAction *action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action && !action->isSeparator() ? QAccessible::queryAccessibleInterface(action)
                                                : nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        return text.isEmpty() && kind == QAccessible::Name ? menu()->title() : text;
    }
    QAccessibleInterface *parent() const override {
        // A submenu hangs from its entry in the menu above.
        if (QAction *entry = menu()->menuAction()) {
            if (owningMenu(entry))
                return QAccessible::queryAccessibleInterface(entry);
        }
        return QAccessibleWidget::parent();
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

QAccessibleInterface *menuItems(const QString &className, QObject *object) {
    if (className == QLatin1String("QMenu") && object->property(kReadsItemStates).toBool())
        return new MenuAccessible(static_cast<QMenu *>(object));
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto *action = static_cast<QAction *>(object);
    QMenu *menu = owningMenu(action);
    return menu ? new MenuItemAccessible(menu, action) : nullptr;
}

void markWithSubmenus(QMenu *menu) {
    menu->setProperty(kReadsItemStates, true);
    // An interface Qt made already would keep answering.
    if (QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(menu);
        cached && !dynamic_cast<MenuAccessible *>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    for (QAction *action : menu->actions()) {
        if (QMenu *submenu = action->menu())
            markWithSubmenus(submenu);
    }
}
} // namespace

void readMenuItemStates(QMenu *menu) {
    static const bool installed = [] {
        QAccessible::installFactory(menuItems);
        return true;
    }();
    Q_UNUSED(installed);
    markWithSubmenus(menu);
}
