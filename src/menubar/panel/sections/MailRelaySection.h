#pragma once

#include "WriteResult.h"

#include <QWidget>

#include <chrono>
#include <functional>

class Dialogs;
class PanelWriteQueue;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct MailRelaySettings;

// The panel's mail relay section: the relay the server's alerting tool sends its mails through,
// saved to the mail relay file, and the test mail.
//
// The restart notice appears only after the file has been written; a value the file cannot hold
// or a failed write is told instead, and the controls keep what the operator entered.
class MailRelaySection : public QWidget {
    Q_OBJECT
public:
    // `dialogs` must outlive the section. `writes` is the panel's queue, shared by every tab so
    // that the operator's writes keep their order; without one the section keeps its own.
    explicit MailRelaySection(Dialogs &dialogs, QWidget *parent = nullptr,
                              PanelWriteQueue *writes = nullptr);

    // Resets every control (texts empty, the authentication items rebuilt with "off" selected,
    // both boxes unticked), then sets those the file names. Whether the TLS box is enabled is
    // left as it is: only the operator's STARTTLS clicks change that. Writes nothing.
    void loadSMTP();
    // Action of buttonSaveSMTP: writes the file, then the restart notice or what went wrong.
    // A relay saved without a server or a port is told after the notice: no alert mail goes
    // out until both are set.
    void saveSMTP();
    // Action of the STARTTLS box: while STARTTLS is ticked, TLS is ticked and cannot be
    // switched off; unticking STARTTLS enables the TLS box again and leaves it as it is.
    void setSTARTTLS();
    // Action of buttonTestSMTP: saves, asks for a recipient and has the alerting tool send it a
    // mail. The tool runs in the background, so the panel keeps responding; the outcome is
    // shown when it has ended (within testMailBound), also if the panel has closed meanwhile.
    // A failure on a relay without a server or a port says that this is why.
    void testSMTP();

    // How long the alerting tool may take before it is stopped.
    std::chrono::milliseconds testMailBound() const { return m_testMailBound; }
    void setTestMailBound(std::chrono::milliseconds bound) { m_testMailBound = bound; }

    QLineEdit *SMTPServer = nullptr;
    QLineEdit *SMTPPort = nullptr;
    QLineEdit *SMTPMailFrom = nullptr;
    QLineEdit *SMTPUser = nullptr;
    QLineEdit *SMTPPasswd = nullptr;
    QComboBox *SMTPCombo = nullptr;
    QCheckBox *SMTPAuth = nullptr;  // TLS
    QCheckBox *SMTPAuth2 = nullptr; // STARTTLS
    QPushButton *buttonSaveSMTP = nullptr;
    QPushButton *buttonTestSMTP = nullptr;

private:
    MailRelaySettings settingsFromControls() const;
    // Saves what the controls show now, through the write queue (`control` looks busy while
    // the save waits); `saved` runs once the file holds it, a failure is told instead.
    using AfterSave = std::function<void(const MailRelaySettings &saved, const WriteResult &)>;
    void saveThen(QWidget *control, AfterSave saved);
    // The test mail's prompt and run, on the relay as saved.
    void sendTestMail(const MailRelaySettings &saved);

    Dialogs &m_dialogs;
    PanelWriteQueue *m_writes;
    std::chrono::milliseconds m_testMailBound;
};
