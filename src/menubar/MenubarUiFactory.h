#pragma once

#include "StatusUiSeams.h"

class Dialogs;
class ServerFolderChooser;

// Builds the real tray item and panel for the application controller.
class MenubarUiFactory : public StatusUiFactory {
public:
    // `chooser`, when given, is the panel's "Choose server folder…"; it must outlive the panel.
    explicit MenubarUiFactory(Dialogs &dialogs, ServerFolderChooser *chooser = nullptr);

    std::unique_ptr<StatusItemController> createMenubarController() override;
    std::unique_ptr<DropDownPanel> createPanelController(PanelControllerDelegate *delegate) override;

private:
    Dialogs &m_dialogs;
    ServerFolderChooser *m_chooser;
};
