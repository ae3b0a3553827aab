/*
 * Runs the panel against scripted surroundings, so a test can check what it asks, sends, writes
 * and logs. The fixture first points the process-wide server suite at its own root and at a
 * recording port on the loopback address, and only then installs the panel content. Prompts are
 * answered from queues, and folder snapshots taken before and after an action show what it changed
 * on disk. Global state is reset on both construction and destruction, so one test does not leak
 * into the next.
 */
#include "GeneralPanelFixture.h"

#include "PanelContent.h"
#include "ServerSuite.h"
#include "SupervisionPhase.h"
#include "disableControl.h"
#include "myTask.h"
#include "stack.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpSocket>

namespace GeneralPanel {

// Queue entries are themselves optional: a queued nullopt and an exhausted queue look the same to
// the caller.
std::optional<QString> ScriptedOperator::input(const QString &prompt, const QString &,
                                               bool masked) {
    prompts.append(prompt);
    maskedPrompts.append(masked);
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

std::optional<QString> ScriptedOperator::chooseDirectory() {
    return directories.isEmpty() ? std::nullopt : directories.takeFirst();
}

ControlPort::ControlPort() {
    // Port 0 lets the system pick a free port.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &ControlPort::onNewConnection);
}

void ControlPort::onNewConnection() {
    // Several connections may be pending by the time the slot runs, so it drains them all.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_connections.append(socket);
        m_received.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // TCP may deliver a request in pieces, so the bytes are accumulated per socket.
            m_received[socket] += socket->readAll();
            socket->write("OK");
        });
    }
}

// Follows the order of connection; a connection that has sent nothing yet contributes an empty
// entry.
QList<QByteArray> ControlPort::requests() const {
    QList<QByteArray> result;
    for (QTcpSocket *socket : m_connections)
        result.append(m_received.value(socket));
    return result;
}

QList<QByteArray> ControlPort::requestsBesidesProbes() const {
    QList<QByteArray> result = requests();
    // Only exact matches go: "t=98", "t=5", "t=98" leaves "t=5".
    result.removeAll(QByteArrayLiteral("t=98"));
    return result;
}

Fixture::Fixture() {
    myTask::resetForTests();
    stack::resetForTests();
    // The panel's status line follows the monitor's result once the first real state is in.
    SupervisionPhase::settleForTests();
    disableControl = false;
    ServerSuite server(m_root.path());
    server.setControlPort(controlPort.port());
    // Nothing listens there: these tests send no SMS.
    server.setSmsPort(1);
    ServerSuite::current() = server;
    // The folder is created only if the root and the port are usable; a failure is recorded here
    // and construction carries on.
    m_valid = m_root.isValid() && controlPort.port() != 0 &&
              QDir().mkpath(ServerSuite::current().configurationFolder());
    content = PanelContent::install(panel, dialogs);
}

Fixture::~Fixture() {
    ServerSuite::current() = ServerSuite();
    SupervisionPhase::resetForTests();
    myTask::resetForTests();
    stack::resetForTests();
}

QString Fixture::configurationFolder() const {
    return ServerSuite::current().configurationFolder();
}

QString Fixture::mainSettingsFile() const {
    return ServerSuite::current().mainSettingsFile();
}

bool Fixture::writeSettings(const QByteArray &bytes) {
    QFile file(mainSettingsFile());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A missing or unreadable file gives nullopt, an empty one an empty array.
std::optional<QByteArray> Fixture::settings() const {
    QFile file(mainSettingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Fixture::removeConfigurationFolder() {
    return QDir(configurationFolder()).removeRecursively();
}

QString Fixture::plainFilePath() {
    const QString path = m_root.filePath(QStringLiteral("a-plain-file"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("not a folder\n");
    return path;
}

FolderSnapshot snapshot(const QString &folder) {
    FolderSnapshot result;
    // Without the Hidden filter, dot files would be missed.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        result.contents.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        // The time reveals a file rewritten with identical bytes.
        result.modified.insert(path, QFileInfo(path).fileTime(QFileDevice::FileModificationTime));
    }
    return result;
}

namespace {
QStringList g_logLines;
} // namespace

LogCapture::LogCapture()
    : m_previous(qInstallMessageHandler(
          [](QtMsgType, const QMessageLogContext &context, const QString &text) {
              // A message handler is a plain function pointer, so the lambda cannot capture and
              // collects into a global list.
              g_logLines.append(QStringLiteral("%1: %2").arg(
                  QLatin1String(context.category ? context.category : "default"), text));
          })) {
    g_logLines.clear();
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::lines() {
    return g_logLines;
}

} // namespace GeneralPanel
