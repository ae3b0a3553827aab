#pragma once

#include "PanelCorner.h"
#include "StartAtLogin.h"

#include <QObject>
#include <functional>
#include <memory>

class Dialogs;
class QAction;
class QMenu;
class QSystemTrayIcon;

// The tray item's menu, shown on a right click (SNI hosts get it as a D-Bus menu): open the
// panel, open the web interface, start at login, the panel's corner, about, quit. A left click stays the panel's
// toggle. Quitting goes the usual way out, through the application's quit, so the item leaves
// the tray before the process ends.
class TrayMenu : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openPanel;
        std::function<void()> openWebInterface;
        std::function<QString()> aboutText;
        // The corner the panel opens at when the item's place is unknown, and remembering a
        // new one; a failure comes back as a result whose error the operator is shown.
        std::function<PanelCorner()> panelCorner;
        std::function<WriteResult(PanelCorner)> choosePanelCorner;
    };

    TrayMenu(QSystemTrayIcon *statusItem, Actions actions, StartAtLogin startAtLogin,
             Dialogs &dialogs, QObject *parent = nullptr);
    ~TrayMenu() override;

    QMenu *menu() const { return m_menu.get(); }
    QAction *startAtLoginAction() const { return m_startAtLogin; }
    QMenu *panelCornerMenu() const { return m_panelCornerMenu; }

    // Puts another item into the menu, just before "About nerolan-menubar".
    void insertBeforeAbout(QAction *action);

    // What "About nerolan-menubar" shows: the version, the server root and ports in use, the Qt
    // version and where the log lines go.
    static QString aboutText(const QString &version, const QString &serverRoot, quint16 controlPort,
                             quint16 smsPort);

private:
    void toggleStartAtLogin(bool wanted);
    void showStartAtLoginState();
    void addPanelCornerMenu();
    void choosePanelCorner(PanelCorner corner);
    void showPanelCorner();

    std::unique_ptr<QMenu> m_menu;
    Actions m_actions;
    StartAtLogin m_startAtLoginEntry;
    Dialogs &m_dialogs;
    QAction *m_startAtLogin = nullptr;
    QAction *m_about = nullptr;
    QMenu *m_panelCornerMenu = nullptr;
};
