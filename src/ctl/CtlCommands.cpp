/*
 * Dispatches one parsed command line: the command word is looked up in a constant table, options
 * that belong to other commands are refused, the configuration folder is checked where the entry
 * asks for it, and then the entry's function runs. Misplaced options are refused before the folder
 * check, so that mistake is reported alike with or without a server.
 */
#include "CtlCommands.h"

#include "CtlChecks.h"

#include <array>

namespace {

struct CommandEntry {
    const char *name;
    CtlReply (*run)(const CtlOptions &);
    // Commands that read or write the server's files need its configuration folder; the
    // status check and the SMS request work without one.
    bool needsServerFiles;
};

// A new command needs a row here; names are matched whole and case-sensitively, and the first
// match ends the search.
constexpr std::array kCommands{
    CommandEntry{"status", &statusCommand, false},
    CommandEntry{"get", &getCommand, true},
    CommandEntry{"set", &setCommand, true},
    CommandEntry{"folder", &folderCommand, true},
    CommandEntry{"serial", &serialCommand, true},
    CommandEntry{"mail", &mailCommand, true},
    CommandEntry{"sms", &smsCommand, true},
    CommandEntry{"test-mail", &testMailCommandRun, true},
    CommandEntry{"test-sms", &testSmsCommand, false},
    CommandEntry{"lock", &lockCommand, true},
    CommandEntry{"unlock", &unlockCommand, true},
};

} // namespace

CtlReply runCtlCommand(const CtlOptions &options) {
    if (options.command.isEmpty())
        return CtlReply::usage(QStringLiteral("no command given (nerolanctl --help lists them)"));
    for (const CommandEntry &entry : kCommands) {
        if (options.command != QLatin1String(entry.name))
            continue;
        // Judged by the command word alone, so mail and sms pass here whatever their arguments
        // are.
        const bool takesSecrets =
            options.command == QLatin1String("mail") || options.command == QLatin1String("sms");
        if (!takesSecrets && (options.passwordStdin || options.pinStdin || options.clearPassword ||
                              options.clearPin))
            return CtlReply::usage(
                QStringLiteral("--password-stdin, --clear-password, --pin-stdin "
                               "and --clear-pin belong to mail set and sms set"));
        // All three are optionals, so giving one counts whatever its value: "get --format plugin"
        // ends as a usage error.
        if (options.command != QLatin1String("status") &&
            (options.format || options.outputFile || options.probeBound))
            return CtlReply::usage(
                QStringLiteral("--format, --output and --probe-timeout belong to status"));
        if (entry.needsServerFiles) {
            if (std::optional<CtlReply> refusal = CtlChecks::refuseWithoutServer())
                return *refusal;
        }
        return entry.run(options);
    }
    return CtlReply::usage(QStringLiteral("unknown command \"%1\" (nerolanctl --help lists them)")
                               .arg(options.command));
}
