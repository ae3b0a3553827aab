/*
 * Turns the command line into one `OptionsOutcome`: settings to run with, help or version text, or
 * a failure message. `parseStandinOptions` first scans the raw arguments for server process names,
 * then lets QCommandLineParser split them, and then checks the values in turn, returning at the
 * first that does not hold. Nothing here prints or ends the process; the kind and the text go back
 * to the caller. `kControlModes` ties each control mode to its word and serves both the parsing
 * and `controlModeName`, which goes from mode to word.
 */
#include "StandinOptions.h"

#include "ServerProcessNames.h"
#include "ServerSuite.h"

#include <QCommandLineParser>

#include <array>
#include <utility>

namespace {

struct ControlModeWord {
    ControlMode mode;
    const char *word;
};

// Read in both directions, so a mode without a row here could not be chosen on the command line
// and would have an empty name.
constexpr std::array<ControlModeWord, 7> kControlModes{{
    {ControlMode::Answer, "answer"},
    {ControlMode::Absent, "absent"},
    {ControlMode::Silent, "silent"},
    {ControlMode::Reset, "reset"},
    {ControlMode::Hangup, "hangup"},
    {ControlMode::HalfClose, "half-close"},
    {ControlMode::Garbage, "garbage"},
}};

const char *const kDescription =
    R"(Plays the Nerolan server suite for the demo and the end-to-end tests.

It lays out an install tree under --root, starts six child processes whose
command lines hold the six server process names, answers on the control port,
takes SMS requests on the SMS port, and records what it is sent.)";

// Appended to the parser's own help, with the leading line break setting it apart from the option
// list. Mode words, display words and the bounds on values are written out by hand, so a change to
// `kControlModes`, `kServerProcessNames` or the checks below needs the same change here.
const char *const kDetails = R"(
Install tree under DIR:
  Contents/nerolan/conf/nerolan.conf, myserials.conf, msmtp.conf, sms.conf
      demo configuration; files that already exist are kept unless --fresh.
  Contents/nerolan/bin/nerolanalerting
      the alerting tool: records its argument vector, prints nothing, exits 0.
  standin-records.jsonl
      what the stand-in was sent, one JSON object per line (see Records).
  standin.pids
      "<process name> <pid>" for every running server process; removed at stop.

Server processes (display words for --missing):
  database, communications, hmi, bonjour, gate, script
  Kill one through its pid in standin.pids to make it die; it stays away
  until the stand-in gets SIGHUP.

Control modes (--control-mode):
  answer      reply "ok" to every request, after --reply-delay ms
  absent      no listener: connections are refused
  silent      accept and read, never reply
  reset       read the request, then reset the connection (RST)
  hangup      read the request, then close the connection without a reply
  half-close  read the request, then shut down only the sending side
              (the client reads end of file, no reply)
  garbage     reply with --garbage-bytes bytes that are not text,
              after --reply-delay ms
  The request is the first chunk of bytes a connection brings. It is recorded
  before any reply goes out, so a client holding a reply finds its record.
  Bytes after it are recorded as control-trailing when the connection ends.

SMS modes (--sms-mode):
  listen      record each request and close its connection once the bytes
              form a whole JSON object (else 1 s after the last byte)
  keep-open   record as listen, but leave the connection to the client
  absent      no listener

Records (the "event" member; every line also has "time"):
  started {pid, root, control_port, sms_port, control_listening, sms_listening}
  process-started {name, pid}      process-exited {name, pid, signal or exit_code}
  process-start-failed {name, error}
  restart-requested                stopping, stopped
  control {connection, mode, kind: probe|logging|other, request,
           request_base64, switch: logU|logA|logD, state: on|off}
  control-trailing {connection, bytes, bytes_base64}
  sms {connection, request, request_base64, json_valid, json}
  alerting {argv, argv_base64}     one line for each run of the alerting tool

Signals:
  SIGHUP           start every server process that is not running
                   (killed, or left out by --missing)
  SIGTERM, SIGINT  stop the server processes and end; they also end when
                   the stand-in dies any other way

Ready: once it listens and the processes run, it prints one line
  ready control_port=N sms_port=N pid=N root=DIR
to standard output and writes the same as a JSON object to --ready-file.

No argument may hold one of the six process names in any letter case: the
process monitor looks for them anywhere in any command line, so it would take
the stand-in itself for a server process.
)";

// Accepts 0, which the port options use for "pick a free one", up to 65535. The range is checked
// before the cast, which would otherwise wrap 65536 to 0 and turn a typing error into a free port.
// `*port` keeps its value on failure.
bool parsePort(const QString &text, quint16 *port) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535)
        return false;
    *port = static_cast<quint16>(value);
    return true;
}

// Text that is not a number, or is too large for an int, fails through `ok`; `minimum` itself is
// accepted. So "0" passes as a reply delay (minimum 0) but not as a garbage length (minimum 1).
// `*count` is written only on success.
bool parseCount(const QString &text, int minimum, int *count) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum)
        return false;
    *count = value;
    return true;
}

// Lets each rejected argument be a single return statement; `options` stays as a
// default-constructed outcome has it.
OptionsOutcome failed(QString message) {
    OptionsOutcome outcome;
    outcome.kind = OptionsOutcome::Failed;
    outcome.message = std::move(message);
    return outcome;
}

} // namespace

QString controlModeName(ControlMode mode) {
    for (const auto &entry : kControlModes) {
        if (entry.mode == mode)
            return QString::fromLatin1(entry.word);
    }
    // Reached only for a value that has no row in the table.
    return {};
}

// Expects the full argument list with the program name first, because QCommandLineParser skips the
// first element. The scan for process names does cover that element, so a program path holding one
// of the names is refused too.
OptionsOutcome parseStandinOptions(const QStringList &arguments) {
    // Checked before anything else: even a rejected run must not sit in the process listing
    // looking like a server process.
    for (const QString &argument : arguments) {
        // The match is on any part of an argument and ignores case: "--root=/tmp/NerolanDB-test"
        // is refused because it holds "nerolandb".
        if (const auto name = serverProcessNameIn(argument)) {
            // Both texts go into one `arg` call, which fills the places in a single pass, so a
            // "%2" inside the user's argument is shown as typed.
            return failed(
                QStringLiteral("refusing argument \"%1\": it holds \"%2\", and the process "
                               "monitor would take the stand-in itself for that server "
                               "process; name processes by their words (see --help)")
                    .arg(argument, *name));
        }
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    // Makes "-root DIR" mean the same as "--root DIR"; by default the parser would read the single
    // dash as a cluster of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Declared by hand, not through the parser's built-in help option, so that asking for help is
    // an outcome like the others.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version and end."));
    const QCommandLineOption root(QStringLiteral("root"),
                                  QStringLiteral("Lay out the install tree under DIR (required)."),
                                  QStringLiteral("DIR"));
    // An option declared without a value name is a plain switch, read with `isSet`; one that has a
    // value name, such as DIR, fails to parse when no value follows.
    const QCommandLineOption fresh(
        QStringLiteral("fresh"), QStringLiteral("Rewrite the configuration files and the alerting "
                                                "tool, and start a new records file."));
    // The default is given as text and passes through the same `parsePort` check as a typed value,
    // so the code below needs no separate case for an absent option.
    const QCommandLineOption controlPort(
        QStringLiteral("control-port"),
        QStringLiteral("Control port on 127.0.0.1; 0 picks a free one. Default %1.")
            .arg(ServerSuite::kDefaultControlPort),
        QStringLiteral("N"), QString::number(ServerSuite::kDefaultControlPort));
    const QCommandLineOption smsPort(
        QStringLiteral("sms-port"),
        QStringLiteral("SMS request port on 127.0.0.1; 0 picks a free one. Default %1.")
            .arg(ServerSuite::kDefaultSmsPort),
        QStringLiteral("N"), QString::number(ServerSuite::kDefaultSmsPort));
    const QCommandLineOption controlMode(
        QStringLiteral("control-mode"),
        QStringLiteral("How to answer on the control port (below). Default answer."),
        QStringLiteral("MODE"), QStringLiteral("answer"));
    const QCommandLineOption replyDelay(
        QStringLiteral("reply-delay"),
        QStringLiteral("Wait MS milliseconds before replying (answer, garbage). Default 0."),
        QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption garbageBytes(
        QStringLiteral("garbage-bytes"),
        QStringLiteral("Length of the garbage reply, at least 1. Default 64."), QStringLiteral("N"),
        QStringLiteral("64"));
    const QCommandLineOption smsMode(QStringLiteral("sms-mode"),
                                     QStringLiteral("How to take SMS requests (below). Default "
                                                    "listen."),
                                     QStringLiteral("MODE"), QStringLiteral("listen"));
    // Has no default, so `values` is empty when the option is absent and no process is left out.
    const QCommandLineOption missing(
        QStringLiteral("missing"),
        QStringLiteral("Do not start these server processes, by display word, comma separated; "
                       "may be repeated (e.g. --missing gate)."),
        QStringLiteral("WORDS"));
    const QCommandLineOption readyFile(
        QStringLiteral("ready-file"),
        QStringLiteral("Write the ports and pid as JSON to PATH once ready; removed at stop."),
        QStringLiteral("PATH"));
    parser.addOptions({help, version, root, fresh, controlPort, smsPort, controlMode, replyDelay,
                       garbageBytes, smsMode, missing, readyFile});

    // `parse` only reports problems, whereas `process` would print them and exit. Since this comes
    // before the help check, an unknown option next to --help still gives the error.
    if (!parser.parse(arguments))
        return failed(parser.errorText());
    // Answered before the checks on values, so --help works without --root and wins when --version
    // is given as well.
    if (parser.isSet(help)) {
        OptionsOutcome outcome;
        outcome.kind = OptionsOutcome::Help;
        outcome.message = parser.helpText() + QString::fromLatin1(kDetails);
        return outcome;
    }
    if (parser.isSet(version)) {
        OptionsOutcome outcome;
        outcome.kind = OptionsOutcome::Version;
        // `NEROLAN_VERSION` has to expand to a string literal, since QStringLiteral builds its
        // data at compile time.
        outcome.message =
            QStringLiteral("nerolan-standin %1\n").arg(QStringLiteral(NEROLAN_VERSION));
        return outcome;
    }
    if (!parser.positionalArguments().isEmpty())
        return failed(QStringLiteral("unexpected argument \"%1\"")
                          .arg(parser.positionalArguments().constFirst()));

    StandinOptions options;
    // When an option is repeated, `value` gives the last one. An empty value, as in "--root=", is
    // refused like a missing option.
    options.root = parser.value(root);
    if (options.root.isEmpty())
        return failed(QStringLiteral("--root DIR is required"));
    options.fresh = parser.isSet(fresh);
    if (!parsePort(parser.value(controlPort), &options.controlPort))
        return failed(QStringLiteral("--control-port takes 0 to 65535"));
    if (!parsePort(parser.value(smsPort), &options.smsPort))
        return failed(QStringLiteral("--sms-port takes 0 to 65535"));

    // Control words must match exactly, letter case included: "Silent" is unknown, while the words
    // for --missing may be in any case.
    const QString modeWord = parser.value(controlMode);
    bool knownMode = false;
    for (const auto &entry : kControlModes) {
        if (modeWord == QLatin1String(entry.word)) {
            options.controlMode = entry.mode;
            knownMode = true;
        }
    }
    // Without this check a mistyped word would quietly leave the mode at its default.
    if (!knownMode)
        return failed(QStringLiteral("unknown --control-mode \"%1\"").arg(modeWord));
    if (!parseCount(parser.value(replyDelay), 0, &options.replyDelayMs))
        return failed(QStringLiteral("--reply-delay takes milliseconds, 0 or more"));
    if (!parseCount(parser.value(garbageBytes), 1, &options.garbageBytes))
        return failed(QStringLiteral("--garbage-bytes takes 1 or more"));

    const QString smsWord = parser.value(smsMode);
    if (smsWord == QLatin1String("listen"))
        options.smsMode = SmsMode::Listen;
    else if (smsWord == QLatin1String("keep-open"))
        options.smsMode = SmsMode::KeepOpen;
    else if (smsWord == QLatin1String("absent"))
        options.smsMode = SmsMode::Absent;
    else
        return failed(QStringLiteral("unknown --sms-mode \"%1\"").arg(smsWord));

    // Collects the words of every --missing into one list of process names. For example, --missing
    // "gate, HMI" --missing gate splits into "gate", " HMI" and "gate"; trimming and the lookup
    // give "nerolangate" and "nerolanhmi", and the repeated word adds nothing. Empty parts, as in
    // "gate,,hmi", are skipped, but a part made only of spaces is trimmed to nothing and refused
    // as unknown.
    for (const QString &list : parser.values(missing)) {
        for (const QString &word : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto name = processNameForWord(word.trimmed());
            if (!name)
                return failed(QStringLiteral("--missing: unknown server process \"%1\"; use "
                                             "database, communications, hmi, bonjour, gate or "
                                             "script")
                                  .arg(word));
            if (!options.missingProcesses.contains(*name))
                options.missingProcesses.append(*name);
        }
    }
    // Empty when the option was not given, as it has no default.
    options.readyFile = parser.value(readyFile);

    // The only way to a `Run` outcome, so `options` has passed each check above by the time a
    // caller sees that kind.
    OptionsOutcome outcome;
    outcome.kind = OptionsOutcome::Run;
    outcome.options = options;
    return outcome;
}
