# SPDX-License-Identifier: Apache-2.0
# The tray in the operator's language: which one is chosen, and the catalogs.
nerolan_add_test(NAME tst_ui_language SOURCES tst_ui_language.cpp LIBS nerolan_menubar)
# One case runs the program itself.
add_dependencies(tst_ui_language nerolan-menubar)

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
nerolan_add_test(NAME tst_translation_catalogs SOURCES tst_translation_catalogs.cpp
                 LIBS nerolan_menubar)
target_compile_definitions(tst_translation_catalogs PRIVATE
                           NEROLAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                           NEROLAN_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")

# What the operator reads in their language: refusals, the Auth and language lists, plural forms.
nerolan_add_test(NAME tst_messages_in_languages
                 SOURCES tst_messages_in_languages.cpp GeneralPanelFixture.cpp
                         GeneralPanelFixture.h
                 LIBS nerolan_menubar)
