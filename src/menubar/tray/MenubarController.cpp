#include "MenubarController.h"

#include "StatusItemView.h"

#include <QSystemTrayIcon>

MenubarController::MenubarController()
    : m_statusItem(std::make_unique<QSystemTrayIcon>())
    , m_statusItemView(std::make_unique<StatusItemView>(m_statusItem.get()))
{
    m_statusItem->show();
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
