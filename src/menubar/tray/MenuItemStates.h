#pragma once

class QMenu;

// Has screen readers hear what kind of item each entry of `menu` (and of its submenus) is: a
// check item says it can be checked and whether it is ("Start at login, not checked"), an item
// that opens a submenu says so ("Panel at, submenu"). Qt's own menu items tell neither, which
// matters where Qt shows the tray menu itself (XEmbed trays); a StatusNotifierItem host draws
// the menu from its D-Bus description, which carries both.
void readMenuItemStates(QMenu *menu);
