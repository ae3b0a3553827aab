#include "MenubarController.h"

#include "StatusItemView.h"

#include <QSystemTrayIcon>

MenubarController::MenubarController()
    : m_statusItem(std::make_unique<QSystemTrayIcon>())
    , m_statusItemView(std::make_unique<StatusItemView>(m_statusItem.get()))
{
    m_statusItem->show();
    // On an XEmbed tray the item's window is made by show(), and Qt gives it only tooltips set
    // after that: the one the view set while the item was hidden never showed on hover.
    m_statusItem->setToolTip(m_statusItem->toolTip());
}

MenubarController::~MenubarController()
{
    // Hiding first unregisters the item from the tray host at once, rather than whenever the
    // host notices the object is gone.
    m_statusItem->hide();
    m_statusItemView.reset();
    m_statusItem.reset();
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
