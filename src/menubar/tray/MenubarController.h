#pragma once

#include "StatusUiSeams.h"

#include <QDBusConnection>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class StatusNotifierItem;
#include "StatusItemView.h"

// Owns the tray item and its view. Creating it puts the item into the tray; destroying it
// takes the item out again. Where a StatusNotifierItem host shows items on the session bus,
// the item is our own on that bus (it learns where it was clicked); elsewhere (an XEmbed tray)
// it is Qt's tray icon. Either way the view draws into the Qt tray icon, which the bus item
// mirrors.
class MenubarController : public StatusItemController {
public:
    MenubarController();
    // Looks for a StatusNotifierItem host on `bus` instead of the session bus.
    explicit MenubarController(const QDBusConnection &bus);
    ~MenubarController() override;

    StatusItemView *statusItemView() override;
    QSystemTrayIcon *statusItem() const { return m_statusItem.get(); }
    // The item on the bus, when that is what the tray shows; otherwise nullptr.
    StatusNotifierItem *notifierItem() const { return m_notifierItem.get(); }

    // The menu a right click on the item shows.
    void setMenu(QMenu *menu);

    bool hasActiveIcon() const override;
    void setHasActiveIcon(bool active) override;

    void setToggleAction(std::function<void()> action) override;

private:
    std::unique_ptr<QSystemTrayIcon> m_statusItem;
    std::unique_ptr<StatusItemView> m_statusItemView;
    std::unique_ptr<StatusNotifierItem> m_notifierItem;
};
