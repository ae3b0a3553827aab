#include "ServerFolderChooser.h"

#include "AppSettings.h"
#include "Dialogs.h"
#include "ServerSuite.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcServerFolder, "nerolan.panel.serverfolder")

ServerFolderChooser::ServerFolderChooser(Dialogs &dialogs, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_settingsFile(AppSettings::filePath()) {}

QAction *ServerFolderChooser::action() {
    if (!m_action) {
        m_action = new QAction(text(), this);
        m_action->setObjectName(QStringLiteral("actionChooseServerFolder"));
        connect(m_action, &QAction::triggered, this, [this] { choose(); });
    }
    return m_action;
}

QString ServerFolderChooser::startFolder() {
    // Where the operator last pointed us, else home: never the folder the app was started in,
    // which says nothing about where a server is.
    const QString root = ServerSuite::current().installRoot();
    return QFileInfo(root).isDir() ? root : QDir::homePath();
}

bool ServerFolderChooser::choose() {
    const std::optional<QString> chosen = m_dialogs.chooseDirectoryFrom(startFolder());
    if (!chosen || chosen->isEmpty())
        return false;
    const QString root = QDir::cleanPath(*chosen);
    const ServerSuite candidate(root);
    if (!candidate.hasInstallTree()) {
        m_dialogs.message(
            //: %1 is the chosen folder, %2 the folder inside it that the server would have.
            tr("No Nerolan server found at %1: it has no folder %2. Choose the folder "
               "the server is installed in.")
                .arg(QDir::toNativeSeparators(root),
                     QDir::toNativeSeparators(candidate.installTree())));
        return false;
    }
    Wording error;
    if (!AppSettings::storeServerRoot(root, &error, m_settingsFile)) {
        // The choice still holds for this run; the operator hears that it will not last.
        qCWarning(lcServerFolder, "Server folder not remembered: %s", qPrintable(error.english));
        m_dialogs.message(
            //: %1 is a folder path; %2 says why the settings file could not be written.
            tr("The server folder %1 is used now but could not be remembered for "
               "the next start: %2")
                .arg(QDir::toNativeSeparators(root), error.translated));
    }
    ServerSuite::current().setInstallRoot(root);
    qCInfo(lcServerFolder, "Server folder set to %s", qPrintable(root));
    Q_EMIT serverRootChosen(root);
    return true;
}
