/*
 * Scripts the operator and the installed server for tests of panel sections. A test queues
 * answers, runs a section and reads the recorded prompts and messages back. TemporaryServer points
 * the process-wide ServerSuite::current() at a throwaway folder and resets it when destroyed, so
 * only one may live at a time.
 */
#include "SectionTestSupport.h"

#include "ServerSuite.h"

#include <QDir>
#include <QFile>

namespace SectionTestSupport {

void ScriptedDialogs::message(const QString &text) {
    messages.append(text);
}

std::optional<QString> ScriptedDialogs::input(const QString &prompt, const QString &defaultValue,
                                              bool masked) {
    Q_UNUSED(defaultValue);
    prompts.append(prompt);
    maskedPrompts.append(masked);
    if (whilePrompting)
        whilePrompting();
    // Taken after whilePrompting has run, so that callback can still queue or replace the answer
    // this prompt gets.
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

TemporaryServer::TemporaryServer() {
    if (!m_dir.isValid())
        return;
    ServerSuite::current().setInstallRoot(m_dir.filePath(QStringLiteral("Nerolan.app")));
    m_valid = QDir().mkpath(ServerSuite::current().configurationFolder());
}

TemporaryServer::~TemporaryServer() {
    ServerSuite::current() = ServerSuite();
}

bool TemporaryServer::removeConfigurationFolder() {
    return QDir(ServerSuite::current().configurationFolder()).removeRecursively();
}

bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

std::optional<QByteArray> readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace SectionTestSupport
