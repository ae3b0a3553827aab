#pragma once

#include "StatusUiSeams.h"

#include <memory>

class QSystemTrayIcon;
#include "StatusItemView.h"

// Owns the tray item and its view. Creating it puts the item into the tray; destroying it
// takes the item out again.
class MenubarController : public StatusItemController {
public:
    MenubarController();
    ~MenubarController() override;

    StatusItemView *statusItemView() override;
    QSystemTrayIcon *statusItem() const { return m_statusItem.get(); }

    bool hasActiveIcon() const override;
    void setHasActiveIcon(bool active) override;

    void setToggleAction(std::function<void()> action) override;

private:
    std::unique_ptr<QSystemTrayIcon> m_statusItem;
    std::unique_ptr<StatusItemView> m_statusItemView;
};
