# SPDX-License-Identifier: Apache-2.0
# The panel's status line, refresh on opening, general settings and settings lock, and how the
# whole panel reads and looks.
set(panel_general_support GeneralPanelFixture.cpp GeneralPanelFixture.h)
nerolan_add_test(NAME tst_panel_refresh
                 SOURCES tst_panel_refresh.cpp ${panel_general_support} LIBS nerolan_menubar)
nerolan_add_test(NAME tst_general_settings_actions
                 SOURCES tst_general_settings_actions.cpp ${panel_general_support}
                 LIBS nerolan_menubar nerolan_foreign_lock)
nerolan_add_test(NAME tst_settings_lock
                 SOURCES tst_settings_lock.cpp ${panel_general_support} LIBS nerolan_menubar)
nerolan_add_test(NAME tst_only_integer_formatter
                 SOURCES tst_only_integer_formatter.cpp ${panel_general_support}
                 LIBS nerolan_menubar)
nerolan_add_test(NAME tst_server_folder
                 SOURCES tst_server_folder.cpp ${panel_general_support} LIBS nerolan_menubar)
# Another writer changes the files while the panel is open.
nerolan_add_test(NAME tst_panel_follows_files
                 SOURCES tst_panel_follows_files.cpp ${panel_general_support} LIBS nerolan_menubar)
nerolan_add_test(NAME tst_panel_screen_reader
                 SOURCES tst_panel_screen_reader.cpp ${panel_general_support} LIBS nerolan_menubar)
nerolan_add_test(NAME tst_panel_appearance
                 SOURCES tst_panel_appearance.cpp ${panel_general_support} LIBS nerolan_menubar)
# The panel in every language, and in a pseudo-translation 40 % longer than English.
nerolan_add_test(NAME tst_panel_languages
                 SOURCES tst_panel_languages.cpp ${panel_general_support} LIBS nerolan_menubar)
