#pragma once

#include "Dialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

// Shared by the tests of the panel's serial, mail relay and SMS sections.
namespace SectionTestSupport {

// The operator, scripted: answers the prompts from a queue (Cancel once it runs dry) and records
// every prompt and message.
class ScriptedDialogs : public Dialogs {
public:
    void message(const QString &text) override;
    std::optional<QString> input(const QString &prompt, const QString &defaultValue,
                                 bool masked) override;
    std::optional<QString> chooseDirectory() override { return std::nullopt; }
    void beep() override {}

    QList<std::optional<QString>> answers;
    // Runs while a prompt is up, as the panel's focus loss does in the real thing.
    std::function<void()> whilePrompting;

    QStringList prompts;
    QList<bool> maskedPrompts;
    QStringList messages;
};

// A server installed in a temporary folder with an empty configuration folder, set as
// ServerSuite::current() for the fixture's life.
class TemporaryServer {
public:
    TemporaryServer();
    ~TemporaryServer();
    TemporaryServer(const TemporaryServer &) = delete;
    TemporaryServer &operator=(const TemporaryServer &) = delete;

    bool isValid() const { return m_valid; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Takes the configuration folder away, so that every write into it fails.
    bool removeConfigurationFolder();

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

bool writeFile(const QString &path, const QByteArray &content);
// Nothing when the file is missing.
std::optional<QByteArray> readFile(const QString &path);

} // namespace SectionTestSupport
