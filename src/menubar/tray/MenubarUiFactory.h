#pragma once

#include "StatusUiSeams.h"

class Dialogs;

// Builds the real tray item and panel for the application controller.
class MenubarUiFactory : public StatusUiFactory {
public:
    explicit MenubarUiFactory(Dialogs &dialogs);

    std::unique_ptr<StatusItemController> createMenubarController() override;
    std::unique_ptr<DropDownPanel> createPanelController(PanelControllerDelegate *delegate) override;

private:
    Dialogs &m_dialogs;
};
