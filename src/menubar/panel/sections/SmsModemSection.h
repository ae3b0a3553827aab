#pragma once

#include "WriteResult.h"

#include <QWidget>

#include <functional>

class Dialogs;
class PanelWriteQueue;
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
    // `dialogs` must outlive the section. `writes` is the panel's queue, shared by every tab so
    // that the operator's writes keep their order; without one the section keeps its own.
    explicit SmsModemSection(Dialogs &dialogs, QWidget *parent = nullptr,
                             PanelWriteQueue *writes = nullptr);

    // The line settings before the file is read, on every opening of the panel: the three
    // pop-ups rebuilt from their lists (so each holds its items once) with the first item
    // selected, and the three switches at segment 0.
    void resetLineSettings();
    // Presets the texts (limit "10", the rest empty) and the pop-ups ("115200", "1", "8"), then
    // sets what the file names; a choice is selected by its exact title. The switches keep
    // what resetLineSettings gave them unless the file names them. Writes nothing.
    void loadSMS();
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
    // Saves what the controls show now, through the write queue (`control` looks busy while
    // the save waits); `saved` runs once the file holds it, a failure is told instead.
    void saveThen(QWidget *control, std::function<void()> saved);
    // The test SMS's prompt and request, once the modem's settings are saved.
    void sendTestSms();

    Dialogs &m_dialogs;
    PanelWriteQueue *m_writes;
};
