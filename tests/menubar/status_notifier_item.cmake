# SPDX-License-Identifier: Apache-2.0
# The tray item on StatusNotifierItem hosts: our own item and its menu on a private session bus.
nerolan_add_test(NAME tst_status_notifier_item SOURCES tst_status_notifier_item.cpp
                 LIBS nerolan_menubar nerolan_test_support)
