#pragma once

#include "WriteResult.h"

#include <QWidget>

class Dialogs;
class QComboBox;
class QLineEdit;
class QPushButton;
class SegmentedControl;
struct SmsModemSettings;

// The panel's SMS section: the GSM modem the server sends its SMS alerts through, saved to the
// SMS modem file, and the test SMS.
//
// The restart notice appears only after the file has been written; a value the file cannot hold
// or a failed write is told instead, and the controls keep what the operator entered.
class SmsModemSection : public QWidget {
    Q_OBJECT
public:
    // `dialogs` must outlive the section.
    explicit SmsModemSection(Dialogs &dialogs, QWidget *parent = nullptr);

    // The line settings before the file is read, on every opening of the panel: the three
    // pop-ups rebuilt from their lists (so each holds its items once) with the first item
    // selected, and the three switches at segment 0.
    void resetLineSettings();
    // Presets the texts (limit "10", the rest empty) and the pop-ups ("115200", "1", "8"), then
    // sets what the file names; a choice is selected by its exact title. The switches keep
    // what resetLineSettings gave them unless the file names them. Writes nothing.
    void loadSMS();
    // Writes the file from the controls and shows nothing.
    WriteResult saveSMSinternal();
    // Action of buttonSaveSMS: writes the file, then the restart notice or what went wrong.
    void saveSMS();
    // Action of buttonTestSMS: saves, asks for a phone number and sends the server the test SMS
    // request on a connection of its own. Says "SMS has been sent." only once the request has
    // been handed to the server, otherwise why it could not be; the panel keeps responding
    // meanwhile, and the outcome is shown also if the panel has closed in between.
    void testSMS();

    QLineEdit *SMSPIN = nullptr;
    QLineEdit *SMSCenter = nullptr;
    QLineEdit *SMSMaxCount = nullptr;
    QLineEdit *SMSPort = nullptr;
    QComboBox *SMSPortSpeed = nullptr;
    QComboBox *SMSPortStopBits = nullptr;
    QComboBox *SMSPortDataBits = nullptr;
    SegmentedControl *SMSPortParity = nullptr;      // "No" | "Yes"
    SegmentedControl *SMSPortFlowControl = nullptr; // "Off" | "On"
    SegmentedControl *SMSPortXON = nullptr;         // "Off" | "On"
    QPushButton *buttonSaveSMS = nullptr;
    QPushButton *buttonTestSMS = nullptr;

private:
    SmsModemSettings settingsFromControls() const;

    Dialogs &m_dialogs;
};
