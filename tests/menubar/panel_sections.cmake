# SPDX-License-Identifier: Apache-2.0
# The panel's serial port, mail relay and SMS sections, with the test mail and test SMS.
set(panel_sections_support SectionTestSupport.cpp SectionTestSupport.h)
nerolan_add_test(NAME tst_serial_port_section
                 SOURCES tst_serial_port_section.cpp ${panel_sections_support} LIBS nerolan_menubar)
# Runs the real relay client (msmtp) on the files the section saves.
nerolan_add_test(NAME tst_mail_relay_section
                 SOURCES tst_mail_relay_section.cpp ${panel_sections_support}
                         ${CMAKE_SOURCE_DIR}/tests/config/RelayClientReading.cpp
                 LIBS nerolan_menubar Qt6::Network)
target_include_directories(tst_mail_relay_section PRIVATE ${CMAKE_SOURCE_DIR}/tests/config)
nerolan_add_test(NAME tst_sms_modem_section
                 SOURCES tst_sms_modem_section.cpp ${panel_sections_support} LIBS nerolan_menubar)
nerolan_add_test(NAME tst_section_controls
                 SOURCES tst_section_controls.cpp ${panel_sections_support} LIBS nerolan_menubar)
