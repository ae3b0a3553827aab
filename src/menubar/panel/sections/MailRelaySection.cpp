#include "MailRelaySection.h"

#include "CommandRun.h"
#include "Dialogs.h"
#include "MailRelaySettings.h"
#include "PanelWriteQueue.h"
#include "SectionLayout.h"
#include "ServerSuite.h"
#include "TestMailCommand.h"
#include "TestMailOutcome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The items of the authentication choice, in the order of the values the file stores
// (MailRelaySettings::kAuthMethodItems); the file keeps its words whatever the panel shows.
QStringList authMethodTitles() {
    return {
        //: Authentication at the mail relay: none. Like the "off" of the panel's switches.
        MailRelaySection::tr("off"),
        //: Authentication at the mail relay by the method named LOGIN: a name, as the relay
        //: client and mail servers write it.
        MailRelaySection::tr("login"),
        //: Authentication at the mail relay by the method named PLAIN: a name, as the relay
        //: client and mail servers write it.
        MailRelaySection::tr("plain"),
    };
}

} // namespace

MailRelaySection::MailRelaySection(Dialogs &dialogs, QWidget *parent, PanelWriteQueue *writes)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_writes(writes ? writes : new PanelWriteQueue(this))
    , m_testMailBound(kDefaultCommandBound) {
    const SectionLayout layout = makeSectionLayout(this);
    auto addField = [&](const QString &caption, const QString &name) {
        auto *field = withReferenceName(new QLineEdit(this), name);
        addCaptionedRow(layout.form, caption, field);
        return field;
    };
    //: The mail relay's (SMTP server's) host name.
    SMTPServer = addField(tr("Server"), QStringLiteral("SMTPServer"));
    //: TCP port of the mail relay (a number such as 25 or 587).
    SMTPPort = addField(tr("Port"), QStringLiteral("SMTPPort"));
    //: Sender address of the alert mails.
    SMTPMailFrom = addField(tr("From"), QStringLiteral("SMTPMailFrom"));

    SMTPCombo = withReferenceName(new QComboBox(this), QStringLiteral("SMTPCombo"));
    refillItems(SMTPCombo, authMethodTitles());
    //: Authentication method at the mail relay.
    addCaptionedRow(layout.form, tr("Auth"), SMTPCombo);

    //: User name at the mail relay.
    SMTPUser = addField(tr("User"), QStringLiteral("SMTPUser"));
    SMTPPasswd = addField(tr("Password"), QStringLiteral("SMTPPasswd"));
    SMTPPasswd->setEchoMode(QLineEdit::Password);

    SMTPAuth = withReferenceName(new QCheckBox(tr("TLS"), this), QStringLiteral("SMTPAuth"));
    SMTPAuth2 = withReferenceName(new QCheckBox(tr("STARTTLS"), this), QStringLiteral("SMTPAuth2"));
    auto *security = new QHBoxLayout;
    security->addWidget(SMTPAuth);
    security->addWidget(SMTPAuth2);
    security->addStretch(1);
    layout.form->addRow(tr("Security"), security);
    for (QCheckBox *box : {SMTPAuth, SMTPAuth2})
        box->setAccessibleDescription(tr("Security"));

    buttonTestSMTP =
        withReferenceName(new QPushButton(tr("Test mail"), this), QStringLiteral("buttonTestSMTP"));
    buttonSaveSMTP =
        withReferenceName(new QPushButton(tr("Save"), this), QStringLiteral("buttonSaveSMTP"));
    layout.buttons->addWidget(buttonTestSMTP);
    layout.buttons->addStretch(1);
    layout.buttons->addWidget(buttonSaveSMTP);

    // Operator clicks only: the loader ticks and unticks the boxes without any action running.
    connect(SMTPAuth2, &QCheckBox::clicked, this, &MailRelaySection::setSTARTTLS);
    connect(buttonSaveSMTP, &QPushButton::clicked, this, &MailRelaySection::saveSMTP);
    connect(buttonTestSMTP, &QPushButton::clicked, this, &MailRelaySection::testSMTP);
}

void MailRelaySection::loadSMTP() {
    refillItems(SMTPCombo, authMethodTitles());
    // Keys the file does not name come as the type's defaults, which are the reset values:
    // empty texts, both boxes unticked, "off". Each control is set once, to its final value.
    const MailRelaySettings stored =
        MailRelaySettings::load(ServerSuite::current().mailRelayFile());
    showText(SMTPServer, stored.server);
    showText(SMTPPort, stored.port);
    showText(SMTPMailFrom, stored.mailFrom);
    showText(SMTPUser, stored.user);
    showText(SMTPPasswd, stored.password);
    SMTPAuth2->setChecked(stored.starttls);
    SMTPAuth->setChecked(stored.tls);
    SMTPCombo->setCurrentIndex(stored.authIndex);
}

MailRelaySettings MailRelaySection::settingsFromControls() const {
    MailRelaySettings settings;
    settings.server = SMTPServer->text();
    settings.port = SMTPPort->text();
    settings.mailFrom = SMTPMailFrom->text();
    settings.authIndex = SMTPCombo->currentIndex();
    settings.user = SMTPUser->text();
    settings.password = SMTPPasswd->text();
    settings.tls = SMTPAuth->isChecked();
    settings.starttls = SMTPAuth2->isChecked();
    return settings;
}

void MailRelaySection::saveThen(QWidget *control, AfterSave saved) {
    const QString file = ServerSuite::current().mailRelayFile();
    const MailRelaySettings settings = settingsFromControls();
    m_writes->run(
        file, control, [settings, file] { return settings.save(file); },
        [this, settings, saved = std::move(saved)](const WriteResult &written) {
            if (!written) {
                m_dialogs.message(written.error.translated);
                return;
            }
            saved(settings, written);
        });
}

void MailRelaySection::saveSMTP() {
    saveThen(buttonSaveSMTP, [this](const MailRelaySettings &saved, const WriteResult &written) {
        m_dialogs.message(tr("SMTP configuration is saved. Please restart PC to take effect."));
        // A looser mode the file had was narrowed, as the relay client requires: said once.
        if (!written.notice.isEmpty())
            m_dialogs.message(written.notice.translated);
        // Saved all the same: the operator may be filling the relay in step by step.
        if (const std::optional<Wording> warning = saved.incompleteRelayWarning())
            m_dialogs.message(warning->translated);
    });
}

void MailRelaySection::setSTARTTLS() {
    if (SMTPAuth2->isChecked()) {
        SMTPAuth->setChecked(true);
        SMTPAuth->setEnabled(false);
    } else {
        SMTPAuth->setEnabled(true);
    }
}

void MailRelaySection::testSMTP() {
    // The tool reads the relay file, so it has to hold what the section shows; a test against
    // settings that could not be saved would test something else.
    saveThen(buttonTestSMTP,
             [this](const MailRelaySettings &saved, const WriteResult &) { sendTestMail(saved); });
}

void MailRelaySection::sendTestMail(const MailRelaySettings &saved) {
    // An incomplete relay is not told here, between the save and the prompt: the operator asked
    // for a test, not a save. When the test then fails, the missing server or port is the
    // reason, and the tool's own words for it are cryptic, so the failure says it plainly.
    const std::optional<Wording> incomplete = saved.incompleteRelayWarning();
    const std::optional<QString> address =
        m_dialogs.input(tr("Enter Email to send test mail."), QString(), false);
    if (!address || address->isEmpty())
        return;

    // One run per test, owned by the section, which lives as long as the panel's window: the
    // outcome still arrives when the prompt's focus change has closed the panel meanwhile.
    auto *run = new CommandRun(this);
    const std::chrono::milliseconds bound = m_testMailBound;
    connect(run, &CommandRun::finished, this,
            [this, run, bound, incomplete](const CommandResult &result) {
                run->deleteLater();
                if (result.succeeded()) {
                    m_dialogs.message(
                        QCoreApplication::translate("TestMailOutcome", kTestMailSentNotice));
                    return;
                }
                QString failure = testMailFailureMessage(result, bound);
                if (incomplete)
                    failure += QStringLiteral("\n\n") + incomplete->translated;
                m_dialogs.message(failure);
            });
    run->start(testMailCommand(*address), bound);
}
