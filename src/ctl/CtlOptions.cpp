/*
 * Reads the command line in one pass, sorting each word into an option or a positional one; the
 * first positional word then becomes the command and the rest its arguments. Errors do not stop
 * the pass: they are kept in CtlParse::error beside whatever options were understood, so a caller
 * must look at the error before acting on them. The server options stay unset unless given, which
 * lets applyServerOptions fall back to remembered settings and defaults.
 */
#include "CtlOptions.h"

#include "AppSettings.h"

namespace {

std::optional<quint16> portNumber(const QString &text) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    // The range is tested on the wider type, before the cast: 65536 would otherwise wrap to port
    // 0.
    if (!ok || value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<quint16>(value);
}

// As the tray app's --probe-timeout takes it: more than nothing, at most a day.
std::optional<std::chrono::milliseconds> secondsFromText(const QString &text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || value <= 0 || value > 86400)
        return std::nullopt;
    // Fractions count down to the millisecond and the cast cuts the rest: "2.5" gives 2500 ms,
    // "1.2345" gives 1234 ms.
    return std::chrono::milliseconds(static_cast<qint64>(value * 1000));
}

} // namespace

CtlParse parseCtlArguments(const QStringList &arguments) {
    CtlParse parse;
    CtlOptions &options = parse.options;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // The first error is the one reported; the rest of the line is still read, since what
        // a usage error exits with depends on the command (status answers monitoring engines).
        const QString firstError = parse.error;
        // Words with a single dash are positional too, so in "set maxDbSize -1" the -1 reaches the
        // command as its value. Only the first lone "--" is swallowed; a later one is an argument
        // like any other.
        if (optionsEnded || !argument.startsWith(QLatin1String("--")) || argument.size() == 2) {
            if (argument == QLatin1String("--") && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            positional << argument;
            continue;
        }
        // "--name value" and "--name=value" alike.
        const qsizetype equals = argument.indexOf(u'=');
        // The first equals sign splits the word, so a value may hold more of them:
        // "--server-root=/a=b" gives the name server-root and the value /a=b.
        const QString name = equals < 0 ? argument.mid(2) : argument.mid(2, equals - 2);
        // Optional rather than an empty string, so that "--json=" (an empty value, refused)
        // differs from "--json" (none).
        std::optional<QString> inlineValue;
        if (equals >= 0)
            inlineValue = argument.mid(equals + 1);
        // Call it once per option: without an inline value it moves the loop index on, and a
        // second call would eat another word. The next word is taken whatever it looks like, so
        // "--output --json" names a file --json and leaves JSON off.
        const auto takeValue = [&]() -> std::optional<QString> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        const auto flag = [&](bool &into) {
            if (inlineValue) {
                parse.error = QStringLiteral("--%1 takes no value").arg(name);
                return;
            }
            into = true;
        };

        if (name == QLatin1String("server-root")) {
            const std::optional<QString> value = takeValue();
            if (!value || value->isEmpty())
                parse.error = QStringLiteral("--server-root needs a folder");
            else
                options.serverRoot = *value;
        } else if (name == QLatin1String("control-port") || name == QLatin1String("sms-port")) {
            const std::optional<QString> value = takeValue();
            // A missing value and a bad one both end as an empty port, so one message serves both.
            const std::optional<quint16> port = value ? portNumber(*value) : std::nullopt;
            if (!port)
                parse.error = QStringLiteral("--%1 needs a port number from 1 to 65535").arg(name);
            else if (name == QLatin1String("control-port"))
                options.controlPort = port;
            else
                options.smsPort = port;
        } else if (name == QLatin1String("format")) {
            const std::optional<QString> value = takeValue();
            options.format = value ? monitoringFormatNamed(*value) : std::nullopt;
            if (!options.format)
                parse.error = QStringLiteral("--format is plugin or prometheus");
        } else if (name == QLatin1String("output")) {
            const std::optional<QString> value = takeValue();
            if (!value || value->isEmpty())
                parse.error = QStringLiteral("--output needs a file name");
            else
                options.outputFile = *value;
        } else if (name == QLatin1String("probe-timeout")) {
            const std::optional<QString> value = takeValue();
            options.probeBound = value ? secondsFromText(*value) : std::nullopt;
            if (!options.probeBound)
                parse.error = QStringLiteral("--probe-timeout needs a number of seconds");
        } else if (name == QLatin1String("json")) {
            flag(options.json);
        } else if (name == QLatin1String("dry-run")) {
            flag(options.dryRun);
        } else if (name == QLatin1String("diff")) {
            flag(options.diff);
        } else if (name == QLatin1String("password-stdin")) {
            flag(options.passwordStdin);
        } else if (name == QLatin1String("pin-stdin")) {
            flag(options.pinStdin);
        } else if (name == QLatin1String("clear-password")) {
            flag(options.clearPassword);
        } else if (name == QLatin1String("clear-pin")) {
            flag(options.clearPin);
        } else if (name == QLatin1String("help")) {
            flag(options.help);
        } else if (name == QLatin1String("version")) {
            flag(options.version);
        } else {
            parse.error = QStringLiteral("unknown option --%1").arg(name);
        }
        // Puts back the message copied before this word was handled: "--bogus --json=1" reports
        // the unknown option, not the value given to --json.
        if (!firstError.isEmpty())
            parse.error = firstError;
    }
    // With its single dash, -h was filed as a positional word above. It counts only in first
    // place: "set -h" leaves help off and hands -h to set as an argument.
    if (positional.value(0) == QLatin1String("-h"))
        options.help = true;
    if (!positional.isEmpty()) {
        options.command = positional.takeFirst();
        options.arguments = positional;
    }
    return parse;
}

QStringList applyServerOptions(const CtlOptions &options, ServerSuite &suite) {
    // Option, then what the operator chose in the tray app, then the default: both front ends
    // point at the same server.
    AppSettings::Overrides given;
    // Optionals are passed on as they are, so an option not given stays unset here instead of
    // overriding with a default.
    given.serverRoot = options.serverRoot;
    given.controlPort = options.controlPort;
    given.smsPort = options.smsPort;
    return AppSettings::applyTo(suite, given);
}
