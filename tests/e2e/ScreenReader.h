#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class DesktopSession;
class QProcess;

// Orca on a desktop session, speaking to speech-dispatcher's dummy module, with every
// utterance read back from its debug log ("SPEECH OUTPUT: '...'"): what an operator who relies
// on the screen reader would hear. Orca writes that log through a buffer of some kilobytes,
// line by line only to a terminal: so it writes to a pseudo-terminal, which a thread of ours
// reads as fast as Orca writes (a full terminal would hold Orca up).
class ScreenReader {
public:
    explicit ScreenReader(DesktopSession &desktop);
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    // Starts Orca and waits until it says it is on. False with error() set when it does not.
    // The session must have its session bus. Orca's whole log is kept at `logCopy` for whoever
    // looks into a failure.
    bool start(const QString &logCopy);
    QString error() const { return m_error; }

    // Everything said so far (key names echoed as keys are pressed left out).
    QStringList utterances() const;
    // A mark in what was said: later waits look at what is said after it.
    qsizetype mark() const { return utterances().size(); }
    // The first utterance after `from` that `heard` accepts, waiting for it at most `timeoutMs`.
    std::optional<QString> waitFor(const std::function<bool(const QString &)> &heard,
                                   qsizetype from, int timeoutMs) const;
    // What was said after `from`, for a failure message.
    QString saidSince(qsizetype from) const;

    // Where Orca's focus went, in order: "role | name" ("combo box | Language: en").
    QStringList focusChanges() const;

private:
    // Takes in the lines Orca has written since the last look.
    void absorb() const;
    bool openTerminal();
    void readTerminal();

    DesktopSession &m_desktop;
    QProcess *m_orca = nullptr;
    QString m_error;
    int m_terminal = -1;     // our end
    int m_terminalSide = -1; // Orca's end, kept open by us too so that reads never end early
    QString m_terminalPath;
    std::thread m_reader;
    std::atomic<bool> m_stop{false};
    int m_logCopy = -1;
    mutable std::mutex m_logLock;
    // Written by the reader thread, taken away line by line by absorb().
    mutable QByteArray m_log;
    mutable QStringList m_said;
    mutable QStringList m_focus;
};
