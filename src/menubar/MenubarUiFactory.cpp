#include "MenubarUiFactory.h"

#include "Dialogs.h"
#include "MenubarController.h"

MenubarUiFactory::MenubarUiFactory(Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

std::unique_ptr<StatusItemController> MenubarUiFactory::createMenubarController()
{
    return std::make_unique<MenubarController>();
}

std::unique_ptr<DropDownPanel> MenubarUiFactory::createPanelController(PanelControllerDelegate *)
{
    // The panel is not wired in yet: a click only flips the highlight.
    return nullptr;
}
