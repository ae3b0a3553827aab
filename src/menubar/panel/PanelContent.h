#pragma once

#include "LoggingSwitchChange.h"
#include "ShownValues.h"
#include "WriteResult.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class ConfigFolderWatch;
class Dialogs;
class MailRelaySection;
class PanelController;
class PanelNote;
class PanelWriteQueue;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class SegmentedControl;
class SerialPortSection;
class ServerFolderChooser;
class SmsModemSection;
class StatusLine;
class StepperControl;

// Everything inside the drop-down panel: a first tab with the server's status, the launch
// button and the general settings, then the serial port, mail relay and SMS modem tabs.
// Each opening refreshes every control from the configuration files (refresh()); each
// control's action writes through the settings store when the operator uses it, and never
// when the refresh fills it. Main thread only.
class PanelContent : public QWidget {
    Q_OBJECT
public:
    // Places a new PanelContent filling the panel's content area, has the panel refresh it
    // on every opening and lets the launch button launch. `dialogs` must outlive the panel;
    // so must `chooser` when given (without one the panel makes its own).
    static PanelContent *install(PanelController &panel, Dialogs &dialogs,
                                 ServerFolderChooser *chooser = nullptr);

    PanelContent(PanelController &panel, Dialogs &dialogs, ServerFolderChooser *chooser = nullptr,
                 QWidget *parent = nullptr);

    // Sets every control afresh from the supervision's state and the configuration files,
    // and sends the status probe when there is no error. Reads only. Where the server's
    // install tree is missing it says so, offers to choose the server folder and disables
    // every setting, so nothing is written under a root without a server.
    void refresh();

    // While the panel is open: the status line follows the supervision, at the moment the tray
    // item changes, and screen readers hear a new line.
    void followSupervision();
    // While the panel is open: when another writer changes the configuration files, every
    // value the operator has not changed shows the files anew; a value they have changed and
    // not stored (or a field they are typing in) is left as it is, and a note says so where
    // the file had changed it.
    void followFiles();

    // General settings actions, each run by the operator's use of its control.
    void setHttpportaction();
    void setHttpsportaction();
    void doChangePath();
    void doChangePath2();
    void changeLanguage();
    void checkBoxActionLimitDatalogs();
    void stepperActionLimitDatalogs();
    void updateStepper();
    void doDlgUser();
    void doDlgAlarm();
    void doDlgDlg();
    void lockProject();

    // Settings lock: both lock buttons run doLock(); the stored digest decides what it does.
    void doLock();
    // Enables or disables the general settings controls that the lock governs, and only them.
    void enableGUI(bool enabled);
    // The governed controls, in the order enableGUI() treats them.
    QList<QWidget *> governedControls() const;
    // The text prompt: the entered text on OK (possibly empty), nothing on Cancel. A prompt
    // asking for a password masks what is typed.
    std::optional<QString> input(const QString &prompt, const QString &defaultValue);

    // Every write of the server's files from the panel goes through here.
    PanelWriteQueue &writeQueue() { return *m_writes; }

    // Status and launch.
    StatusLine *statusLine = nullptr;
    QLabel *textField = nullptr;
    QLabel *idField = nullptr;
    QPushButton *buttonLaunch = nullptr;
    // Shown only while no server is installed at the root.
    QPushButton *buttonServerFolder = nullptr;
    // General settings.
    SegmentedControl *dlgUser = nullptr;
    SegmentedControl *dlgAlarm = nullptr;
    SegmentedControl *dlgDatalog = nullptr;
    QPushButton *buttonProjectLock = nullptr;
    QPushButton *buttonLock = nullptr;
    QPushButton *buttonUnlock = nullptr;
    QPushButton *buttonPath = nullptr;
    QPushButton *buttonPath2 = nullptr;
    QComboBox *langCombo = nullptr;
    QCheckBox *buttonCheckSize = nullptr;
    QLineEdit *sizeField = nullptr;
    StepperControl *sizeStepper = nullptr;
    QLineEdit *httpport = nullptr;
    QLineEdit *httpsport = nullptr;
    // The other tabs.
    QTabWidget *tabs = nullptr;
    SerialPortSection *serialSection = nullptr;
    MailRelaySection *mailSection = nullptr;
    SmsModemSection *smsSection = nullptr;
    // Under every page: another program changed the files the operator was changing.
    PanelNote *fileNote = nullptr;

private:
    QWidget *buildGeneralPage();
    // Every control from the configuration files; remembers what they said.
    void loadFiles();
    void followFilesWhileOpen();
    void connectActions();
    // The status line as the supervision has it now.
    struct StatusShown {
        QString caption;
        QString text;
        bool isError = false;
        bool installed = true;
    };
    static StatusShown currentStatus();
    void showStatus();
    void fillGeneralSettings();
    static QString statusCaption();
    // Answers whether the line changed.
    bool showStatusLine(const StatusShown &status);
    // Everything that writes the server's files, on or off (the lock still governs its part).
    void offerSettings(bool available);
    void giveIntegerFormatter(QLineEdit *field);
    void showLockButtons(bool locked);
    void storeWebPort(QLineEdit *field, WriteResult (*store)(int));
    // Stores the switch's selected state and, once stored, sends it to the running server.
    void switchLoggingOnceStored(SegmentedControl *control, LoggingSwitch which);
    // Creates the folder with its missing parents; on failure logs it, tells the operator
    // and answers false.
    // Shows the failure of a write and answers true, or answers false when it succeeded.
    bool toldFailure(const WriteResult &result);

    PanelController &m_panel;
    Dialogs &m_dialogs;
    ServerFolderChooser *m_chooser;
    PanelWriteQueue *m_writes;
    ConfigFolderWatch *m_folderWatch;
    // What the controls showed when the files were last read.
    ShownValues m_loaded;
};
