#pragma once

#include <QObject>
#include <QString>

class Dialogs;
class QAction;

// "Choose server folder…": the operator points the app at the folder the server is installed
// in. The choice is used at once and remembered for the next runs (AppSettings). A folder
// without the server's install tree is refused with a message and changes nothing. The panel
// offers it as a button; action() puts the same choice into any menu.
class ServerFolderChooser : public QObject {
    Q_OBJECT
public:
    explicit ServerFolderChooser(Dialogs &dialogs, QObject *parent = nullptr);

    //: Button and tray menu item: choose the folder the Nerolan server is installed in.
    static QString text() { return tr("Choose server folder…"); }

    // Made on first use; triggering it runs choose().
    QAction *action();

    // Asks for the folder; answers whether the server root changed.
    bool choose();

    // Where the choice is remembered; the user's settings file unless a test says otherwise.
    void setSettingsFile(const QString &path) { m_settingsFile = path; }

Q_SIGNALS:
    // The server root is now `root` (ServerSuite::current() has it already).
    void serverRootChosen(const QString &root);

private:
    Dialogs &m_dialogs;
    QAction *m_action = nullptr;
    QString m_settingsFile;
};
