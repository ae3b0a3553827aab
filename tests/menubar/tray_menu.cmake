# SPDX-License-Identifier: Apache-2.0
# The tray item's menu and the start-at-login entry it switches.
nerolan_add_test(NAME tst_start_at_login SOURCES tst_start_at_login.cpp LIBS nerolan_menubar)
target_compile_definitions(tst_start_at_login PRIVATE NEROLAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
nerolan_add_test(NAME tst_tray_menu SOURCES tst_tray_menu.cpp SectionTestSupport.cpp
                                     SectionTestSupport.h LIBS nerolan_menubar)
