/*
 * Puts together the concrete tray item and drop-down panel behind the abstract factory interface;
 * the caller owns both, and the panel is handed over already wired.
 */
#include "MenubarUiFactory.h"

#include "AppSettings.h"
#include "Dialogs.h"
#include "MenubarController.h"
#include "PanelContent.h"
#include "PanelController.h"
#include "loadSaveSettings.h"

MenubarUiFactory::MenubarUiFactory(Dialogs &dialogs, ServerFolderChooser *chooser)
    : m_dialogs(dialogs)
    , m_chooser(chooser) {}

std::unique_ptr<StatusItemController> MenubarUiFactory::createMenubarController() {
    return std::make_unique<MenubarController>();
}

std::unique_ptr<DropDownPanel>
MenubarUiFactory::createPanelController(PanelControllerDelegate *delegate) {
    auto panel = std::make_unique<PanelController>(delegate, m_dialogs);
    // Passed as a function rather than a value, so the port is looked up when the panel calls it.
    panel->setHttpPortSource([] { return loadSaveSettings::httpPort(); });
    panel->setCornerSource([] { return AppSettings::panelCorner(); });
    // Every control of the panel, refreshed on each opening.
    PanelContent::install(*panel, m_dialogs, m_chooser);
    return panel;
}
