#pragma once

#include "Dialogs.h"
#include "PanelController.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <optional>

class PanelContent;
class QTcpSocket;

// Shared by the tests of the panel's status line, general settings and settings lock.
namespace GeneralPanel {

// The operator, scripted: answers prompts and directory choosers from queues (Cancel once a
// queue runs dry) and records every prompt, message and beep.
class ScriptedOperator : public Dialogs {
public:
    void message(const QString &text) override { messages.append(text); }
    std::optional<QString> input(const QString &prompt, const QString &defaultValue,
                                 bool masked) override;
    std::optional<QString> chooseDirectory() override;
    std::optional<QString> chooseDirectoryFrom(const QString &startFolder) override {
        directoryStarts.append(startFolder);
        return chooseDirectory();
    }
    void beep() override { ++beeps; }

    QList<std::optional<QString>> answers;
    QList<std::optional<QString>> directories;

    QStringList prompts;
    QList<bool> maskedPrompts;
    QStringList messages;
    // Where each chooser that was given a start folder opened.
    QStringList directoryStarts;
    int beeps = 0;
};

// The server's control port: records what each connection sends and answers every request.
class ControlPort : public QObject {
    Q_OBJECT
public:
    ControlPort();
    quint16 port() const { return m_server.serverPort(); }
    // What each connection sent so far, in the order the connections came in.
    QList<QByteArray> requests() const;
    // The same without the status probes.
    QList<QByteArray> requestsBesidesProbes() const;

private:
    void onNewConnection();

    QTcpServer m_server;
    QList<QTcpSocket *> m_connections;
    QMap<QTcpSocket *, QByteArray> m_received;
};

// A server installed in a temporary folder (ServerSuite::current() for the fixture's life),
// its control port, the scripted operator and the real panel with its content installed as
// the application has it.
class Fixture {
public:
    Fixture();
    ~Fixture();
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;

    bool isValid() const { return m_valid; }

    void open() { panel.setHasActivePanel(true); }
    void close() { panel.setHasActivePanel(false); }
    void reopen() {
        close();
        open();
    }

    QString configurationFolder() const;
    QString mainSettingsFile() const;
    bool writeSettings(const QByteArray &content);
    // Nothing when the file is missing.
    std::optional<QByteArray> settings() const;
    // Takes the configuration folder away, so that every write into it fails.
    bool removeConfigurationFolder();
    // A file that is not a folder, for choosers that pick a path no folder can be made under.
    QString plainFilePath();
    QString rootPath() const { return m_root.path(); }

    ScriptedOperator dialogs;
    ControlPort controlPort;
    PanelController panel{nullptr, dialogs};
    PanelContent *content = nullptr;

private:
    QTemporaryDir m_root;
    bool m_valid = false;
};

// Every file under a folder with its bytes and modification time, to show that nothing
// was written.
struct FolderSnapshot {
    QMap<QString, QByteArray> contents;
    QMap<QString, QDateTime> modified;
    bool operator==(const FolderSnapshot &other) const = default;
};
FolderSnapshot snapshot(const QString &folder);

// Collects the application's log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList lines();

private:
    QtMessageHandler m_previous;
};

} // namespace GeneralPanel
