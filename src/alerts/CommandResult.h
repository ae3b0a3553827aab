#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QProcess>
#include <QString>

// What one run of a shell command line left behind.
struct CommandResult {
    // Everything the command wrote to its standard output, decoded as UTF-8. Null when those
    // bytes are not valid UTF-8 or when the shell could not be started; empty (not null) when
    // the command wrote nothing.
    QString output;
    // The same output as raw bytes, for telling the operator what a failing tool printed.
    QByteArray outputBytes;
    // What the command wrote to its standard error, up to kErrorBytesKept bytes (the rest is
    // read and dropped): a failing tool gives its reason there.
    QByteArray errorBytes;
    static constexpr qsizetype kErrorBytesKept = 64 * 1024;
    bool started = false;
    // Why the command was not run at all (a program of the server that root must not run),
    // in the operator's language. Empty when it was run, or could not be started.
    QString refusal;
    // The bound passed before the output ended and the shell exited; the command's whole
    // process group was then ended. `output` holds what arrived until then.
    bool timedOut = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;

    // The shell ran to its end by itself and reported status 0.
    bool succeeded() const {
        return started && !timedOut && exitStatus == QProcess::NormalExit && exitCode == 0;
    }
};

Q_DECLARE_METATYPE(CommandResult)
