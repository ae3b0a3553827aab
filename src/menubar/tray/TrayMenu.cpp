#include "TrayMenu.h"

#include "Dialogs.h"
#include "MenuItemStates.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>

TrayMenu::TrayMenu(QSystemTrayIcon *statusItem, Actions actions, StartAtLogin startAtLogin,
                   Dialogs &dialogs, QObject *parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
    , m_actions(std::move(actions))
    , m_startAtLoginEntry(std::move(startAtLogin))
    , m_dialogs(dialogs) {
    // Actions are connected to `triggered`, which only the operator's choice sends.
    connect(m_menu->addAction(tr("Open panel")), &QAction::triggered, this, [this] {
        if (m_actions.openPanel)
            m_actions.openPanel();
    });
    connect(m_menu->addAction(tr("Open web interface")), &QAction::triggered, this,
            [this] {
                if (m_actions.openWebInterface)
                    m_actions.openWebInterface();
            });
    m_menu->addSeparator();
    m_startAtLogin = m_menu->addAction(tr("Start at login"));
    m_startAtLogin->setCheckable(true);
    connect(m_startAtLogin, &QAction::triggered, this, &TrayMenu::toggleStartAtLogin);
    addPanelCornerMenu();
    m_about = m_menu->addAction(tr("About nerolan-menubar"));
    connect(m_about, &QAction::triggered, this, [this] {
        if (m_actions.aboutText)
            m_dialogs.message(m_actions.aboutText());
    });
    m_menu->addSeparator();
    connect(m_menu->addAction(tr("Quit")), &QAction::triggered, this,
            [] { QCoreApplication::quit(); });

    // The entry can be changed behind our back (the desktop's own settings, another login):
    // the check mark is read from it whenever the menu is about to show, and once now for
    // hosts that copy the menu when it is set.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &TrayMenu::showStartAtLoginState);
    connect(m_menu.get(), &QMenu::aboutToShow, this, &TrayMenu::showPanelCorner);
    showStartAtLoginState();
    showPanelCorner();
    readMenuItemStates(m_menu.get());
    if (statusItem)
        statusItem->setContextMenu(m_menu.get());
}

TrayMenu::~TrayMenu() = default;

void TrayMenu::insertBeforeAbout(QAction *action) {
    m_menu->insertAction(m_about, action);
}

QString TrayMenu::aboutText(const QString &version, const QString &serverRoot, quint16 controlPort,
                            quint16 smsPort) {
    //: %1 is the version, %2 the server's install folder, %3 and %4 TCP port numbers on this
    //: machine, %5 the Qt version.
    return tr("nerolan-menubar %1\n\n"
              "Server root: %2\n"
              "Control port: %3\n"
              "SMS port: %4\n\n"
              "Qt %5\n\n"
              "Log lines go to the system log (journal) as nerolan-menubar, "
              "and to standard error.")
        .arg(version, serverRoot, QString::number(controlPort), QString::number(smsPort),
             QLatin1String(qVersion()));
}

void TrayMenu::toggleStartAtLogin(bool wanted) {
    const WriteResult result =
        wanted ? m_startAtLoginEntry.enable() : m_startAtLoginEntry.disable();
    showStartAtLoginState();
    if (!result)
        m_dialogs.message(result.error.translated);
}

void TrayMenu::addPanelCornerMenu() {
    // Only where the tray host tells nothing of the item's place does the panel go to this
    // corner; everywhere else it opens at the item and the choice changes nothing.
    m_panelCornerMenu = m_menu->addMenu(
        //: Tray submenu: the screen corner where the panel opens when the tray does not say
        //: where its item is.
        tr("Panel at"));
    m_panelCornerMenu->setObjectName(QStringLiteral("panelCornerMenu"));
    auto *group = new QActionGroup(m_panelCornerMenu);
    for (PanelCorner corner : PanelCorners::kAll) {
        QString text;
        switch (corner) {
        case PanelCorner::TopRight:
            text = tr("Top right");
            break;
        case PanelCorner::BottomRight:
            text = tr("Bottom right");
            break;
        case PanelCorner::TopLeft:
            text = tr("Top left");
            break;
        case PanelCorner::BottomLeft:
            text = tr("Bottom left");
            break;
        }
        QAction *action = m_panelCornerMenu->addAction(text);
        action->setCheckable(true);
        action->setData(int(corner));
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, corner] { choosePanelCorner(corner); });
    }
}

void TrayMenu::choosePanelCorner(PanelCorner corner) {
    if (m_actions.choosePanelCorner) {
        const WriteResult result = m_actions.choosePanelCorner(corner);
        if (!result)
            m_dialogs.message(result.error.translated);
    }
    // The mark shows what is remembered, also after a failed write.
    showPanelCorner();
}

void TrayMenu::showPanelCorner() {
    const PanelCorner current =
        m_actions.panelCorner ? m_actions.panelCorner() : PanelCorners::kDefault;
    for (QAction *action : m_panelCornerMenu->actions())
        action->setChecked(action->data().toInt() == int(current));
}

void TrayMenu::showStartAtLoginState() {
    m_startAtLogin->setChecked(m_startAtLoginEntry.isEnabled());
}
