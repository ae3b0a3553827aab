#include "PanelContent.h"

#include "ConfigFolderWatch.h"
#include "Dialogs.h"
#include "FittingScrollArea.h"
#include "MailRelaySection.h"
#include "PanelController.h"
#include "PanelNote.h"
#include "PanelTexts.h"
#include "PanelWriteQueue.h"
#include "SectionLayout.h"
#include "SegmentedControl.h"
#include "SerialPortSection.h"
#include "ServerFolderChooser.h"
#include "SmsModemSection.h"
#include "StartOfValueInView.h"
#include "StatusLine.h"
#include "StepperControl.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <class Control> Control *named(Control *control, const char *name) {
    return withReferenceName(control, QLatin1String(name));
}

SegmentedControl *loggingSwitch(const char *name) {
    //: Segments of a logging switch (the server records the log or not).
    return named(new SegmentedControl({QCoreApplication::translate("PanelContent", "off"),
                                       //: Segments of a logging switch.
                                       QCoreApplication::translate("PanelContent", "on")}),
                 name);
}

constexpr int kIntegerFieldLength = 11; // "-2147483648"

QLineEdit *integerField(const char *name) {
    auto *field = named(new QLineEdit, name);
    field->setMaxLength(kIntegerFieldLength);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// A page that scrolls vertically when its content is taller than the tab, never sideways.
QScrollArea *scrolling(QWidget *page) {
    auto *area = new FittingScrollArea;
    area->setWidget(page);
    area->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    return area;
}

} // namespace

PanelContent *PanelContent::install(PanelController &panel, Dialogs &dialogs,
                                    ServerFolderChooser *chooser) {
    QWidget *area = panel.contentArea();
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new PanelContent(panel, dialogs, chooser, area);
    layout->addWidget(content);
    panel.setRefreshHook([content] { content->refresh(); });
    return content;
}

PanelContent::PanelContent(PanelController &panel, Dialogs &dialogs, ServerFolderChooser *chooser,
                           QWidget *parent)
    : QWidget(parent)
    , m_panel(panel)
    , m_dialogs(dialogs)
    , m_chooser(chooser ? chooser : new ServerFolderChooser(dialogs, this))
    , m_writes(new PanelWriteQueue(this))
    , m_folderWatch(new ConfigFolderWatch(this)) {
    setObjectName(QStringLiteral("panelContent"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    tabs = named(new QTabWidget(this), "panelTabs");
    tabs->setAccessibleName(tr("Server settings"));
    tabs->setDocumentMode(true);
    tabs->setUsesScrollButtons(false);
    //: Tab titles of the panel.
    tabs->addTab(scrolling(buildGeneralPage()), tr("General"));
    serialSection = new SerialPortSection(m_dialogs, nullptr, m_writes);
    //: Tab with the map of the server's serial ports.
    tabs->addTab(serialSection, tr("Serial"));
    mailSection = new MailRelaySection(m_dialogs, nullptr, m_writes);
    //: Tab with the mail relay (SMTP) for e-mail alerts.
    tabs->addTab(mailSection, tr("Mail"));
    smsSection = new SmsModemSection(m_dialogs, nullptr, m_writes);
    //: Tab with the GSM modem for SMS alerts.
    tabs->addTab(smsSection, tr("SMS"));
    layout->addWidget(tabs);
    fileNote = new PanelNote(this);
    layout->addWidget(fileNote);
    for (QLineEdit *field : findChildren<QLineEdit *>())
        keepStartOfValueInView(field);

    connectActions();
}

QWidget *PanelContent::buildGeneralPage() {
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    // The status: the caption says what the text is ("ERROR:" when it is an error).
    statusLine = new StatusLine;
    idField = named(statusLine->caption(), "idField");
    textField = named(statusLine->text(), "textField");
    column->addWidget(statusLine);

    buttonServerFolder = named(new QPushButton(ServerFolderChooser::text()), "buttonServerFolder");
    buttonServerFolder->hide();
    column->addWidget(buttonServerFolder);

    buttonLaunch = named(new QPushButton(tr("Open Nerolan")), "buttonLaunch");
    column->addWidget(buttonLaunch);

    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(6);
    form->setVerticalSpacing(3);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);

    dlgUser = loggingSwitch("dlgUser");
    //: Switch: whether the server logs what its users do.
    addCaptionedRow(form, tr("User log"), dlgUser);
    dlgAlarm = loggingSwitch("dlgAlarm");
    //: Switch: whether the server logs its alarms.
    addCaptionedRow(form, tr("Alarm log"), dlgAlarm);
    dlgDatalog = loggingSwitch("dlgDatalog");
    //: Switch: whether the server records its data log (measured values over time).
    addCaptionedRow(form, tr("Data log"), dlgDatalog);

    httpport = integerField("httpport");
    //: TCP port of the server's web interface.
    addCaptionedRow(form, tr("HTTP port"), httpport);
    httpsport = integerField("httpsport");
    //: TCP port of the server's web interface.
    addCaptionedRow(form, tr("HTTPS port"), httpsport);

    langCombo = named(new QComboBox, "langCombo");
    //: The language of the server's own user interface (not of this program).
    addCaptionedRow(form, tr("Language"), langCombo);

    // The check box is the caption of the size limit.
    buttonCheckSize = named(new QCheckBox(
        //: Check box: limit the size of the data log; the field beside it holds the limit.
        tr("Log limit")), "buttonCheckSize");
    // The size is one spin control: its field and its arrows in one frame, one stop for the
    // keyboard, read as a spin button.
    sizeStepper = named(new StepperControl, "sizeStepper");
    sizeField = sizeStepper->field();
    sizeField->setMaxLength(kIntegerFieldLength);
    form->addRow(buttonCheckSize, sizeStepper);
    // One name each: the check box is "Log limit", the spin control holds its size.
    //: Screen reader name of the log limit's size field; %1 is the check box's caption.
    sizeStepper->setAccessibleName(tr("%1 size").arg(buttonCheckSize->text()));
    column->addLayout(form);

    buttonPath = named(new QPushButton(
        //: Button: choose the folder of the server's project.
        tr("Project folder…")), "buttonPath");
    buttonPath2 = named(new QPushButton(
        //: Button: choose the folder the server writes its data log to.
        tr("Data log folder…")), "buttonPath2");
    auto *folders = new QHBoxLayout;
    folders->setSpacing(4);
    folders->addWidget(buttonPath);
    folders->addWidget(buttonPath2);
    column->addLayout(folders);

    buttonProjectLock = named(new QPushButton(PanelTexts::lockProject()), "buttonProjectLock");
    buttonLock = named(new QPushButton(
        //: Button: lock the general settings behind a password.
        tr("Lock settings")), "buttonLock");
    buttonUnlock = named(new QPushButton(tr("Unlock settings")), "buttonUnlock");
    buttonUnlock->hide();
    auto *locks = new QHBoxLayout;
    locks->setSpacing(4);
    locks->addWidget(buttonProjectLock);
    locks->addWidget(buttonLock);
    locks->addWidget(buttonUnlock);
    column->addLayout(locks);
    column->addStretch(1);
    return page;
}

// Only the operator's own use of a control runs its action: filling the controls on
// opening uses setters whose change signals nothing here listens to.
void PanelContent::connectActions() {
    connect(buttonLaunch, &QPushButton::clicked, &m_panel, &PanelController::launchMyView);
    connect(buttonServerFolder, &QPushButton::clicked, m_chooser, &ServerFolderChooser::choose);
    connect(&m_panel, &PanelController::supervisionShown, this, [this] {
        if (m_panel.hasActivePanel())
            followSupervision();
    });
    connect(m_folderWatch, &ConfigFolderWatch::changed, this, &PanelContent::followFiles);
    // A closed panel reads the files afresh when it opens again.
    connect(&m_panel, &PanelController::hasActivePanelChanged, this, [this] {
        if (!m_panel.hasActivePanel())
            m_folderWatch->stop();
    });
    // A new root, chosen here or elsewhere, is shown at once while the panel is open.
    connect(m_chooser, &ServerFolderChooser::serverRootChosen, this, [this] {
        if (m_panel.hasActivePanel())
            refresh();
    });

    // A port is stored when the operator ends an edit that changed the field (Return, Tab or
    // leaving it); passing through the field stores nothing.
    const auto onEditEnd = [this](QLineEdit *field, void (PanelContent::*action)()) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, action] {
            if (!field->isModified())
                return;
            // Cleared first: the notice takes the focus, which ends the edit once more.
            field->setModified(false);
            (this->*action)();
        });
    };
    onEditEnd(httpport, &PanelContent::setHttpportaction);
    onEditEnd(httpsport, &PanelContent::setHttpsportaction);

    connect(buttonPath, &QPushButton::clicked, this, &PanelContent::doChangePath);
    connect(buttonPath2, &QPushButton::clicked, this, &PanelContent::doChangePath2);
    connect(langCombo, &QComboBox::activated, this, &PanelContent::changeLanguage);
    connect(buttonCheckSize, &QCheckBox::clicked, this, &PanelContent::checkBoxActionLimitDatalogs);
    connect(sizeStepper, &StepperControl::stepped, this, &PanelContent::stepperActionLimitDatalogs);
    connect(sizeField, &QLineEdit::textEdited, this, &PanelContent::updateStepper);
    connect(dlgUser, &SegmentedControl::segmentClicked, this, &PanelContent::doDlgUser);
    connect(dlgAlarm, &SegmentedControl::segmentClicked, this, &PanelContent::doDlgAlarm);
    connect(dlgDatalog, &SegmentedControl::segmentClicked, this, &PanelContent::doDlgDlg);
    connect(buttonProjectLock, &QPushButton::clicked, this, &PanelContent::lockProject);
    connect(buttonLock, &QPushButton::clicked, this, &PanelContent::doLock);
    connect(buttonUnlock, &QPushButton::clicked, this, &PanelContent::doLock);
}

bool PanelContent::toldFailure(const WriteResult &result) {
    if (result)
        return false;
    m_dialogs.message(result.error.translated);
    return true;
}
