#include "MenubarController.h"

#include "StatusItemView.h"
#include "StatusNotifierItem.h"

#include <QLoggingCategory>
#include <QSystemTrayIcon>

Q_LOGGING_CATEGORY(lcMenubar, "nerolan.tray")

MenubarController::MenubarController()
    : MenubarController(QDBusConnection::sessionBus()) {}

MenubarController::MenubarController(const QDBusConnection &bus)
    : m_statusItem(std::make_unique<QSystemTrayIcon>())
    , m_statusItemView(std::make_unique<StatusItemView>(m_statusItem.get())) {
    // Decided once, at the start: a host that shows items on the bus gets our own item there,
    // since Qt's drops the point a host sends with a click; any other tray gets Qt's icon.
    if (StatusNotifierItem::hostIsRegistered(bus)) {
        m_notifierItem = std::make_unique<StatusNotifierItem>(m_statusItemView.get(), bus);
        if (m_notifierItem->publish()) {
            qCInfo(lcMenubar, "Tray item on the session bus as %s",
                   qPrintable(m_notifierItem->serviceName()));
            return;
        }
        m_notifierItem.reset();
    }
    m_statusItem->show();
}

MenubarController::~MenubarController()
{
    // Taking the item off the bus, or hiding Qt's, unregisters it from the tray host at once,
    // rather than whenever the host notices the object is gone.
    m_notifierItem.reset();
    m_statusItem->hide();
    m_statusItemView.reset();
    m_statusItem.reset();
}

void MenubarController::setMenu(QMenu *menu) {
    m_statusItem->setContextMenu(menu);
    if (m_notifierItem)
        m_notifierItem->setMenu(menu);
}

StatusItemView *MenubarController::statusItemView()
{
    return m_statusItemView.get();
}

bool MenubarController::hasActiveIcon() const
{
    return m_statusItemView->isHighlighted();
}

void MenubarController::setHasActiveIcon(bool active)
{
    m_statusItemView->setHighlighted(active);
}

void MenubarController::setToggleAction(std::function<void()> action)
{
    m_statusItemView->setAction(std::move(action));
}
