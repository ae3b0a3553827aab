#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// How the stand-in answers on the control port; each is a way a real server can fail.
enum class ControlMode { Answer, Absent, Silent, Reset, Hangup, HalfClose, Garbage };

// How the stand-in takes SMS requests.
enum class SmsMode { Listen, Absent, KeepOpen };

struct StandinOptions {
    QString root;
    bool fresh = false;
    quint16 controlPort = 0;
    quint16 smsPort = 0;
    ControlMode controlMode = ControlMode::Answer;
    int replyDelayMs = 0;
    int garbageBytes = 64;
    SmsMode smsMode = SmsMode::Listen;
    QStringList missingProcesses; // process names, not display words
    QString readyFile;
};

QString controlModeName(ControlMode mode);

struct OptionsOutcome {
    enum Kind { Run, Help, Version, Failed } kind = Failed;
    StandinOptions options;
    QString message; // help or version text, or the error
};

// `arguments` is the whole command line, program first.
OptionsOutcome parseStandinOptions(const QStringList &arguments);
